// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PracticePlayers.h"

#include <QObject>

#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace pelorin {

class PracticeRecorder;

// The 玩家 menu: the players to pick from, 添加玩家… and 管理玩家…. The
// player picked is told to the recorder, remembered between runs, and said
// by playerChanged. The players are read from the record when the menu
// opens, so a family without players never has the record opened for them.
class PlayersMenu : public QObject {
    Q_OBJECT
public:
    // The menu goes into the bar before `before` (the end when null).
    PlayersMenu(QMenuBar *bar, QAction *before, PracticeRecorder &recorder, QWidget *window);

    QMenu *menu() const { return menu_; }
    // The player picked in an earlier run, picked again if still there.
    void restore();
    const std::optional<PlayerRecord> &current() const { return current_; }
    void pick(const std::optional<PlayerRecord> &player);

    void addPlayer();
    void managePlayers();
    // Reads the players again and rebuilds the list; false when the record
    // cannot be read.
    bool refresh();

signals:
    void playerChanged();

private:
    void rebuild();

    QMenu *menu_;
    PracticeRecorder &recorder_;
    QWidget *window_;
    QActionGroup *group_;
    QAction *addAction_;
    QAction *manageAction_;
    std::vector<QAction *> playerActions_;
    std::vector<PlayerRecord> players_;
    std::optional<PlayerRecord> current_;
};

} // namespace pelorin
