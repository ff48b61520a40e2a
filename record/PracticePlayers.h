// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PlayerRecords.h"

#include <QSqlDatabase>

#include <vector>

// The players' rows in the record file. Each returns false, writing
// nothing, when the file refuses; names are checked by the caller, and the
// file's UNIQUE refuses a taken name all the same.
namespace pelorin::PracticePlayers {

bool readPlayers(const QSqlDatabase &database, std::vector<PlayerRecord> *players);
// One transaction: the new player, and, for the first one, every game
// recorded before players existed.
bool addPlayer(QSqlDatabase &database, const QString &name, qint64 createdAt, qint64 *id);
bool renamePlayer(QSqlDatabase &database, qint64 id, const QString &name);
bool setPractice(QSqlDatabase &database, qint64 id, const PlayerPractice &practice);
bool readShare(const QSqlDatabase &database, qint64 id, PlayerShare *share);
// One transaction: the player with all their games, planes and wrong keys.
bool removePlayer(QSqlDatabase &database, qint64 id);

// The player's settings, and what the planes of their games say of each sum,
// learned from them in the order they flew by the player's threshold; player 0
// reads the games of nobody's, with the default settings. The
// demonstration's planes are the game's, not the child's: left out.
bool readHistory(const QSqlDatabase &database, qint64 id, PracticeHistory *history);

} // namespace pelorin::PracticePlayers
