// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PlayerRecords.h"

#include <QString>

#include <vector>

namespace pelorin {

enum class PlayerNameProblem { None, Empty, TooLong, Taken };

// Up to this many characters (not bytes, not UTF-16 units): "小明" is two.
inline constexpr int longestPlayerName = 20;

// The name as it is kept: without the spaces around it.
QString playerName(const QString &typed);
// Whether `typed` can name a player among `players`; `self` is the player
// being renamed (0 for a new one). A name differing from another only in
// upper and lower case is taken: the children could not tell them apart.
PlayerNameProblem checkPlayerName(const QString &typed, const std::vector<PlayerRecord> &players, qint64 self = 0);
// What the name dialog says of the problem; empty for None.
QString describePlayerNameProblem(PlayerNameProblem problem);

} // namespace pelorin
