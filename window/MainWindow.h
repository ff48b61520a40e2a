// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClockRandom.h"
#include "game/GameRules.h"
#include "GameView.h"
#include "zoom/ScaledLayout.h"
#include "PracticeRecordLoader.h"
#include "PracticeRoundHost.h"

#include <QMainWindow>

#include <memory>

class QKeyEvent;
class QMenu;

namespace pelorin {

class HighScoreWindow;
class HowToPlayWindow;
class PauseOverlay;
class PracticePanel;
class PlayersMenu;
class SettingsMenu;
class WindowZoom;
class ZoomFrame;
class PracticeRecorder;
class PracticeRecordWindow;
class RecordWaiting;
struct ClassroomConnection;

// The main window: the menu, the top bar with the question, the lives and the
// score, and the playfield with the houses, the plane and the missile. It
// lays these out, hands every key of the window to the rules, and opens the
// top ten and the how-to-play window.
class MainWindow : public QMainWindow, private GameListener {
    Q_OBJECT
public:
    // Where the window is placed on the screen.
    static constexpr QPoint windowPlace{100, 33};

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void pickMode(int mode);
    // Menu "开始" › "练难题".
    void startPracticeRound();
    void openHowToPlay();
    // Menu "记录" › "练习记录": every opening of the record window comes
    // here, and pauses a running game.
    void openPracticeRecord();
    void keyDown(int keyCode);

    // Pausing is the window's, not the rules': the timers stand still and
    // keys wait, with the game exactly as it was. Only a running game pauses.
    void pauseGame();
    void resumeGame();
    bool paused() const { return view_.paused(); }

    // For tests and measurements.
    GameRules &rules() { return rules_; }
    GameView &view() { return view_; }
    ClockRandom &random() { return random_; }
    Playfield &playfield() { return *elements_.playfield; }
    TickTimer &timer(Timer which) { return view_.timer(which); }
    HighScoreWindow &highScoreWindow();
    HowToPlayWindow &helpWindow();
    WindowZoom &windowZoom() { return *windowZoom_; }
    SettingsMenu &settingsMenu() { return *settingsMenu_; }
    const ScaledLayout &scaledLayout() const { return layout_; }
    // These two load the record's library if need be; the tests link it.
    PracticeRecordWindow &practiceRecordWindow();
    PracticeRecorder &practiceRecorder() { return practiceRecord_.record()->recorder(); }
    bool practiceRecordLoaded() const { return practiceRecord_.loaded(); }
    PracticeRoundHost &practiceRounds() { return *practiceRounds_; }
    PracticePanel &practicePanel() { return *practicePanel_; }
    PracticeRecordLoader &practiceRecord() { return practiceRecord_; }
    PlayersMenu &playersMenu() { return *playersMenu_; }
    // In a classroom: the caption of the record still to be sent; nullptr
    // in a family.
    RecordWaiting *recordWaiting() const { return recordWaiting_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createElements();
    void createMenu();
    // Every caption of the menus, in the language now in use.
    void retranslate();
    void load();
    void previewKeysOf(QWidget *widget);
    void showHighScores(int mode, std::int32_t newScore);
    void setPaused(bool paused);
    void placeFrame();
    // The pause item follows whether a game is running.
    void gameStarted() override;
    void gameEnded() override;
    // The player picked: their games, the title, the top ten's name.
    void showPlayer();
    // With a server named: the class in 玩家, the sender, the caption.
    void startClassroom(const ClassroomConnection &server);
    // A key while paused resumes and goes no further; so do its repeats.
    bool handleKeyWhilePaused(const QKeyEvent &key);

    GameElements elements_;
    ClockRandom random_;
    // Before the rules, which tell it every game.
    PracticeRecordLoader practiceRecord_;
    GameView view_;
    GameRules rules_;

    ScaledLayout layout_;
    ZoomFrame *zoomFrame_ = nullptr;
    WindowZoom *windowZoom_ = nullptr;
    QWidget *client_ = nullptr;
    QMenu *startMenu_ = nullptr;
    QMenu *recordMenu_ = nullptr;
    QAction *practiceRecordAction_ = nullptr;
    PlayersMenu *playersMenu_ = nullptr;
    SettingsMenu *settingsMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *howToPlayAction_ = nullptr;
    QAction *practiceRoundAction_ = nullptr;
    QAction *pauseAction_ = nullptr;
    PauseOverlay *pauseOverlay_ = nullptr;
    RecordWaiting *recordWaiting_ = nullptr;
    PracticePanel *practicePanel_ = nullptr;
    // Hears the rules before the record does.
    std::unique_ptr<PracticeRoundHost> practiceRounds_;
    // The key that resumed the game, swallowed until it is released.
    int resumingKey_ = 0;

    // One of each for the program's life, made when first opened.
    HighScoreWindow *highScores_ = nullptr;
    HowToPlayWindow *howToPlay_ = nullptr;

    // What waits for the playfield's first paint has been started.
    bool afterFirstPaintStarted_ = false;
    bool framePlaced_ = false;
};

} // namespace pelorin
