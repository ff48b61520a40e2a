// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/FactRecord.h"
#include "learning/FactTry.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace pelorin {

// What a parent picks for a child's practice round.
struct PlayerPractice {
    // Within this an answer counts as fluent: 3000, 6000 or 12000.
    int thresholdMs = learning::defaultThresholdMs;
    // The sets a round draws from: bit n - 2 for the mode n, 10以内加法 (2)
    // to 20以内减法 (5). Never none.
    int sets = 0b1111;
    bool operator==(const PlayerPractice &) const = default;
};

// A child of the family, as the record keeps them.
struct PlayerRecord {
    qint64 id = 0;
    QString name;
    PlayerPractice practice;
    bool operator==(const PlayerRecord &) const = default;
};

// What goes from the record with a player.
struct PlayerShare {
    int games = 0;
    int planes = 0;
};

// One plane a player was asked, as a classroom's history merges the server's
// planes with those still waiting on this computer before learning from them.
struct PracticeTry {
    std::string question; // "7+8"
    learning::FactTry attempt;
};

// A player's practice as the round needs it: their settings and what their
// planes say of each sum, learned on the record's thread from every plane
// they were asked, in the order they flew, by their own threshold.
struct PracticeHistory {
    PlayerPractice practice;
    // Shared, so the history goes from thread to thread without a copy.
    std::shared_ptr<const learning::FactRecord> learned;
    // In a classroom, when the server could not be read and this computer's
    // own record stood in for it: the line that says why. Empty otherwise.
    QString classroomProblem;
};

// A child of the class, as the 玩家 menu lists them.
struct ClassChild {
    QString id; // the server's
    QString name;
};

} // namespace pelorin
