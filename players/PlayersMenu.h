// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PlayerRecords.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace pelorin {

class PracticeRecord;

// The 玩家 menu: the players to pick from, 添加玩家… and 管理玩家…. The
// player picked is remembered between runs with their name, so the title
// shows them at start-up without the record; the players are read from the
// record when the menu opens. playerChanged says a new pick, a rename, or
// nobody picked any more.
class PlayersMenu : public QObject {
    Q_OBJECT
public:
    // record gives the practice record, loading it if need be, or nullptr
    // when it cannot be had. The menu goes at the end of the bar.
    PlayersMenu(QMenuBar *bar, std::function<PracticeRecord *()> record, QWidget *window);

    QMenu *menu() const { return menu_; }
    // The player picked in an earlier run, as remembered: the record is not
    // read for it. Says nothing: the window shows it itself.
    void restore();
    const std::optional<PlayerRecord> &current() const { return current_; }
    void pick(const std::optional<PlayerRecord> &player);

    void addPlayer();
    void managePlayers();
    // Reads the players again and rebuilds the list; false when the record
    // cannot be read (the list is then left as it was).
    bool refresh();

signals:
    void playerChanged();

private:
    void rebuild();
    void remember();

    QMenu *menu_;
    std::function<PracticeRecord *()> record_;
    QWidget *window_;
    QActionGroup *group_;
    QAction *addAction_;
    QAction *manageAction_;
    std::vector<QAction *> playerActions_;
    std::vector<PlayerRecord> players_;
    std::optional<PlayerRecord> current_;
};

} // namespace pelorin
