// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticePlayers.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace pelorin {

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

} // namespace

QString playerName(const QString &typed)
{
    return typed.trimmed();
}

PlayerNameProblem checkPlayerName(const QString &typed, const std::vector<PlayerRecord> &players, qint64 self)
{
    const QString name = playerName(typed);
    if (name.isEmpty())
        return PlayerNameProblem::Empty;
    if (name.toUcs4().size() > longestPlayerName)
        return PlayerNameProblem::TooLong;
    const bool taken = std::ranges::any_of(
        players, [&](const PlayerRecord &player) { return player.id != self && player.name == name; });
    return taken ? PlayerNameProblem::Taken : PlayerNameProblem::None;
}

bool readPlayers(const QSqlDatabase &database, std::vector<PlayerRecord> *players)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, threshold_ms, sets FROM players ORDER BY id")))
        return false;
    players->clear();
    while (query.next())
        players->push_back({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toInt(),
                            query.value(3).toInt()});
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

bool setPlayerPractice(QSqlDatabase &database, qint64 id, int thresholdMs, int sets)
{
    QSqlQuery query(database);
    return run(query, QStringLiteral("UPDATE players SET threshold_ms = ?, sets = ? WHERE id = ?"),
               {thresholdMs, sets, id})
        && query.numRowsAffected() == 1;
}

bool readPlayerShare(const QSqlDatabase &database, qint64 id, PlayerShare *share)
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
    // The games' planes and wrong keys go by the foreign keys' cascade; the
    // statements name them all the same, for a connection without them.
    return inTransaction(database, [&](QSqlQuery &query) {
        return run(query,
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

} // namespace pelorin
