// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeQueries.h"

#include "PracticeDatabase.h"
#include "SqliteConnection.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace pelorin {

// Divides by finished planes, not all planes; with none finished it gives 0.0 rather than dividing
// by zero. Example: 6 right of 8 finished gives 0.75.
double GameRecord::rightShare() const
{
    const int finished = finishedPlanes();
    return finished == 0 ? 0.0 : static_cast<double>(rightAnswers) / finished;
}

// The values must already be ascending. An even count averages the two middle values with integer
// division, so {100, 200, 301, 400} gives (200 + 301) / 2 = 250; an empty list gives 0.
qint64 medianOfSorted(const std::vector<qint64> &values)
{
    const std::size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

bool readRecentGames(QSqlQuery &query, int mode, PracticeSummary *summary)
{
    // Newest first with LIMIT keeps only the last recentGameCount games; the id breaks ties
    // between games started in the same millisecond.
    query.prepare(QStringLiteral(
        "SELECT id, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending FROM games "
        "WHERE mode = ? ORDER BY started_at DESC, id DESC LIMIT ?"));
    query.addBindValue(mode);
    query.addBindValue(PracticeSummary::recentGameCount);
    if (!query.exec())
        return false;
    std::vector<GameRecord> games;
    while (query.next()) {
        GameRecord game;
        game.id = query.value(0).toLongLong();
        game.mode = mode;
        game.startedAt = query.value(1).toLongLong();
        game.durationMs = query.value(2).toLongLong();
        game.score = query.value(3).toInt();
        game.rightAnswers = query.value(4).toInt();
        game.wrongKeys = query.value(5).toInt();
        game.housesLost = query.value(6).toInt();
        game.ending = endingFromName(query.value(7).toString());
        games.push_back(game);
    }
    // Turned back to oldest first once the newest have been picked.
    std::reverse(games.begin(), games.end());
    summary->recentGames = std::move(games);
    return true;
}

bool readDays(QSqlQuery &query, int mode, const QDateTime &now, PracticeSummary *summary)
{
    const QDate today = now.toLocalTime().date();
    // dayCount days ending today, local time: with a dayCount of 7, the first day is six days
    // before today.
    const QDate first = today.addDays(1 - PracticeSummary::dayCount);
    std::vector<PracticeDay> days;
    for (int i = 0; i < PracticeSummary::dayCount; ++i)
        days.push_back({first.addDays(i), 0});

    query.prepare(QStringLiteral("SELECT started_at, duration_ms FROM games WHERE mode = ? AND started_at >= ?"));
    query.addBindValue(mode);
    query.addBindValue(first.startOfDay().toMSecsSinceEpoch());
    if (!query.exec())
        return false;
    while (query.next()) {
        // A game counts wholly on the local day it started, even when it runs past midnight; the
        // query bounds only the first day, so games dated after today fall out at the index check.
        const QDate date = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()).date();
        const qint64 index = first.daysTo(date);
        if (index >= 0 && index < PracticeSummary::dayCount)
            days[static_cast<std::size_t>(index)].practiceMs += query.value(1).toLongLong();
    }
    summary->days = std::move(days);
    return true;
}

bool readMostMissed(QSqlQuery &query, int mode, PracticeSummary *summary)
{
    // A plane's misses are its wrong keys plus one if it crashed: 3 wrong keys and a crash make 4.
    // Only sums missed at least once are kept, most missed first, then the sum asked less often,
    // then by question text.
    query.prepare(QStringLiteral(
        "SELECT planes.question, SUM(planes.wrong_keys) + SUM(planes.crashed) AS misses, COUNT(*) AS asked "
        "FROM planes JOIN games ON games.id = planes.game_id WHERE games.mode = ? "
        "GROUP BY planes.question HAVING misses > 0 ORDER BY misses DESC, asked ASC, planes.question LIMIT ?"));
    query.addBindValue(mode);
    query.addBindValue(PracticeSummary::hardestCount);
    if (!query.exec())
        return false;
    summary->mostMissed.clear();
    while (query.next())
        summary->mostMissed.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return true;
}

bool readSlowest(const QSqlDatabase &database, int mode, PracticeSummary *summary)
{
    // SQLite has no median: the times come sorted, a sum at a time. They
    // are a good part of a large record, so they come through SQLite's own
    // calls rather than a QVariant for each.
    const SqliteStatement times(sqliteConnection(database),
                                "SELECT planes.question, planes.answer_ms FROM planes JOIN games ON games.id = planes.game_id "
                                "WHERE games.mode = ?1 AND planes.answer_ms IS NOT NULL ORDER BY planes.question, planes.answer_ms");
    if (!times.prepared())
        return false;
    sqlite3_bind_int(times.get(), 1, mode);
    std::vector<SlowSum> sums;
    QByteArray question;
    std::vector<qint64> answers;
    // Closes the run of one question, adding its median and answer count; with no answers yet it
    // adds nothing, so the first row's change from the empty question adds no sum.
    auto finish = [&] {
        if (!answers.empty())
            sums.push_back({QString::fromUtf8(question), medianOfSorted(answers), static_cast<int>(answers.size())});
        answers.clear();
    };
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(times.get())) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(times.get(), 0));
        const QByteArrayView next(text ? text : "", sqlite3_column_bytes(times.get(), 0));
        // The rows come sorted by question, so a change of text ends the previous sum's run.
        if (next != question) {
            finish();
            question = next.toByteArray();
        }
        answers.push_back(sqlite3_column_int64(times.get(), 1));
    }
    if (stepped != SQLITE_DONE)
        return false;
    finish();
    // Slowest median first; equal medians put the sum with more answers first, then order by
    // question text.
    std::sort(sums.begin(), sums.end(), [](const SlowSum &a, const SlowSum &b) {
        if (a.medianMs != b.medianMs)
            return a.medianMs > b.medianMs;
        if (a.answers != b.answers)
            return a.answers > b.answers;
        return a.question < b.question;
    });
    if (sums.size() > PracticeSummary::hardestCount)
        sums.resize(PracticeSummary::hardestCount);
    summary->slowest = std::move(sums);
    return true;
}

bool readTotals(QSqlQuery &query, int mode, PracticeSummary *summary)
{
    // Only finished planes: shot down or crashed, not one left in the air.
    query.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM games WHERE mode = ?), "
                                 "(SELECT COUNT(*) FROM planes JOIN games ON games.id = planes.game_id "
                                 "WHERE games.mode = ? AND (planes.answer_ms IS NOT NULL OR planes.crashed <> 0)), "
                                 "(SELECT COUNT(*) FROM games), "
                                 "(SELECT COUNT(*) FROM planes WHERE answer_ms IS NOT NULL OR crashed <> 0)"));
    // One bind for each of the two placeholders; the counts of all modes take none.
    query.addBindValue(mode);
    query.addBindValue(mode);
    if (!query.exec() || !query.next())
        return false;
    summary->games = query.value(0).toInt();
    summary->planes = query.value(1).toInt();
    summary->gamesOfAllModes = query.value(2).toInt();
    summary->planesOfAllModes = query.value(3).toInt();
    return true;
}

} // namespace

bool readSummary(const QSqlDatabase &database, int mode, const QDateTime &now, PracticeSummary *summary)
{
    // The mode is set before any reading, so it stands even when a reader fails.
    summary->mode = mode;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // One read transaction: every figure from the same moment of the file,
    // whatever another copy of the game writes meanwhile.
    query.exec(QStringLiteral("BEGIN"));
    // The readers run in order and stop at the first that fails, leaving the later figures as they
    // were.
    const bool ok = readRecentGames(query, mode, summary) && readDays(query, mode, now, summary)
        && readMostMissed(query, mode, summary) && readSlowest(database, mode, summary)
        && readTotals(query, mode, summary);
    // The transaction is closed whether or not the readers succeeded.
    query.exec(QStringLiteral("COMMIT"));
    return ok;
}

int latestMode(const QSqlDatabase &database)
{
    // The mode of the game started last; 0 when the record has no game or the query fails.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT mode FROM games ORDER BY started_at DESC, id DESC LIMIT 1")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

} // namespace pelorin
