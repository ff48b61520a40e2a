// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder's own: what its thread holds.
#pragma once

#include "PracticeDatabase.h"
#include "PracticeRecorder.h"

#include <QFileInfo>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>

namespace pelorin {

// Lives on the recorder's thread: only jobs posted there touch it.
struct PracticeRecorder::Worker {
    std::function<QString()> folder;
    std::function<QString()> folderLeftBehind;
    QString recordLeftBehind;
    int busyTimeoutMs = 0;
    std::unique_ptr<PracticeDatabase> database;
    // The games' rows, by the recorder's number for each game.
    std::unordered_map<quint64, qint64> gameRows;
    std::function<void(const PracticeStoreStatus &)> publish;
    std::function<void()> planeKeptForServer;

    // Opens the file the first time, and again while it cannot be written
    // (or, for the window, read): another copy may have let go of it, or the
    // folder been put right.
    void openUnless(bool usable)
    {
        if (!database) {
            database = std::make_unique<PracticeDatabase>(PracticeDatabase::fileIn(folder()), busyTimeoutMs);
            const QString behind = folderLeftBehind ? folderLeftBehind() : QString();
            const QString earlier = behind.isEmpty() ? QString() : PracticeDatabase::fileIn(behind);
            if (!earlier.isEmpty() && QFileInfo(earlier).isFile()
                && QFileInfo(earlier).canonicalFilePath() != QFileInfo(database->status().file).canonicalFilePath())
                recordLeftBehind = earlier;
        } else if (usable) {
            return;
        }
        database->open();
        publish(database->status());
    }
    void openForWriting() { openUnless(database && database->canWrite()); }
    void openForReading() { openUnless(database && database->status().canRead()); }
    // A plane waits for no retry: the next game's start tries again.
    void openOnce() { openUnless(database != nullptr); }
};

} // namespace pelorin
