// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what a practice round costs with a record of 1,000,000 planes: the
// history read from the SQLite file and learned from on the recorder's
// thread, then taken by the game's (once per round, before it starts), the
// round's plan, and each plane's sum as the rules ask for it.
#include "learning/PracticeRound.h"
#include "learning/PracticeRoundPlayer.h"
#include "record/PlayerRecords.h"
#include "record/PracticeRecorder.h"
#include "window/ClockRandom.h"
#include "window/PracticeRoundHost.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <cstdio>
#include <vector>

using namespace pelorin;

namespace {

constexpr int planeCount = 1'000'000;

// A record file of the game's own, made by its recorder, then filled with
// planes of the practice sums over the last 60 days in one transaction.
bool makeRecord(const QString &folder)
{
    {
        // Recording one game with one plane makes the file and its tables; that game is also the
        // one every filled plane joins through MIN(id). The scope ends the recorder before the
        // direct connection opens the file.
        PracticeRecorder recorder([folder] { return folder; });
        recorder.gameStarted(2);
        recorder.planeLaunched("1+1", "2");
        recorder.gameOver(0);
        recorder.close();
    }
    // A named connection, so it does not take the place of Qt's default connection.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filling"));
    database.setDatabaseName(folder + QStringLiteral("/practice.sqlite"));
    if (!database.open())
        return false;
    QSqlQuery query(database);
    // 60 days is 5,184,000,000 ms; the qint64 keeps the product out of int's range.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(60) * 24 * 3600 * 1000;
    database.transaction();
    // A temporary table of the practice facts by index, so the SQL below can pick a fact by
    // number.
    query.exec(QStringLiteral("CREATE TEMP TABLE sums (id INTEGER PRIMARY KEY, question TEXT, answer TEXT)"));
    query.prepare(QStringLiteral("INSERT INTO sums (id, question, answer) VALUES (?, ?, ?)"));
    const auto &facts = learning::PracticeFacts::game();
    // The one prepared statement is bound and run again for each fact, in the column order of the
    // insert.
    for (int i = 0; i < facts.size(); ++i) {
        query.addBindValue(i);
        query.addBindValue(QString::fromStdString(facts[i].question));
        query.addBindValue(QString::fromStdString(facts[i].answer));
        query.exec();
    }
    // i runs from 1 to planeCount - 1, so 999,999 planes plus the recorded one make 1,000,000.
    // Planes launch 5 s apart: 999,999 × 5000 ms is about 57.9 days, inside the 60. Every 9th
    // plane crashed with no answer time, every 13th has a wrong key, and the fact is (i × 31) mod
    // the number of facts.
    const bool filled = query.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO planes (game_id, number, question, answer, launched_at, answer_ms, crashed, wrong_keys) "
        "SELECT (SELECT MIN(id) FROM games), i, sums.question, sums.answer, %2 + i * 5000, "
        "CASE WHEN i % 9 = 0 THEN NULL ELSE 1500 + (i * 7919) % 9000 END, i % 9 = 0, (i % 13 = 0) "
        "FROM n JOIN sums ON sums.id = (i * 31) % %3")
                                          .arg(planeCount - 1)
                                          .arg(start)
                                          .arg(facts.size()));
    // The error is printed, but the commit still runs.
    if (!filled)
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    database.commit();
    database.close();
    return filled;
}

// Sorts a copy and takes the element at share × size, clamped to the last one: share 1.0 gives the
// maximum and 0.5 the element at size / 2.
double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    if (!makeRecord(folder.path()))
        return 1;
    std::printf("record of %d planes made in %.1f s\n", planeCount, timer.elapsed() / 1000.0);

    ClockRandom random;
    for (int run = 0; run < 3; ++run) {
        // A new recorder each run, so each read opens the file afresh.
        PracticeRecorder recorder([&folder] { return folder.path(); });
        QSemaphore done;
        std::optional<PracticeHistory> history;
        timer.restart();
        // The semaphore blocks this thread until the callback has run; the history is copied only
        // when the read succeeded.
        recorder.readPracticeHistoryLater(0, [&](bool read, const PracticeHistory &got) {
            if (read)
                history = got;
            done.release();
        });
        done.acquire();
        const double readMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        // Counts as read only when the callback reported success and the history holds a learned
        // record.
        const bool read = history.has_value() && history->learned;
        int planes = 0;
        if (read)
            for (learning::FactId fact = 0; fact < history->learned->facts().size(); ++fact)
                planes += history->learned->summary(fact).tries();
        // Without a history, an empty one is learned from, so the round is still planned and
        // timed. historyMs covers counting the tries and this copy.
        std::unique_ptr<learning::FactRecord> learned = learnedFrom(read ? *history : PracticeHistory{});
        learning::FactRecord &facts = *learned;
        const double historyMs = timer.nsecsElapsed() / 1e6;

        timer.restart();
        const learning::Day today = localDay(QDateTime::currentMSecsSinceEpoch());
        learning::PracticeRound round(facts, learning::PracticeSets::all(), today, random);
        learning::PracticeRoundPlayer player(round, today, {[] { return qint64(0); }, [] { return qint64(0); }});
        const double planMs = timer.nsecsElapsed() / 1e6;

        // Each plane as the rules ask for it; every third one missed, so
        // that returns are chosen too.
        std::vector<double> nextUs;
        // The loop ends when nextProblem returns nothing. That last, empty call is timed too, so
        // nextUs has one more entry than the planes played.
        for (int plane = 0;; ++plane) {
            timer.restart();
            const auto problem = player.nextProblem();
            nextUs.push_back(timer.nsecsElapsed() / 1e3);
            if (!problem)
                break;
            player.planeLaunched(problem->question, problem->answer);
            // Planes 0, 3, 6 and so on get a wrong key before the right answer.
            if (plane % 3 == 0)
                player.wrongKey("0");
            player.rightAnswer(0);
        }
        // The recorder is closed before the figures are printed.
        recorder.close();
        std::printf("run %d: history %s, %d tries read and learned from in %.0f ms on the recorder's thread, "
                    "copied in %.2f ms on the game's; round planned in %.2f ms; next plane's sum: median %.1f us, max %.1f us over %zu planes\n",
                    run + 1, read ? "read" : "NOT READ", planes, readMs, historyMs, planMs, percentile(nextUs, 0.5),
                    percentile(nextUs, 1.0), nextUs.size());
    }
    return 0;
}
