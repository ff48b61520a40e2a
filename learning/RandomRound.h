// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeFacts.h"
#include "game/ProblemSource.h"
#include "game/RandomSource.h"

#include <optional>
#include <vector>

namespace pelorin::learning {

// A practice round with no record to plan it from: each plane's sum drawn at
// random from the sets, for a round of the usual size, at the game's slowest
// pace (Pace::slowestIntervalMs).
class RandomRound : public ProblemSource {
public:
    RandomRound(const PracticeFacts &facts, PracticeSets sets, RandomSource &random, int planes);

    std::optional<Problem> nextProblem() override;
    int planesLaunched() const { return launched_; }

private:
    const PracticeFacts &facts_;
    std::vector<FactId> pool_;
    RandomSource &random_;
    int planes_;
    int launched_ = 0;
};

} // namespace pelorin::learning
