// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace pelorin {

// A child of the family, with the practice settings a parent picked.
struct PlayerRecord {
    qint64 id = 0;
    QString name;
    int thresholdMs = 6000;
    // The sets a practice round draws from: bit n - 1 for the mode n of
    // 10以内加法 (2) to 20以内减法 (5), as the learning core counts them.
    int sets = 15;
    bool operator==(const PlayerRecord &) const = default;
};

// What goes from the record with a player.
struct PlayerShare {
    int games = 0;
    int planes = 0;
};

enum class PlayerNameProblem { None, Empty, TooLong, Taken };

// Up to this many characters (not bytes, not UTF-16 units): "小明" is two.
inline constexpr int longestPlayerName = 20;

// The name as it is kept: without the spaces around it.
QString playerName(const QString &typed);
// Whether `typed` can name a player among `players`; `self` is the player
// being renamed (0 for a new one).
PlayerNameProblem checkPlayerName(const QString &typed, const std::vector<PlayerRecord> &players, qint64 self = 0);

// The players' rows. Each returns false, writing nothing, when the file
// refuses; the name is checked by the caller, and the file's UNIQUE refuses a
// name taken all the same.
bool readPlayers(const QSqlDatabase &database, std::vector<PlayerRecord> *players);
// One transaction: the new player, and, for the first one, every game
// recorded before players existed.
bool addPlayer(QSqlDatabase &database, const QString &name, qint64 createdAt, qint64 *id);
bool renamePlayer(QSqlDatabase &database, qint64 id, const QString &name);
bool setPlayerPractice(QSqlDatabase &database, qint64 id, int thresholdMs, int sets);
bool readPlayerShare(const QSqlDatabase &database, qint64 id, PlayerShare *share);
// One transaction: the player with all their games and planes.
bool removePlayer(QSqlDatabase &database, qint64 id);

} // namespace pelorin
