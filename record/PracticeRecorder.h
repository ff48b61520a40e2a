// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeCsv.h"
#include "game/PracticeListener.h"
#include "PlayerRecords.h"
#include "PracticeQueries.h"
#include "PracticeRecords.h"
#include "PracticeStoreStatus.h"

#include <QMutex>
#include <QSqlDatabase>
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

    // The window is handing a key to the rules: a wrong key is recorded
    // under its name. keyCode is the game's code for it.
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode);

    // Gives the program's folder when the record cannot be kept there (see
    // programFolderLeftBehind()); a record found there is said to be left
    // behind. Set before the first game.
    void setFolderLeftBehind(std::function<QString()> folder) { folderLeftBehind_ = std::move(folder); }

    // While the game is paused, time counts neither to the answer times nor
    // to the practice time.
    void setPaused(bool paused);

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
    bool clear();
    void waitForWrites();

    // The same without waiting: the work is done on the recorder's thread
    // after the planes handed over before it, and `done` is called there.
    // Mode 0 reads the mode of the latest game (of the filter's player).
    using SummaryRead = std::function<void(bool ok, const PracticeSummary &summary)>;
    void readSummaryLater(int mode, const SummaryFilter &filter, SummaryRead done);
    // The record as CSV into `file` (never one of the game's own files);
    // progress and done are called on the recorder's thread.
    using CsvDone = std::function<void(CsvOutcome outcome, const QString &error, const QString &detail)>;
    void exportCsvLater(const QString &file, CsvProgress progress, CsvDone done);
    // Any other export written from the record into `file`, with the same
    // checks; the writer gets the record open for reading.
    using CsvWriter = std::function<CsvOutcome(const QSqlDatabase &database, QString *error, QString *detail)>;
    void exportLater(const QString &file, CsvWriter write, CsvDone done);
    // Any other reading of the record on the recorder's thread; the database
    // is only valid when ok.
    using RecordRead = std::function<void(bool ok, const QSqlDatabase &database)>;
    void readLater(RecordRead read);

    // The games started from now on belong to this player (0: nobody's, as
    // before any player was added). In a classroom, classroomPlayer is the
    // child's id on the server, and those games are also kept to be sent
    // there; a family's player has none, and nothing of theirs is sent.
    void setPlayer(qint64 playerId, const QString &classroomPlayer = {})
    {
        playerId_ = playerId;
        classroomPlayer_ = classroomPlayer;
    }
    qint64 player() const { return playerId_; }
    QString classroomPlayer() const { return classroomPlayer_; }

    // The family's players. Each waits until the planes handed over before
    // it are written, and returns false when the record cannot be read or
    // written. A game in play keeps to its player: the first player added
    // takes it if it had none, and removing its player forgets it.
    bool readPlayers(std::vector<PlayerRecord> *players);
    bool addPlayer(const QString &name, qint64 *id);
    bool renamePlayer(qint64 id, const QString &name);
    bool setPlayerPractice(qint64 id, const PlayerPractice &practice);
    bool readPlayerShare(qint64 id, PlayerShare *share);
    bool removePlayer(qint64 id);
    // A player's settings and planes (see PracticePlayers::readHistory),
    // read on the recorder's thread after the planes handed over before it;
    // `done` is called there.
    using HistoryRead = std::function<void(bool ok, const PracticeHistory &history)>;
    void readPracticeHistoryLater(qint64 playerId, HistoryRead done);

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
    // No record file yet, nor one opened: nothing to read, and nothing made
    // by looking.
    bool noRecordYet();
    // Runs `job` on the recorder's thread with the file open for reading or
    // for writing; false if it cannot be, or the job says so.
    bool onRecord(bool writing, const std::function<bool(QSqlDatabase &)> &job);
    // The steady clock less the time spent paused.
    qint64 playingMs() const;

    std::function<QString()> folder_;
    std::function<QString()> folderLeftBehind_;
    Clock clock_;
    QString classroomPlayer_;
    std::function<void()> planeKeptForServer_;
    int busyTimeoutMs_;

    std::optional<OpenGame> game_;
    qint64 playerId_ = 0;
    struct PressedKey {
        QString name;
        std::string number; // as the rules add it to the typed digits
    };
    std::optional<PressedKey> pressedKey_;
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
