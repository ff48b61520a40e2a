// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PracticeListener.h"
#include "RecordedPlane.h"

#include <QString>
#include <Qt>

#include <functional>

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

    // What the practice round learns from: every plane of the current
    // player's games (of every game, while the record has no players), in
    // the order they flew, handed to `each` on the record's own thread; then
    // `done` there, with whether the record was read to its end and whether
    // what is played now will be kept.
    virtual void readPracticeHistoryLater(std::function<void(const RecordedPlane &plane)> each,
                                          std::function<void(bool read, bool kept)> done) = 0;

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
