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

double GameRecord::rightShare() const
{
    const int finished = finishedPlanes();
    return finished == 0 ? 0.0 : static_cast<double>(rightAnswers) / finished;
}

qint64 medianOfSorted(const std::vector<qint64> &values)
{
    const std::size_t n = values.size();
    if (n == 0)
        return 0;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

// The condition on a game's player, bound after the mode; none for the family.
QString ofPlayer(const std::optional<qint64> &player)
{
    return player ? QStringLiteral(" AND games.player_id = ?") : QString();
}

void bindPlayer(QSqlQuery &query, const std::optional<qint64> &player)
{
    if (player)
        query.addBindValue(*player);
}

bool readRecentGames(QSqlQuery &query, int mode, const std::optional<qint64> &player, PracticeSummary *summary)
{
    query.prepare(QStringLiteral(
        "SELECT id, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending FROM games "
        "WHERE mode = ?%1 ORDER BY started_at DESC, id DESC LIMIT ?").arg(ofPlayer(player)));
    query.addBindValue(mode);
    bindPlayer(query, player);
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
    std::reverse(games.begin(), games.end());
    summary->recentGames = std::move(games);
    return true;
}

bool readDays(QSqlQuery &query, int mode, const std::optional<qint64> &player, const QDateTime &now,
              PracticeSummary *summary)
{
    const QDate today = now.toLocalTime().date();
    const QDate first = today.addDays(1 - PracticeSummary::dayCount);
    std::vector<PracticeDay> days;
    for (int i = 0; i < PracticeSummary::dayCount; ++i)
        days.push_back({first.addDays(i), 0});

    query.prepare(QStringLiteral("SELECT started_at, duration_ms FROM games WHERE mode = ?%1 AND started_at >= ?")
                      .arg(ofPlayer(player)));
    query.addBindValue(mode);
    bindPlayer(query, player);
    query.addBindValue(first.startOfDay().toMSecsSinceEpoch());
    if (!query.exec())
        return false;
    while (query.next()) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()).date();
        const qint64 index = first.daysTo(date);
        if (index >= 0 && index < PracticeSummary::dayCount)
            days[static_cast<std::size_t>(index)].practiceMs += query.value(1).toLongLong();
    }
    summary->days = std::move(days);
    return true;
}

bool readMostMissed(QSqlQuery &query, int mode, const std::optional<qint64> &player, PracticeSummary *summary)
{
    query.prepare(QStringLiteral(
        "SELECT planes.question, SUM(planes.wrong_keys) + SUM(planes.crashed) AS misses, COUNT(*) AS asked "
        "FROM planes JOIN games ON games.id = planes.game_id WHERE games.mode = ?%1 "
        "GROUP BY planes.question HAVING misses > 0 ORDER BY misses DESC, asked ASC, planes.question LIMIT ?")
                      .arg(ofPlayer(player)));
    query.addBindValue(mode);
    bindPlayer(query, player);
    query.addBindValue(PracticeSummary::hardestCount);
    if (!query.exec())
        return false;
    summary->mostMissed.clear();
    while (query.next())
        summary->mostMissed.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return true;
}

bool readSlowest(const QSqlDatabase &database, int mode, const std::optional<qint64> &player, PracticeSummary *summary)
{
    // SQLite has no median: the times come sorted, a sum at a time. They
    // are a good part of a large record, so they come through SQLite's own
    // calls rather than a QVariant for each.
    const QByteArray sql = "SELECT planes.question, planes.answer_ms FROM planes JOIN games ON games.id = planes.game_id "
                           "WHERE games.mode = ?1" + QByteArray(player ? " AND games.player_id = ?2" : "")
        + " AND planes.answer_ms IS NOT NULL ORDER BY planes.question, planes.answer_ms";
    const SqliteStatement times(sqliteConnection(database), sql.constData());
    if (!times.prepared())
        return false;
    sqlite3_bind_int(times.get(), 1, mode);
    if (player)
        sqlite3_bind_int64(times.get(), 2, *player);
    std::vector<SlowSum> sums;
    QByteArray question;
    std::vector<qint64> answers;
    auto finish = [&] {
        if (!answers.empty())
            sums.push_back({QString::fromUtf8(question), medianOfSorted(answers), static_cast<int>(answers.size())});
        answers.clear();
    };
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(times.get())) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(times.get(), 0));
        const QByteArrayView next(text ? text : "", sqlite3_column_bytes(times.get(), 0));
        if (next != question) {
            finish();
            question = next.toByteArray();
        }
        answers.push_back(sqlite3_column_int64(times.get(), 1));
    }
    if (stepped != SQLITE_DONE)
        return false;
    finish();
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

bool readTotals(QSqlQuery &query, int mode, const std::optional<qint64> &player, PracticeSummary *summary)
{
    // Only finished planes: shot down or crashed, not one left in the air.
    query.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM games WHERE mode = ?%1), "
                                 "(SELECT COUNT(*) FROM planes JOIN games ON games.id = planes.game_id "
                                 "WHERE games.mode = ?%1 AND (planes.answer_ms IS NOT NULL OR planes.crashed <> 0)), "
                                 "(SELECT COUNT(*) FROM games), "
                                 "(SELECT COUNT(*) FROM planes WHERE answer_ms IS NOT NULL OR crashed <> 0)")
                      .arg(ofPlayer(player)));
    query.addBindValue(mode);
    bindPlayer(query, player);
    query.addBindValue(mode);
    bindPlayer(query, player);
    if (!query.exec() || !query.next())
        return false;
    summary->games = query.value(0).toInt();
    summary->planes = query.value(1).toInt();
    summary->gamesOfAllModes = query.value(2).toInt();
    summary->planesOfAllModes = query.value(3).toInt();
    return true;
}

} // namespace

bool readSummary(const QSqlDatabase &database, int mode, const QDateTime &now, PracticeSummary *summary,
                 const SummaryFilter &filter)
{
    summary->mode = mode;
    const std::optional<qint64> &player = filter.player;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // One read transaction: every figure from the same moment of the file,
    // whatever another copy of the game writes meanwhile.
    query.exec(QStringLiteral("BEGIN"));
    const bool ok = (!(filter.parts & recentPart) || readRecentGames(query, mode, player, summary))
        && (!(filter.parts & daysPart) || readDays(query, mode, player, now, summary))
        && (!(filter.parts & hardestPart)
            || (readMostMissed(query, mode, player, summary) && readSlowest(database, mode, player, summary)))
        && readTotals(query, mode, player, summary);
    query.exec(QStringLiteral("COMMIT"));
    return ok;
}

int latestMode(const QSqlDatabase &database, std::optional<qint64> player)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT mode FROM games WHERE 1%1 ORDER BY started_at DESC, id DESC LIMIT 1")
                      .arg(ofPlayer(player)));
    bindPlayer(query, player);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

} // namespace pelorin
