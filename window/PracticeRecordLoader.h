// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PracticeRecordLibrary.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace pelorin {

// The main window's practice record. It hears the rules from the start, and
// loads the record's library (Qt SQL, Qt Charts) only at the first game or
// the first look at the record. Without the library games are not recorded,
// which is said once.
class PracticeRecordLoader : public PracticeListener {
public:
    // folder: see PracticeRecord.
    explicit PracticeRecordLoader(std::function<QString()> folder);
    ~PracticeRecordLoader() override;

    void gameStarted(int mode) override;
    void gameAbandoned() override;
    void planeLaunched(const std::string &question, const std::string &answer) override;
    void rightAnswer(std::int32_t score) override;
    void wrongKey(const std::string &typed) override;
    void planeCrashed(int house) override;
    void gameOver(std::int32_t score) override;

    void setPaused(bool paused);
    // Keys matter only in a game, when the record is loaded.
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode);
    void setFolderLeftBehind(std::function<QString()> folder);
    void close();
    // Loads the library if need be; tells the player when it cannot.
    void openWindow(QWidget *mainWindow);

    // The games started from now on are this player's (0: nobody's). Kept
    // until the library is loaded and handed over then: picking a player
    // loads nothing.
    // In a classroom, classroomPlayer is the child's id on the server.
    void setPlayer(qint64 playerId, const QString &classroomPlayer = {});
    qint64 player() const { return playerId_; }
    QString classroomPlayer() const { return classroomPlayer_; }

    // Loaded now if need be; nullptr without the library.
    PracticeRecord *record();
    bool loaded() const { return record_ != nullptr; }

private:
    std::function<QString()> folder_;
    std::unique_ptr<PracticeRecord> record_;
    bool tried_ = false;
    std::function<QString()> folderLeftBehind_;
    bool paused_ = false;
    qint64 playerId_ = 0;
    QString classroomPlayer_;
    bool closed_ = false;
};

} // namespace pelorin
