// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"
#include "SimulatedChild.h"

#include "learning/FactTry.h"

#include "ScriptedRandom.h"

#include <memory>
#include <vector>

namespace pelorin::simulation {

// The calendar day of the simulation's day 0 (2026-01-01), for the tries the
// game's record keeps; every sitting starts at the same time of day.
inline constexpr learning::Day firstDay = 20'454;
inline constexpr Seconds sittingStart = 17 * 3600;

// What one child did under one schedule.
struct Tally {
    int planes = 0;
    double childSeconds = 0; // answering, the panel and typing the shown answer, reading a card
    std::vector<bool> met;   // per sum
    int misses = 0;
    int crashes = 0;
    int crashesRecalled = 0; // crashes on a sum the child did recall, too slowly
    int planesOnKnownAtStart = 0;
    int sumsMet() const;
};

// One child practising under one schedule: the child's memory (a learner
// model), the child at the keys, and the random streams, seeded from the
// child alone so that every schedule meets the same child with the same
// draws (common random numbers).
class Practice {
public:
    Practice(ModelKind model, const PracticeFacts &facts, std::uint64_t childSeed);

    void startSitting(int day) { clock_ = day * daySeconds + sittingStart; }
    Seconds clock() const { return clock_; }

    // A plane carrying the sum at the round's flight interval, aimed at a
    // random column. A plane answered too late crashes; after any miss the
    // child sees the answer and types it once. Advances the clock by the
    // child's time.
    learning::FactTry fly(FactId fact, int flightIntervalMs);
    // A flashcard: no deadline; after a failed card the child reads its answer.
    Answer card(FactId fact);

    // The draws a schedule makes of its own (the game round's, the random picks).
    RandomSource &scheduleRandom() { return scheduleRandom_; }
    const LearnerModel &model() const { return *model_; }
    const SimulatedChild &child() const { return child_; }
    const Tally &tally() const { return tally_; }

private:
    void count(FactId fact, double seconds);

    const PracticeFacts &facts_;
    std::unique_ptr<LearnerModel> model_;
    SimulatedChild child_;
    fakes::SeededRandom columnRandom_;
    fakes::SeededRandom scheduleRandom_;
    Seconds clock_ = 0;
    Tally tally_;
};

} // namespace pelorin::simulation
