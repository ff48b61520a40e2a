// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomSender.h"

#include "ClassroomDatabase.h"
#include "LocalOutbox.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace pelorin {

namespace {

// Batches sent before the worker lets a stop or a wake-up in.
constexpr int batchesPerTurn = 20;

// An absent value becomes a null QVariant of type LongLong, so the bound parameter is NULL but has
// the same type as a present one.
QVariant orNull(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

// Lives on the sender's thread with both connections.
class ClassroomSender::Worker : public QObject {
public:
    // Settings and the record path are copied from the sender. retry_ has the worker as parent, so
    // it moves to the sender's thread with it. The computer name is cut to 64 characters.
    Worker(ClassroomSender *sender)
        : sender_(sender)
        , server_(sender->server_)
        , outbox_(sender->recordFile_)
        , computer_(QSysInfo::machineHostName().left(64))
        , retry_(this)
    {
        // One-shot: backOff() and the wait for the record each start it again, and its timeout
        // drains.
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, [this] { drain(); });
    }

    void wake()
    {
        // A wait for the server is not cut short; a wait for the record is:
        // the recorder has just written a plane in it.
        if (retry_.isActive() && !waitingForRecord_)
            return;
        retry_.stop();
        drain();
    }

private:
    // All means committed. Refused means the server rejected a value and the batch was rolled
    // back. Failed covers every other error, including a lost connection.
    enum class Sent { All, Refused, Failed };

    void drain();
    Sent send(const std::vector<OutgoingPlane> &planes);
    void backOff();
    void count();

    ClassroomSender *sender_;
    ClassroomDatabase server_;
    LocalOutbox outbox_;
    QString computer_;
    QTimer retry_;
    // Zero means no failure since the last success; otherwise it holds the delay last used.
    int nextRetryMs_ = 0;
    // After a refused batch, planes go one at a time to find the one.
    bool oneByOne_ = false;
    // True while the last drain could not read the outbox, so that wake() cuts that wait short.
    bool waitingForRecord_ = false;
};

void ClassroomSender::Worker::count()
{
    sender_->publishWaiting(outbox_.count());
}

// With the default timing, delays run 1000, 2000, 4000 and so on up to 32000 ms. The next
// doubling, 64000, is capped to 60000 ms, which then repeats until a batch is sent.
void ClassroomSender::Worker::backOff()
{
    const ClassroomSender::Timing &timing = sender_->timing_;
    nextRetryMs_ = nextRetryMs_ == 0 ? timing.firstRetryMs : std::min(nextRetryMs_ * 2, timing.longestRetryMs);
    retry_.start(nextRetryMs_);
}

// Sends at most batchesPerTurn batches. It then queues a wake to itself instead of looping on, so
// a queued planeKept or stop gets in between turns. Every early return either waits on retry_ or
// leaves the outbox empty.
void ClassroomSender::Worker::drain()
{
    for (int turn = 0; turn < batchesPerTurn; ++turn) {
        // In one-by-one mode only the front plane is taken, so a refusal points at exactly that
        // plane.
        const auto planes = outbox_.oldest(oneByOne_ ? 1 : sender_->timing_.batch);
        waitingForRecord_ = !planes;
        if (!planes) {
            // No record yet, one being made, or one this version does not
            // write: looked at again now and then, and when a plane is kept.
            sender_->publishWaiting(-1);
            retry_.start(sender_->timing_.longestRetryMs);
            return;
        }
        // With the outbox empty the worker goes idle until planeKept() wakes it, with the backoff
        // and one-by-one mode reset.
        if (planes->empty()) {
            sender_->publishWaiting(0);
            nextRetryMs_ = 0;
            oneByOne_ = false;
            return;
        }
        if (!server_.ready()) {
            // The result of open() is published whether or not it succeeded, so a window also sees
            // a recovered connection.
            sender_->publish(server_.open());
            if (!server_.ready()) {
                count();
                return backOff();
            }
        }
        switch (send(*planes)) {
        case Sent::All:
            nextRetryMs_ = 0;
            // Planes are struck off only after COMMIT. If removal fails they stay on disk and are
            // sent again later, and ON CONFLICT DO NOTHING makes the server take them once.
            if (!outbox_.remove([&] {
                    std::vector<qint64> ids;
                    for (const OutgoingPlane &plane : *planes)
                        ids.push_back(plane.localId);
                    return ids;
                }()))
                return backOff();
            count();
            break;
        case Sent::Refused:
            // A refused batch of several planes only switches to one-by-one mode. The same planes
            // are read again next turn, so nothing is dropped. oneByOne_ stays set until the
            // outbox is empty.
            if (!oneByOne_ && planes->size() > 1) {
                oneByOne_ = true;
                break;
            }
            qWarning("classroom: the server refused plane %s: %s", qPrintable(planes->front().planeUuid),
                     qPrintable(server_.lastFailure().detail));
            if (!outbox_.remove({planes->front().localId}))
                return backOff();
            ++sender_->refused_;
            count();
            break;
        case Sent::Failed:
            // With the connection still open, the statement's error is published; if it was
            // closed, the status giving the reason is published.
            sender_->publish(server_.ready() ? server_.lastFailure() : server_.status());
            count();
            return backOff();
        }
    }
    // Reached only after a full turn of batches, so more planes may be waiting.
    QMetaObject::invokeMethod(this, [this] { wake(); }, Qt::QueuedConnection);
}

// All planes go in one transaction, each with its game row. ON CONFLICT DO NOTHING turns a game or
// plane already on the server into a no-op. On any failure, rejectedValue decides between Refused
// and Failed.
ClassroomSender::Worker::Sent ClassroomSender::Worker::send(const std::vector<OutgoingPlane> &planes)
{
    QElapsedTimer took;
    took.start();
    QSqlQuery query(server_.connection());
    QSqlQuery game(server_.connection());
    QSqlQuery plane(server_.connection());
    // ROLLBACK is sent only while the connection is still ready. server_.failed() comes after it,
    // because it may close the connection.
    auto failed = [&](QSqlQuery &where) {
        const QSqlError error = where.lastError();
        const bool refused = ClassroomDatabase::rejectedValue(error);
        if (server_.ready())
            query.exec(QStringLiteral("ROLLBACK"));
        server_.failed(error);
        return refused ? Sent::Refused : Sent::Failed;
    };
    if (!query.exec(QStringLiteral("BEGIN")))
        return failed(query);
    if (!game.prepare(QStringLiteral("INSERT INTO pelorin.games (id, player_id, mode, started_at, computer) "
                                     "VALUES (?::uuid, ?::uuid, ?, to_timestamp(? / 1000.0), ?) "
                                     "ON CONFLICT (id) DO NOTHING")))
        return failed(game);
    if (!plane.prepare(QStringLiteral(
            "INSERT INTO pelorin.planes (id, game_id, player_id, number, question, answer, launched_at, answer_ms, "
            "wrong_keys, wrong_typed, crashed, game_ms) VALUES (?::uuid, ?::uuid, ?::uuid, ?, ?, ?, "
            "to_timestamp(? / 1000.0), ?, ?, coalesce(string_to_array(?, chr(31)), '{}'), ?, ?) ON CONFLICT (id) DO NOTHING")))
        return failed(plane);
    for (const OutgoingPlane &sent : planes) {
        for (const QVariant &value : QVariantList{sent.gameUuid, sent.player, sent.mode, sent.gameStartedAt, computer_})
            game.addBindValue(value);
        if (!game.exec())
            return failed(game);
        // Typed wrong answers are joined with the character 0x1f, which the statement splits on
        // again as chr(31), so each answer becomes one array element. A negative game time is
        // stored as 0.
        const QVariantList values{sent.planeUuid,
                                  sent.gameUuid,
                                  sent.player,
                                  sent.number,
                                  sent.question,
                                  sent.answer,
                                  sent.launchedAt,
                                  orNull(sent.answerMs),
                                  static_cast<int>(sent.wrongTyped.size()),
                                  sent.wrongTyped.join(QChar(0x1f)),
                                  sent.crashed,
                                  std::max<qint64>(0, sent.gameMs)};
        for (const QVariant &value : values)
            plane.addBindValue(value);
        if (!plane.exec())
            return failed(plane);
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(query);
    // The time includes the prepares as well as the inserts. The callback is called only for a
    // committed batch.
    if (sender_->batchCommitted_)
        sender_->batchCommitted_(took.nsecsElapsed() / 1000, static_cast<int>(planes.size()));
    return Sent::All;
}

ClassroomSender::ClassroomSender(ClassroomConnection server, QString recordFile, Timing timing, QObject *parent)
    : QObject(parent)
    , server_(std::move(server))
    , recordFile_(std::move(recordFile))
    , timing_(timing)
{
    // Stays NotYet until the worker first publishes.
    status_.state = ClassroomStatus::State::NotYet;
}

ClassroomSender::ClassroomSender(ClassroomConnection server, QString recordFile, QObject *parent)
    : ClassroomSender(std::move(server), std::move(recordFile), Timing{}, parent)
{
}

ClassroomSender::~ClassroomSender()
{
    stop();
}

void ClassroomSender::setBatchCommitted(std::function<void(qint64, int)> heard)
{
    batchCommitted_ = std::move(heard);
}

// A second call while running does nothing. worker_ is set under the lock only after moveToThread,
// so planeKept() from another thread always posts to a worker already on the sender's thread. The
// first planeKept() then drains what an earlier session left.
void ClassroomSender::start()
{
    if (thread_.isRunning())
        return;
    thread_.setObjectName(QStringLiteral("classroom sender"));
    // The worker's connections are made on first use, on its thread.
    auto *worker = new Worker(this);
    worker->moveToThread(&thread_);
    thread_.start(QThread::LowPriority);
    {
        QMutexLocker lock(&workerMutex_);
        worker_ = worker;
    }
    planeKept();
}

void ClassroomSender::planeKept()
{
    QMutexLocker lock(&workerMutex_);
    if (Worker *worker = worker_)
        QMetaObject::invokeMethod(worker, [worker] { worker->wake(); }, Qt::QueuedConnection);
}

// worker_ is cleared under the lock first, so planeKept() posts nothing more. The blocking call
// waits for a drain in hand to finish, so it must not be called from the sender's own thread. A
// later start() makes a new worker.
void ClassroomSender::stop()
{
    Worker *worker = nullptr;
    {
        QMutexLocker lock(&workerMutex_);
        worker = std::exchange(worker_, nullptr);
    }
    if (!worker)
        return;
    // Its connections close on the thread that made them.
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

ClassroomStatus ClassroomSender::status() const
{
    QMutexLocker lock(&statusMutex_);
    return status_;
}

// An identical state and detail is ignored, so statusChanged fires only on a change. The lock is
// released before the log line and the emit.
void ClassroomSender::publish(const ClassroomStatus &status)
{
    {
        QMutexLocker lock(&statusMutex_);
        if (status_.state == status.state && status_.detail == status.detail)
            return;
        status_ = status;
    }
    if (!status.ready())
        qWarning("classroom: %s", qPrintable(status.detail));
    emit statusChanged();
}

void ClassroomSender::publishWaiting(int count)
{
    // exchange compares and stores in one step, so two threads publishing the same new count emit
    // once.
    if (waiting_.exchange(count) != count)
        emit waitingChanged(count);
}

} // namespace pelorin
