// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PracticeListener.h"
#include "PracticeQueries.h"
#include "PracticeRecords.h"
#include "PracticeStoreStatus.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace pelorin {

class PracticeDatabase;

// Hears the rules and keeps the practice record. The events only fill in the
// game and plane being played; a plane is handed to a thread of the
// recorder's own, which writes it in one transaction, when the next plane
// takes off or the game ends. So nothing a tick or a key does waits for the
// disk, and a program that stops keeps every plane before the one in flight.
// The record file is first opened, on that thread, when the first game starts
// or the record is first asked for.
class PracticeRecorder : public PracticeListener {
public:
    struct Clock {
        std::function<qint64()> wallMs;   // milliseconds since 1970 UTC
        std::function<qint64()> steadyMs; // never goes back
    };
    static Clock systemClock();

    // folder gives the folder of the record file; it is asked on the
    // recorder's thread, when the file is first opened.
    explicit PracticeRecorder(std::function<QString()> folder, Clock clock = systemClock(),
                              int busyTimeoutMs = 3000);
    ~PracticeRecorder() override;
    PracticeRecorder(const PracticeRecorder &) = delete;
    PracticeRecorder &operator=(const PracticeRecorder &) = delete;

    void gameStarted(int mode) override;
    void gameAbandoned() override;
    void planeLaunched(const std::string &question, const std::string &answer) override;
    void rightAnswer(std::int32_t score) override;
    void wrongKey(const std::string &typed) override;
    void planeCrashed(int house) override;
    void gameOver(std::int32_t score) override;

    // While the game is paused, time counts neither to the answer times nor
    // to the practice time.
    void setPaused(bool paused);

    // The child's id on the classroom server, or empty: the games started
    // after this are also kept to be sent there.
    void setClassroomPlayer(const QString &playerId);
    // Called on the recorder's thread after a plane to be sent is written;
    // set before the first game.
    void setPlaneKeptForServer(std::function<void()> heard);

    // The window is closing: a game being played ends as closed, what is left
    // is written and the thread stops. Events after this are not recorded.
    void close();

    // What happened to the file; does not wait.
    PracticeStoreStatus status() const;
    bool opened() const;

    // For the record window. Each waits until the planes handed over before
    // it are written, and opens the file if no game has yet.
    bool readSummary(int mode, PracticeSummary *summary);
    int latestMode();
    bool exportCsv(const QString &file, QString *error);
    bool clear();
    void waitForWrites();

private:
    struct OpenGame {
        quint64 key = 0;
        qint64 startedSteady = 0;
        GameRecord record;
        std::optional<PlaneRecord> plane;
        qint64 planeLaunchedSteady = 0;
    };
    struct Worker;

    void startWorker();
    void post(std::function<void(Worker &)> job);
    void runAndWait(const std::function<void(Worker &)> &job);
    void sendPlane();
    void endGame(GameEnding ending);
    // The steady clock less the time spent paused.
    qint64 playingMs() const;

    std::function<QString()> folder_;
    Clock clock_;
    QString classroomPlayer_;
    std::function<void()> planeKeptForServer_;
    int busyTimeoutMs_;

    std::optional<OpenGame> game_;
    quint64 gamesStarted_ = 0;
    bool closed_ = false;
    qint64 pausedMs_ = 0;
    std::optional<qint64> pausedSince_;

    QThread thread_;
    QObject *context_ = nullptr;
    std::unique_ptr<Worker> worker_;

    mutable QMutex statusMutex_;
    PracticeStoreStatus status_;
    bool opened_ = false;
};

} // namespace pelorin
