// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/FactRecord.h"
#include "learning/FactTry.h"
#include "learning/PracticeFacts.h"
#include "game/RandomSource.h"

#include <functional>

namespace pelorin::simulation {

// Everything the simulation asks of the game's own planner goes through
// here, so that a change of learning/'s interface is a change of this file
// alone: the round of a day, the time a plane gives, and which sums the game
// calls learned.
class GameRoundAdapter {
public:
    explicit GameRoundAdapter(const learning::PracticeFacts &facts);

    // How a plane went, given its sum and the round's flight interval.
    using FlyPlane = std::function<learning::FactTry(learning::FactId fact, int flightIntervalMs)>;
    struct DayPlayed {
        int planes = 0;
        int flightIntervalMs = 0;
    };
    // Plays the day's practice round to its end.
    DayPlayed playRound(learning::Day day, RandomSource &random, const FlyPlane &fly);

    // The game's own judgement that the child has learned the sum, on `today`.
    bool callsLearned(learning::FactId fact, learning::Day today) const;

private:
    learning::FactRecord record_;
};

// The columns a plane may aim at, and the time until a plane aimed at one
// crashes at the given flight interval.
inline constexpr int columns = 12;
int crashAfterMs(int column, int flightIntervalMs);

} // namespace pelorin::simulation
