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

    // In a classroom the menu lists the class from the server, read each
    // time it opens, and a child picks their own name: the teacher keeps
    // the list, so there is nothing to add or manage here. Each child is a
    // player of this computer's record too, found by name or added, so that
    // their games are theirs here as well.
    void setInClass(bool inClass);
    bool inClass() const { return inClass_; }
    // The child picked, by the server's id; empty for a family's player.
    QString classroomPlayer() const { return classroomPlayer_; }
    // Reads the class again; the menu follows when it comes.
    void readClass();
    // What the menu says instead of the class when the server cannot be read.
    QString classProblem() const { return classProblem_; }
    // Picks a child of the class as listed.
    bool pickChild(const ClassChild &child);

    QMenu *menu() const { return menu_; }
    // The player picked in an earlier run, as remembered: the record is not
    // read for it. Says nothing: the window shows it itself.
    void restore();
    // The captions in the language now in use.
    void retranslate();
    const std::optional<PlayerRecord> &current() const { return current_; }
    void pick(const std::optional<PlayerRecord> &player);

    void addPlayer();
    void managePlayers();
    // Reads the players again and rebuilds the list; false when the record
    // cannot be read (the list is then left as it was).
    bool refresh();

signals:
    void playerChanged();
    // The class list was read (or could not be).
    void classRead();

private:
    void rebuild();
    void rebuildClass();
    void classCame(std::optional<std::vector<ClassChild>> children, const QString &problem);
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
    bool inClass_ = false;
    QString classroomPlayer_;
    std::vector<ClassChild> class_;
    QString classProblem_;
    bool classReadOnce_ = false;
};

} // namespace pelorin
