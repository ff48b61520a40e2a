// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomReader.h"

#include "LocalOutbox.h"

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace pelorin {

namespace {

// Turns milliseconds since 1970 into whole days since 1 January 1970, counted by the date that
// instant has in the computer's local time zone. For example, 86 400 000 ms is day 1 in UTC, but
// day 0 five hours west of UTC, where it is still the evening of 1 January.
learning::Day dayOf(qint64 ms)
{
    return static_cast<learning::Day>(QDate(1970, 1, 1).daysTo(QDateTime::fromMSecsSinceEpoch(ms).date()));
}

} // namespace

// Lives on the reader's thread with its connections.
class ClassroomReader::Worker : public QObject {
public:
    Worker(ClassroomConnection server, QString recordFile)
        : settings_(std::move(server))
        , recordFile_(std::move(recordFile))
    {
    }

    // Runs on the reader's thread. When the connection cannot be made or the query fails, the
    // optional stays empty and problem gets the line for the server's current status.
    std::optional<std::vector<ClassPlayer>> readClass(QString *problem)
    {
        ClassroomServer &server = connected();
        auto children = server.status().ready() ? server.players() : std::nullopt;
        if (!children)
            *problem = lineFor(server.status());
        return children;
    }

    std::optional<PracticeHistory> readHistory(const QString &childId, QString *problem)
    {
        // What waits here first: a plane sent meanwhile is then on the
        // server as well, and counted once, rather than in neither.
        const std::vector<WaitingTry> waiting = waitingOf(childId);
        ClassroomServer &server = connected();
        std::optional<std::vector<ClassPlayer>> children;
        std::optional<std::vector<ClassroomTry>> tries;
        // The class list is read first so the child's threshold can be looked up. A failure in
        // either read leaves tries empty, and the status line is returned instead.
        if (server.status().ready())
            children = server.players();
        if (children)
            tries = server.history(childId);
        if (!tries) {
            *problem = lineFor(server.status());
            return std::nullopt;
        }
        PracticeHistory history;
        // A child missing from the class list keeps the threshold PracticeHistory starts with.
        const auto child = std::ranges::find(*children, childId, &ClassPlayer::id);
        if (child != children->end())
            history.practice.thresholdMs = child->fluentMs;
        // Learned from here, on the reader's thread, as the computer's own
        // record does: the game's thread gets only the summaries.
        auto learned = std::make_shared<learning::FactRecord>(learning::PracticeFacts::game(),
                                                              history.practice.thresholdMs);
        // mergedTries has already dropped planes the server holds too and sorted by launch time,
        // so each try reaches the record once and in flight order.
        for (const PracticeTry &each : mergedTries(*tries, waiting))
            learned->addTry(each.question, each.attempt);
        history.learned = std::move(learned);
        return history;
    }

private:
    // The server object is made on first use, so its connection belongs to this thread. A
    // reconnect is tried whenever the last status was not ready. Callers still check status(),
    // because connect() can fail.
    ClassroomServer &connected()
    {
        if (!server_)
            server_ = std::make_unique<ClassroomServer>(settings_);
        if (!server_->status().ready())
            server_->connect();
        return *server_;
    }

    // When describe gives an empty line for this status, the line for an unreachable server is
    // used instead, so a failed read never reports an empty problem.
    static QString lineFor(const ClassroomStatus &status)
    {
        const QString line = describe(status);
        return line.isEmpty() ? describe(ClassroomStatus{ClassroomStatus::State::Unreachable, {}}) : line;
    }

    // A record that cannot be opened or read gives no waiting tries rather than a failure, and the
    // history is still read from the server. Only the oldest maxTries planes, across all children,
    // are looked through.
    std::vector<WaitingTry> waitingOf(const QString &childId)
    {
        std::vector<WaitingTry> waiting;
        LocalOutbox outbox(recordFile_);
        if (!outbox.open())
            return waiting;
        const auto planes = outbox.oldest(ClassroomServer::maxTries);
        if (!planes)
            return waiting;
        for (const OutgoingPlane &plane : *planes) {
            // Mode 1 mixes in what no practice round asks, as in the
            // computer's own history.
            if (plane.player != childId || plane.mode == 1)
                continue;
            // The number of wrong keys is the number of wrong answers the child typed for that
            // plane.
            waiting.push_back({plane.question, plane.launchedAt, int(plane.wrongTyped.size()), plane.answerMs,
                               plane.crashed});
        }
        return waiting;
    }

    ClassroomConnection settings_;
    QString recordFile_;
    std::unique_ptr<ClassroomServer> server_;
};

// The worker is moved to the thread before the thread starts. deleteLater on finished removes the
// worker, and its server connection with it, when the thread ends.
ClassroomReader::ClassroomReader(ClassroomConnection server, QString recordFile, QObject *parent)
    : QObject(parent)
    , worker_(new Worker(std::move(server), std::move(recordFile)))
{
    thread_.setObjectName(QStringLiteral("classroom reader"));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

ClassroomReader::~ClassroomReader()
{
    // A read in hand finishes first (at most the connection's timeout);
    // its answer, posted to this object, goes with it.
    thread_.quit();
    thread_.wait();
}

// Both hops are queued. The read runs in the worker's event loop, one read at a time in the order
// requested. done then runs later from this object's event loop.
void ClassroomReader::readClass(ClassRead done)
{
    Worker *worker = worker_;
    QMetaObject::invokeMethod(worker, [this, worker, done = std::move(done)] {
        QString problem;
        auto children = worker->readClass(&problem);
        QMetaObject::invokeMethod(
            this, [done, children = std::move(children), problem] { done(children, problem); }, Qt::QueuedConnection);
    });
}

// childId is copied into the lambda, so the caller's string need not outlive the call.
void ClassroomReader::readHistory(const QString &childId, HistoryRead done)
{
    Worker *worker = worker_;
    QMetaObject::invokeMethod(worker, [this, worker, childId, done = std::move(done)] {
        QString problem;
        auto history = worker->readHistory(childId, &problem);
        QMetaObject::invokeMethod(
            this, [done, history = std::move(history), problem] { done(history, problem); }, Qt::QueuedConnection);
    });
}

// Server rows are added before waiting planes, each keyed by (launch time, question). A plane both
// committed and still in the outbox is therefore kept once, as the server's row. Example: server
// (1000, "3+4") with waiting (1000, "3+4") and (2000, "5-1") gives two tries, at 1000 and 2000.
std::vector<PracticeTry> mergedTries(const std::vector<ClassroomTry> &server, const std::vector<WaitingTry> &waiting)
{
    std::vector<PracticeTry> tries;
    tries.reserve(server.size() + waiting.size());
    std::set<std::pair<qint64, QString>> seen;
    auto add = [&](const QString &question, qint64 launched, int wrongKeys, std::optional<qint64> answerMs,
                   bool crashed) {
        if (!seen.insert({launched, question}).second)
            return;
        PracticeTry entry;
        entry.question = question.toStdString();
        entry.attempt.day = dayOf(launched);
        entry.attempt.launchedAtMs = launched;
        entry.attempt.wrongKeys = wrongKeys;
        // An absent answer leaves attempt.answerMs unset; a present one is narrowed to 32 bits.
        if (answerMs)
            entry.attempt.answerMs = static_cast<std::int32_t>(*answerMs);
        entry.attempt.crashed = crashed;
        tries.push_back(std::move(entry));
    };
    for (const ClassroomTry &each : server)
        add(each.question, each.launchedAtMs, each.wrongKeys, each.answerMs, each.crashed);
    for (const WaitingTry &each : waiting)
        add(each.question, each.launchedAtMs, each.wrongKeys, each.answerMs, each.crashed);
    // A stable sort keeps tries with equal launch times in the order they were added.
    std::ranges::stable_sort(tries, {}, [](const PracticeTry &each) { return each.attempt.launchedAtMs; });
    return tries;
}

} // namespace pelorin
