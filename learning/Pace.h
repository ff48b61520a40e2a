// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameRules.h"

#include <optional>

namespace pelorin::learning {

// The flight tick on which a plane aimed at `column` crashes, counted from
// its launch: it crosses 5 ticks a column, dropping 3 pixels a tick, then
// falls 10 pixels a tick to the ground at 320 and crashes on the tick after.
constexpr int ticksToCrash(int column)
{
    constexpr int groundY = 320;
    const int crossingTicks = 5 * column;
    const int heightLeft = groundY - 3 * crossingTicks;
    return crossingTicks + (heightLeft + 9) / 10 + 1;
}

// The practice round's pace, as the flight timer's interval. The nearest
// house gives the fewest ticks, so that is the plane the child must have
// time for.
struct Pace {
    // The game's own starting speed: 16.5 s before a plane crashes on the first house.
    static constexpr int slowestIntervalMs = GameRules::startInterval;
    // 3.3 s for the first house: never less than reading a sum and typing
    // two digits takes a quick child.
    static constexpr int fastestIntervalMs = 100;
    // The time a plane gives, as a share of the time the child takes over
    // the sums they know (FactRecord::knownAnswerMs, a 90th percentile): a
    // plane never outruns a sum the child knows, so a crash says the sum was
    // not known, never only that the child was a little slow that time.
    static constexpr double timeGiven = 1.0;

    // The flight interval that gives the child timeGiven x their time for a
    // known sum before a plane reaches the nearest house; the slowest while
    // there is no such time yet.
    static int flightIntervalMs(std::optional<int> knownAnswerMs);
    // The time before a plane for the nearest house crashes, at that interval.
    static int timeToAnswerMs(int flightIntervalMs) { return flightIntervalMs * ticksToCrash(0); }
};

} // namespace pelorin::learning
