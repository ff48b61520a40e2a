// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecorder.h"
#include "PracticeRecorderWorker.h"

#include "PracticeDatabase.h"
#include "PracticeKeyNames.h"

#include <QDateTime>
#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>
#include <QUuid>

#include <chrono>
#include <utility>

namespace pelorin {


// Keeps the practice record: game events on the caller's thread fill in game_ and its plane in
// flight, and sendPlane() copies them into a job queued to a worker on a thread of its own. That
// job writes the plane through the worker's database and publishes the store's status under
// statusMutex_, where status() and opened() read it. Paused time is subtracted from the steady
// clock, so durations and answer times count only play. close() ends any game, has the worker drop
// its database on its own thread, then stops the thread; game events after that are ignored.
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

// Starts at most once. The worker copies the folders and the server callback as they are at this
// moment, so setting them later has no effect on it.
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
    // Runs on the recorder's thread and is the only place that writes status_ and opened_.
    worker_->publish = [this, worker](const PracticeStoreStatus &status) {
        QMutexLocker lock(&statusMutex_);
        status_ = status;
        status_.recordLeftBehind = worker->recordLeftBehind;
        opened_ = true;
    };
    thread_.setObjectName(QStringLiteral("practice record"));
    context_ = new QObject;
    // Queued calls to context_ run on thread_, in the order they were posted.
    context_->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
}

// Returns at once; the job runs after every job posted before it.
void PracticeRecorder::post(std::function<void(Worker &)> job)
{
    startWorker();
    Worker *worker = worker_.get();
    QMetaObject::invokeMethod(context_, [worker, job = std::move(job)] { job(*worker); }, Qt::QueuedConnection);
}

// Blocks until the job has run, which is why job can be captured by reference. It must not be
// called from the recorder's own thread, where a blocking queued call would deadlock.
void PracticeRecorder::runAndWait(const std::function<void(Worker &)> &job)
{
    startWorker();
    Worker *worker = worker_.get();
    QMetaObject::invokeMethod(context_, [worker, &job] { job(*worker); }, Qt::BlockingQueuedConnection);
}

// For example, at now = 10,000 with pausedMs_ = 2,000 and a pause begun at 9,000, the result is
// 10,000 − 2,000 − 1,000 = 7,000.
qint64 PracticeRecorder::playingMs() const
{
    const qint64 now = clock_.steadyMs();
    return now - pausedMs_ - (pausedSince_ ? now - *pausedSince_ : 0);
}

// Repeating the same state does nothing, so a second pause does not restart pausedSince_.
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
    // Each game gets its own key, which the worker uses to find the game's row in gameRows.
    game.key = ++gamesStarted_;
    game.startedSteady = playingMs();
    game.record.mode = mode;
    game.record.playerId = playerId_;
    game.record.startedAt = clock_.wallMs();
    game.record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    game.record.classroomPlayer = classroomPlayer_;
    game_ = std::move(game);
    // The file is opened as soon as a game starts, not when the first plane is written.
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
    // Planes are numbered 1, 2, 3 within a game, and the previous plane is written before it is
    // replaced.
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
    // Only the first right answer sets the answer time.
    if (!game_->plane->answerMs)
        game_->plane->answerMs = playingMs() - game_->planeLaunchedSteady;
}

void PracticeRecorder::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, int keyCode)
{
    // The rules add a key to the typed digits as this number; it is what
    // names a key in what they pass on, so it is taken off again.
    const auto code = static_cast<std::int16_t>(keyCode);
    // For example, a keyCode of 53 gives 5, and 99 gives 3.
    const auto number = static_cast<std::int16_t>(code <= 90 ? code - 48 : code - 96);
    pressedKey_ = PressedKey{recordedKeyName(qtKey, modifiers), std::to_string(number)};
}

void PracticeRecorder::wrongKey(const std::string &typed)
{
    // The key is used up even when it is not recorded, so it cannot be attached to a later wrong
    // key.
    const std::optional<PressedKey> key = std::exchange(pressedKey_, std::nullopt);
    if (!game_ || !game_->plane)
        return;
    ++game_->record.wrongKeys;
    WrongKeyRecord record{QString::fromStdString(typed), playingMs() - game_->planeLaunchedSteady, {}};
    // For example, typed "125" with key number "5" records "12" and the key's name.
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

// The ending is set before sendPlane() copies the record, so the worker sees it and drops the
// game's row key. game_ must be set.
void PracticeRecorder::endGame(GameEnding ending)
{
    game_->record.ending = ending;
    if (game_->plane)
        sendPlane();
    game_.reset();
}

void PracticeRecorder::sendPlane()
{
    // The duration is brought up to date with each plane, so the row holds the game's length so
    // far.
    game_->record.durationMs = playingMs() - game_->startedSteady;
    const quint64 key = game_->key;
    const GameRecord game = game_->record;
    PlaneRecord plane = std::move(*game_->plane);
    game_->plane.reset();
    post([key, game, plane = std::move(plane)](Worker &worker) {
        worker.openOnce();
        // For a game's first plane, operator[] yields 0, and writePlane fills in the row number.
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

// A second call does nothing.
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

// The empty job returns only after every job queued before it has run.
void PracticeRecorder::waitForWrites()
{
    if (!closed_ && worker_)
        runAndWait([](Worker &) {});
}

} // namespace pelorin
