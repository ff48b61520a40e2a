// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRoundAdapter.h"

#include "learning/Pace.h"
#include "learning/PracticeRound.h"

namespace pelorin::simulation {

using namespace learning;

GameRoundAdapter::GameRoundAdapter(const PracticeFacts &facts) : record_(facts) {}

// Builds a new round over every practice set for the day on the shared record, then hands each sum
// it offers to the caller's callback and reports the outcome back with planeFinished, until
// nextFact returns nothing. The interval stored in the result is the one read before the first
// plane, while each plane is flown with the interval current at its launch.
GameRoundAdapter::DayPlayed GameRoundAdapter::playRound(Day day, RandomSource &random, const FlyPlane &fly)
{
    PracticeRound round(record_, PracticeSets::all(), day, random);
    DayPlayed played;
    played.flightIntervalMs = round.flightIntervalMs();
    while (const auto fact = round.nextFact()) {
        round.planeFinished(fly(*fact, round.flightIntervalMs()));
        ++played.planes;
    }
    return played;
}

bool GameRoundAdapter::callsLearned(FactId fact, Day today) const
{
    return record_.learned(fact, today);
}

// The crash time is the column's tick count from ticksToCrash multiplied by the round's flight
// interval in milliseconds.
int crashAfterMs(int column, int flightIntervalMs)
{
    return ticksToCrash(column) * flightIntervalMs;
}

} // namespace pelorin::simulation
