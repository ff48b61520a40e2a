// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/ClassroomSettings.h"
#include "game/PracticeListener.h"
#include "PlayerRecords.h"

#include <QString>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace pelorin {

class PracticeRecorder;
class PracticeRecordWindow;

// The practice record as the main window sees it. The record (Qt SQL) and
// its window (Qt Charts) live in a library of their own, libpelorin-record.so,
// which the game loads at the first game or the first look at the record:
// start-up maps neither. The main window calls only these virtual functions.
class PracticeRecord {
public:
    virtual ~PracticeRecord() = default;

    // Hears the rules.
    virtual PracticeListener &listener() = 0;
    virtual void setPaused(bool paused) = 0;
    // A key the window is about to hand to the rules, for a wrong key's name.
    virtual void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode) = 0;
    // See PracticeRecorder::setFolderLeftBehind().
    virtual void setFolderLeftBehind(std::function<QString()> folder) = 0;
    // The program is ending: see PracticeRecorder::close().
    virtual void close() = 0;
    // The record window, made with mainWindow as its parent on the first
    // call, and opened.
    virtual void openWindow(QWidget *mainWindow) = 0;

    // The family's players (see PracticeRecorder): each waits for the
    // record's thread, and is false when the record cannot be read or
    // written. The games started from setPlayer() on are that player's (0:
    // nobody's, as before any player was added).
    // In a classroom, classroomPlayer is the child's id on the server.
    virtual void setPlayer(qint64 playerId, const QString &classroomPlayer = {}) = 0;
    virtual bool readPlayers(std::vector<PlayerRecord> *players) = 0;
    virtual bool addPlayer(const QString &name, qint64 *id) = 0;
    virtual bool renamePlayer(qint64 id, const QString &name) = 0;
    virtual bool setPlayerPractice(qint64 id, const PlayerPractice &practice) = 0;
    virtual bool readPlayerShare(qint64 id, PlayerShare *share) = 0;
    virtual bool removePlayer(qint64 id) = 0;

    // For a practice round: the player's settings and every plane they were
    // asked, oldest first (player 0: the games of nobody's, default
    // settings). Read on the record's thread after the planes before it are
    // written; `done` is called later on the thread that made the record,
    // never after the record is gone, with nothing when the record cannot be
    // read.
    // In a classroom, a child's history is read from the server, with the
    // planes still waiting here; the computer's own record stands in when
    // the server cannot be read, and the history says so.
    using HistoryRead = std::function<void(std::optional<PracticeHistory> history)>;
    virtual void readPracticeHistory(qint64 playerId, HistoryRead done) = 0;
    // Whether the games played now are written to the record, as far as the
    // record knows without waiting: false for a record that could not be
    // opened, is read-only, or failed a write.
    virtual bool keepsGames() = 0;

    // The classroom, with a server named in the system settings: the planes
    // of the class's children go to it from now on (call before the first
    // game), and waitingChanged hears, on this thread, how many still wait
    // on this computer. Without a call nothing of the server is loaded.
    virtual void startClassroom(const ClassroomConnection &server, std::function<void(int waiting)> waitingChanged) = 0;
    // The class list, read away from this thread and handed back on it;
    // nothing, with the line to show, when the server cannot be read.
    using ClassRead = std::function<void(std::optional<std::vector<ClassChild>> children, QString problem)>;
    virtual void readClass(ClassRead done) = 0;

    // For the tests, which link the library themselves.
    virtual PracticeRecorder &recorder() = 0;
    virtual PracticeRecordWindow &window(QWidget *mainWindow) = 0;
};

// The library's one entry point, found by this name: a new record whose file
// is in the folder that folder() gives, asked on the recorder's thread.
using MakePracticeRecord = PracticeRecord *(*)(std::function<QString()> folder);
inline constexpr char makePracticeRecordName[] = "pelorinMakePracticeRecord";
// The library's file name, and its soname.
inline constexpr char practiceRecordLibraryName[] = "libpelorin-record.so";

} // namespace pelorin
