// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows the main window opens, the help, the top ten and the record,
// and the player it shows in its title.
#include "MainWindow.h"

#include "help/HowToPlayWindow.h"
#include "players/PlayersMenu.h"
#include "scores/HighScoreWindow.h"

namespace pelorin {

void MainWindow::openHowToPlay()
{
    // The help window belongs to this one, which so stays active in Qt's
    // sense: no activation change pauses the game for it.
    pauseGame();
    helpWindow().open();
}

void MainWindow::openPracticeRecord()
{
    // Like the help window: a game waits, paused, while a parent looks.
    pauseGame();
    practiceRecord_.openWindow(this);
}

PracticeRecordWindow &MainWindow::practiceRecordWindow()
{
    return practiceRecord_.record()->window(this);
}

HighScoreWindow &MainWindow::highScoreWindow()
{
    // Made when first needed: the start-up does not wait for it.
    if (!highScores_)
        highScores_ = new HighScoreWindow(this, [this] { view_.playSound(Sound::HighScores); });
    return *highScores_;
}

HowToPlayWindow &MainWindow::helpWindow()
{
    if (!howToPlay_)
        howToPlay_ = new HowToPlayWindow(this);
    return *howToPlay_;
}

void MainWindow::showHighScores(int mode, std::int32_t newScore)
{
    HighScoreWindow &window = highScoreWindow();
    window.mode = mode;
    window.newScore = newScore;
    const auto &player = playersMenu_->current();
    window.playerName = player ? player->name : QString();
    window.open();
}

void MainWindow::showPlayer()
{
    const auto &player = playersMenu_->current();
    practiceRecord_.setPlayer(player ? player->id : 0, playersMenu_->classroomPlayer());
    // With no player the title is the game's own, as it always was.
    setWindowTitle(player ? tr("Pelorin - %1").arg(player->name) : QStringLiteral("Pelorin"));
}

} // namespace pelorin
