// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace pelorin::PracticeSchema {

namespace {

// Step 1: games and their planes, a plane's wrong keys kept as a count.
const char *const gamesAndPlanes[] = {
    R"(CREATE TABLE games (
         id INTEGER PRIMARY KEY,
         mode INTEGER NOT NULL,
         started_at INTEGER NOT NULL,
         duration_ms INTEGER NOT NULL,
         score INTEGER NOT NULL,
         right_answers INTEGER NOT NULL,
         wrong_keys INTEGER NOT NULL,
         houses_lost INTEGER NOT NULL,
         ending TEXT NOT NULL))",
    R"(CREATE TABLE planes (
         id INTEGER PRIMARY KEY,
         game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         question TEXT NOT NULL,
         answer TEXT NOT NULL,
         launched_at INTEGER NOT NULL,
         answer_ms INTEGER,
         crashed INTEGER NOT NULL,
         wrong_keys INTEGER NOT NULL))",
    "CREATE INDEX games_by_mode ON games(mode, started_at)",
    "CREATE INDEX planes_by_game ON planes(game_id)",
};

// Step 2: every wrong key with what had been typed. The keys of planes
// recorded before only have their count: they become rows with nothing typed.
const char *const wrongKeyDetail[] = {
    R"(CREATE TABLE wrong_keys (
         plane_id INTEGER NOT NULL REFERENCES planes(id) ON DELETE CASCADE,
         number INTEGER NOT NULL,
         typed TEXT,
         after_ms INTEGER))",
    "CREATE INDEX wrong_keys_by_plane ON wrong_keys(plane_id)",
    R"(WITH RECURSIVE counter(n) AS (
         SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < (SELECT MAX(wrong_keys) FROM planes))
       INSERT INTO wrong_keys (plane_id, number)
         SELECT planes.id, counter.n FROM planes JOIN counter ON counter.n <= planes.wrong_keys)",
};

// Step 3: the name of each wrong key, as the window knew it. Keys recorded
// before have none, and keep what the rules had typed.
const char *const keyNames[] = {
    "ALTER TABLE wrong_keys ADD COLUMN key_name TEXT",
};

// Step 4: the players of a family, each game belonging to one. Games
// recorded before any player was added keep no player until the first one
// added takes them. The practice settings: the time within which a right
// answer counts as fluent, and the sets a practice round draws from (bit
// n - 2 for the mode n, 10以内加法 (2) to 20以内减法 (5)).
const char *const players[] = {
    R"(CREATE TABLE players (
         id INTEGER PRIMARY KEY,
         name TEXT NOT NULL UNIQUE,
         threshold_ms INTEGER NOT NULL DEFAULT 6000,
         sets INTEGER NOT NULL DEFAULT 15,
         created_at INTEGER NOT NULL))",
    "ALTER TABLE games ADD COLUMN player_id INTEGER REFERENCES players(id) ON DELETE CASCADE",
    "CREATE INDEX games_by_player ON games(player_id, started_at)",
};

// Step 5: ids made on the computer for games and planes, and the planes
// still to be sent to a classroom server. Older rows keep no id: they were
// never meant for a server.
const char *const classroomOutbox[] = {
    "ALTER TABLE games ADD COLUMN uuid TEXT",
    "ALTER TABLE planes ADD COLUMN uuid TEXT",
    R"(CREATE TABLE classroom_outbox (
         plane_id INTEGER PRIMARY KEY REFERENCES planes(id) ON DELETE CASCADE,
         player TEXT NOT NULL))",
};

template <std::size_t count>
QStringList statements(const char *const (&step)[count])
{
    QStringList list;
    for (const char *statement : step)
        list << QString::fromUtf8(statement);
    return list;
}

QStringList step(int version)
{
    switch (version) {
    case 1:
        return statements(gamesAndPlanes);
    case 2:
        return statements(wrongKeyDetail);
    case 3:
        return statements(keyNames);
    case 4:
        return statements(players);
    case 5:
        return statements(classroomOutbox);
    }
    return {};
}

} // namespace

bool migrate(QSqlDatabase &database, int from, int to, QString *error)
{
    if (from < 0 || to > currentVersion || from > to) {
        *error = QStringLiteral("no way from version %1 to %2").arg(from).arg(to);
        return false;
    }
    QSqlQuery query(database);
    for (int version = from + 1; version <= to; ++version) {
        for (const QString &statement : step(version)) {
            if (!query.exec(statement)) {
                *error = QStringLiteral("version %1: %2").arg(version).arg(query.lastError().text());
                return false;
            }
        }
    }
    // PRAGMA takes no bound values; the number is ours.
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(to))) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace pelorin::PracticeSchema
