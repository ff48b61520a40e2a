// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticePlayers.h"

#include "learning/PracticeFacts.h"

#include "SqliteConnection.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <string_view>

namespace pelorin::PracticePlayers {

namespace {

bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// Runs `steps` in one transaction, rolled back if any fails.
template <typename Steps>
bool inTransaction(QSqlDatabase &database, Steps steps)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (steps(query) && query.exec(QStringLiteral("COMMIT")))
        return true;
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// The local day of each moment, for planes read in the order they flew:
// the day's bounds are worked out again only when a plane leaves them.
class LocalDays {
public:
    learning::Day dayOf(qint64 ms)
    {
        if (ms < start_ || ms >= end_) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(ms).date();
            day_ = static_cast<learning::Day>(QDate(1970, 1, 1).daysTo(date));
            start_ = date.startOfDay().toMSecsSinceEpoch();
            end_ = date.addDays(1).startOfDay().toMSecsSinceEpoch();
        }
        return day_;
    }

private:
    qint64 start_ = 0;
    qint64 end_ = 0;
    learning::Day day_ = 0;
};

} // namespace

bool readPlayers(const QSqlDatabase &database, std::vector<PlayerRecord> *players)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, threshold_ms, sets FROM players ORDER BY id")))
        return false;
    players->clear();
    while (query.next())
        players->push_back({query.value(0).toLongLong(), query.value(1).toString(),
                            {query.value(2).toInt(), query.value(3).toInt()}});
    return true;
}

bool addPlayer(QSqlDatabase &database, const QString &name, qint64 createdAt, qint64 *id)
{
    return inTransaction(database, [&](QSqlQuery &query) {
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM players")) || !query.next())
            return false;
        const bool first = query.value(0).toInt() == 0;
        if (!run(query, QStringLiteral("INSERT INTO players (name, created_at) VALUES (?, ?)"), {name, createdAt}))
            return false;
        *id = query.lastInsertId().toLongLong();
        return !first || run(query, QStringLiteral("UPDATE games SET player_id = ? WHERE player_id IS NULL"), {*id});
    });
}

bool renamePlayer(QSqlDatabase &database, qint64 id, const QString &name)
{
    QSqlQuery query(database);
    return run(query, QStringLiteral("UPDATE players SET name = ? WHERE id = ?"), {name, id})
        && query.numRowsAffected() == 1;
}

bool setPractice(QSqlDatabase &database, qint64 id, const PlayerPractice &practice)
{
    QSqlQuery query(database);
    return run(query, QStringLiteral("UPDATE players SET threshold_ms = ?, sets = ? WHERE id = ?"),
               {practice.thresholdMs, practice.sets, id})
        && query.numRowsAffected() == 1;
}

bool readShare(const QSqlDatabase &database, qint64 id, PlayerShare *share)
{
    QSqlQuery query(database);
    if (!run(query,
             QStringLiteral("SELECT COUNT(DISTINCT games.id), COUNT(planes.id) FROM games "
                            "LEFT JOIN planes ON planes.game_id = games.id WHERE games.player_id = ?"),
             {id})
        || !query.next())
        return false;
    share->games = query.value(0).toInt();
    share->planes = query.value(1).toInt();
    return true;
}

bool removePlayer(QSqlDatabase &database, qint64 id)
{
    // The foreign keys' cascade would take the planes and wrong keys; the
    // statements name them all the same, for a connection without it.
    return inTransaction(database, [&](QSqlQuery &query) {
        return run(query,
                   QStringLiteral("DELETE FROM classroom_outbox WHERE plane_id IN (SELECT planes.id FROM planes "
                                  "JOIN games ON games.id = planes.game_id WHERE games.player_id = ?)"),
                   {id})
            && run(query,
                   QStringLiteral("DELETE FROM wrong_keys WHERE plane_id IN (SELECT planes.id FROM planes "
                                  "JOIN games ON games.id = planes.game_id WHERE games.player_id = ?)"),
                   {id})
            && run(query,
                   QStringLiteral("DELETE FROM planes WHERE game_id IN (SELECT id FROM games WHERE player_id = ?)"),
                   {id})
            && run(query, QStringLiteral("DELETE FROM games WHERE player_id = ?"), {id})
            && run(query, QStringLiteral("DELETE FROM players WHERE id = ?"), {id}) && query.numRowsAffected() == 1;
    });
}

bool readHistory(const QSqlDatabase &database, qint64 id, PracticeHistory *history)
{
    history->practice = {};
    history->learned.reset();
    if (id != 0) {
        QSqlQuery query(database);
        if (!run(query, QStringLiteral("SELECT threshold_ms, sets FROM players WHERE id = ?"), {id}) || !query.next())
            return false;
        history->practice = {query.value(0).toInt(), query.value(1).toInt()};
    }
    auto learned = std::make_shared<learning::FactRecord>(learning::PracticeFacts::game(), history->practice.thresholdMs);

    // A round may start over a million planes: they are read with SQLite's
    // own calls, no QVariant for each value, and learned from here as they
    // come, so the game's thread gets only the summaries. The games in the
    // order they began (the players' index), each game's planes in the
    // order they flew (the planes' index by game): no sort of the planes.
    sqlite3 *connection = sqliteConnection(database);
    const SqliteStatement games(connection,
                                id != 0 ? "SELECT id FROM games WHERE player_id = ?1 AND mode <> 1 "
                                          "ORDER BY started_at, id"
                                        : "SELECT id FROM games WHERE player_id IS NULL AND mode <> 1 "
                                          "ORDER BY started_at, id");
    // A game's planes lie together in the table: they are read along it
    // between the game's first and last plane (found in the index), not
    // one index look-up each, which costs twice as much.
    const SqliteStatement planes(connection,
                                 "SELECT question, launched_at, wrong_keys, answer_ms, crashed FROM planes "
                                 "WHERE id BETWEEN (SELECT MIN(id) FROM planes WHERE game_id = ?1) "
                                 "AND (SELECT MAX(id) FROM planes WHERE game_id = ?1) AND +game_id = ?1 ORDER BY id");
    if (!games.prepared() || !planes.prepared())
        return false;
    if (id != 0)
        sqlite3_bind_int64(games.get(), 1, id);
    sqlite3_stmt *const plane = planes.get();
    const learning::PracticeFacts &catalogue = learned->facts();
    LocalDays days;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(games.get())) == SQLITE_ROW) {
        sqlite3_reset(plane);
        sqlite3_bind_int64(plane, 1, sqlite3_column_int64(games.get(), 0));
        int planeStepped = SQLITE_ROW;
        while ((planeStepped = sqlite3_step(plane)) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(plane, 0));
            const auto fact = catalogue.find(
                std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(plane, 0))));
            if (!fact)
                continue; // a sum of none of the four sets
            learning::FactTry attempt;
            attempt.launchedAtMs = sqlite3_column_int64(plane, 1);
            attempt.day = days.dayOf(attempt.launchedAtMs);
            attempt.wrongKeys = sqlite3_column_int(plane, 2);
            if (sqlite3_column_type(plane, 3) != SQLITE_NULL)
                attempt.answerMs = sqlite3_column_int(plane, 3);
            attempt.crashed = sqlite3_column_int(plane, 4) != 0;
            learned->addTry(*fact, attempt);
        }
        if (planeStepped != SQLITE_DONE)
            return false;
    }
    if (stepped != SQLITE_DONE)
        return false;
    history->learned = std::move(learned);
    return true;
}

} // namespace pelorin::PracticePlayers
