// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecorder.h"

#include "PracticeCsv.h"
#include "PracticeDatabase.h"
#include "PracticeKeyNames.h"
#include "PracticePlayers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>
#include <QUuid>

#include <chrono>
#include <utility>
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

PracticeRecorder::Clock PracticeRecorder::systemClock()
{
    return {
        [] { return QDateTime::currentMSecsSinceEpoch(); },
        [] {
            return static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count());
        },
    };
}

PracticeRecorder::PracticeRecorder(std::function<QString()> folder, Clock clock, int busyTimeoutMs)
    : folder_(std::move(folder))
    , clock_(std::move(clock))
    , busyTimeoutMs_(busyTimeoutMs)
{
}

PracticeRecorder::~PracticeRecorder()
{
    close();
}

void PracticeRecorder::startWorker()
{
    if (worker_)
        return;
    worker_ = std::make_unique<Worker>();
    worker_->folder = folder_;
    worker_->busyTimeoutMs = busyTimeoutMs_;
    worker_->folderLeftBehind = folderLeftBehind_;
    worker_->planeKeptForServer = planeKeptForServer_;
    Worker *worker = worker_.get();
    worker_->publish = [this, worker](const PracticeStoreStatus &status) {
        QMutexLocker lock(&statusMutex_);
        status_ = status;
        status_.recordLeftBehind = worker->recordLeftBehind;
        opened_ = true;
    };
    thread_.setObjectName(QStringLiteral("practice record"));
    context_ = new QObject;
    context_->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
}

void PracticeRecorder::post(std::function<void(Worker &)> job)
{
    startWorker();
    Worker *worker = worker_.get();
    QMetaObject::invokeMethod(context_, [worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
}

void PracticeRecorder::runAndWait(const std::function<void(Worker &)> &job)
{
    startWorker();
    Worker *worker = worker_.get();
    QMetaObject::invokeMethod(context_, [worker, &job] { job(*worker); }, Qt::BlockingQueuedConnection);
}

qint64 PracticeRecorder::playingMs() const
{
    const qint64 now = clock_.steadyMs();
    return now - pausedMs_ - (pausedSince_ ? now - *pausedSince_ : 0);
}

void PracticeRecorder::setPaused(bool paused)
{
    if (paused && !pausedSince_) {
        pausedSince_ = clock_.steadyMs();
    } else if (!paused && pausedSince_) {
        pausedMs_ += clock_.steadyMs() - *pausedSince_;
        pausedSince_.reset();
    }
}

void PracticeRecorder::setPlaneKeptForServer(std::function<void()> heard)
{
    planeKeptForServer_ = std::move(heard);
}

void PracticeRecorder::gameStarted(int mode)
{
    if (closed_)
        return;
    if (game_)
        endGame(GameEnding::NewGame);
    OpenGame game;
    game.key = ++gamesStarted_;
    game.startedSteady = playingMs();
    game.record.mode = mode;
    game.record.playerId = playerId_;
    game.record.startedAt = clock_.wallMs();
    game.record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    game.record.classroomPlayer = classroomPlayer_;
    game_ = std::move(game);
    post([](Worker &worker) { worker.openForWriting(); });
}

void PracticeRecorder::gameAbandoned()
{
    if (game_)
        endGame(GameEnding::NewGame);
}

void PracticeRecorder::planeLaunched(const std::string &question, const std::string &answer)
{
    if (!game_)
        return;
    const int number = game_->plane ? game_->plane->number + 1 : 1;
    if (game_->plane)
        sendPlane();
    PlaneRecord plane;
    plane.number = number;
    plane.question = QString::fromStdString(question);
    plane.answer = QString::fromStdString(answer);
    plane.launchedAt = clock_.wallMs();
    plane.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    game_->planeLaunchedSteady = playingMs();
    game_->plane = std::move(plane);
}

void PracticeRecorder::rightAnswer(std::int32_t score)
{
    if (!game_ || !game_->plane)
        return;
    game_->record.score = score;
    ++game_->record.rightAnswers;
    if (!game_->plane->answerMs)
        game_->plane->answerMs = playingMs() - game_->planeLaunchedSteady;
}

void PracticeRecorder::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode)
{
    // The rules add a key to the typed digits as this number; it is what
    // names a key in what they pass on, so it is taken off again.
    const auto code = static_cast<std::int16_t>(keyCode);
    const auto number = static_cast<std::int16_t>(code <= 90 ? code - 48 : code - 96);
    pressedKey_ = PressedKey{recordedKeyName(qtKey, modifiers), std::to_string(number)};
}

void PracticeRecorder::wrongKey(const std::string &typed)
{
    const std::optional<PressedKey> key = std::exchange(pressedKey_, std::nullopt);
    if (!game_ || !game_->plane)
        return;
    ++game_->record.wrongKeys;
    WrongKeyRecord record{QString::fromStdString(typed), playingMs() - game_->planeLaunchedSteady, {}};
    if (key && typed.ends_with(key->number)) {
        record.typed = QString::fromStdString(typed.substr(0, typed.size() - key->number.size()));
        record.keyName = key->name;
    }
    game_->plane->wrongKeys.push_back(std::move(record));
}

void PracticeRecorder::planeCrashed(int /*house*/)
{
    if (!game_ || !game_->plane)
        return;
    ++game_->record.housesLost;
    game_->plane->crashed = true;
}

void PracticeRecorder::gameOver(std::int32_t score)
{
    if (!game_)
        return;
    game_->record.score = score;
    endGame(GameEnding::Over);
}

void PracticeRecorder::endGame(GameEnding ending)
{
    game_->record.ending = ending;
    if (game_->plane)
        sendPlane();
    game_.reset();
}

void PracticeRecorder::sendPlane()
{
    game_->record.durationMs = playingMs() - game_->startedSteady;
    const quint64 key = game_->key;
    const GameRecord game = game_->record;
    PlaneRecord plane = std::move(*game_->plane);
    game_->plane.reset();
    post([key, game, plane = std::move(plane)](Worker &worker) {
        worker.openOnce();
        qint64 row = worker.gameRows[key];
        const bool written = worker.database->writePlane(&row, game, plane);
        if (written && !game.classroomPlayer.isEmpty() && worker.planeKeptForServer)
            worker.planeKeptForServer();
        if (game.ending == GameEnding::StillPlaying)
            worker.gameRows[key] = row;
        else
            worker.gameRows.erase(key);
        worker.publish(worker.database->status());
    });
}

void PracticeRecorder::close()
{
    if (closed_)
        return;
    if (game_)
        endGame(GameEnding::Closed);
    closed_ = true;
    if (!worker_)
        return;
    // The connection belongs to the thread: it closes there.
    runAndWait([](Worker &worker) { worker.database.reset(); });
    thread_.quit();
    thread_.wait();
    delete context_;
    context_ = nullptr;
}

PracticeStoreStatus PracticeRecorder::status() const
{
    QMutexLocker lock(&statusMutex_);
    return status_;
}

bool PracticeRecorder::opened() const
{
    QMutexLocker lock(&statusMutex_);
    return opened_;
}

bool PracticeRecorder::readSummary(int mode, PracticeSummary *summary)
{
    if (closed_)
        return false;
    bool ok = false;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock_.wallMs());
    runAndWait([&](Worker &worker) {
        worker.openForReading();
        ok = worker.database->status().canRead()
            && pelorin::readSummary(worker.database->connection(), mode, now, summary);
    });
    return ok;
}

int PracticeRecorder::latestMode()
{
    if (closed_)
        return 0;
    int mode = 0;
    runAndWait([&](Worker &worker) {
        worker.openForReading();
        if (worker.database->status().canRead())
            mode = pelorin::latestMode(worker.database->connection());
    });
    return mode;
}

void PracticeRecorder::readSummaryLater(int mode, const SummaryFilter &filter, SummaryRead done)
{
    if (closed_)
        return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock_.wallMs());
    post([mode, filter, now, done = std::move(done)](Worker &worker) {
        worker.openForReading();
        PracticeSummary summary;
        bool ok = worker.database->status().canRead();
        const int shown = ok && mode == 0 ? pelorin::latestMode(worker.database->connection(), filter.player) : mode;
        summary.mode = shown >= 1 ? shown : 1;
        ok = ok && pelorin::readSummary(worker.database->connection(), summary.mode, now, &summary, filter);
        done(ok, summary);
    });
}

void PracticeRecorder::exportCsvLater(const QString &file, CsvProgress progress, CsvDone done)
{
    exportLater(
        file,
        [file, progress = std::move(progress)](const QSqlDatabase &database, QString *error, QString *detail) {
            return writePracticeCsv(database, file, progress, error, detail);
        },
        std::move(done));
}

void PracticeRecorder::exportLater(const QString &file, CsvWriter write, CsvDone done)
{
    if (closed_)
        return;
    post([file, write = std::move(write), done = std::move(done)](Worker &worker) {
        worker.openForReading();
        if (isGameFile(file, worker.database->status().file)) {
            done(CsvOutcome::Failed,
                 QCoreApplication::translate("pelorin::PracticeRecorder", "没有导出：这是游戏自己的文件，请换一个文件名。"),
                 QString());
            return;
        }
        if (!worker.database->status().canRead()) {
            done(CsvOutcome::Failed, describe(worker.database->status()), worker.database->status().detail);
            return;
        }
        QString error;
        QString detail;
        const CsvOutcome outcome = write(worker.database->connection(), &error, &detail);
        done(outcome, error, detail);
    });
}

void PracticeRecorder::readLater(RecordRead read)
{
    if (closed_)
        return;
    post([read = std::move(read)](Worker &worker) {
        worker.openForReading();
        const bool ok = worker.database->status().canRead();
        read(ok, ok ? worker.database->connection() : QSqlDatabase());
    });
}

bool PracticeRecorder::clear()
{
    if (closed_)
        return false;
    bool ok = false;
    runAndWait([&](Worker &worker) {
        worker.openForWriting();
        ok = worker.database->clear();
        worker.publish(worker.database->status());
    });
    return ok;
}

bool PracticeRecorder::onRecord(bool writing, const std::function<bool(QSqlDatabase &)> &job)
{
    if (closed_)
        return false;
    bool ok = false;
    runAndWait([&](Worker &worker) {
        if (writing)
            worker.openForWriting();
        else
            worker.openForReading();
        if (writing ? !worker.database->canWrite() : !worker.database->status().canRead())
            return;
        QSqlDatabase database = worker.database->connection();
        ok = job(database);
    });
    return ok;
}

bool PracticeRecorder::noRecordYet()
{
    if (closed_)
        return false;
    bool none = false;
    runAndWait([&](Worker &worker) {
        const QFileInfo file(PracticeDatabase::fileIn(worker.folder()));
        none = !worker.database && !file.exists() && !file.isSymLink();
    });
    return none;
}

void PracticeRecorder::readPracticeHistoryLater(qint64 playerId, HistoryRead done)
{
    if (closed_)
        return;
    post([playerId, done = std::move(done)](Worker &worker) {
        worker.openForReading();
        PracticeHistory history;
        const bool ok = worker.database->status().canRead()
            && PracticePlayers::readHistory(worker.database->connection(), playerId, &history);
        done(ok, ok ? history : PracticeHistory{});
    });
}

void PracticeRecorder::waitForWrites()
{
    if (!closed_ && worker_)
        runAndWait([](Worker &) {});
}

} // namespace pelorin
