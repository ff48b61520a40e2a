// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomRound.h"

#include <algorithm>

namespace pelorin::learning {

// The pool is the catalogue's facts in the chosen sets, fixed for the round.
RandomRound::RandomRound(const PracticeFacts &facts, PracticeSets sets, RandomSource &random, int planes)
    : facts_(facts)
    , pool_(facts.inSets(sets))
    , random_(random)
    , planes_(planes)
{
}

std::optional<Problem> RandomRound::nextProblem()
{
    // Ends after planes draws, or at once if the sets hold no facts.
    if (launched_ >= planes_ || pool_.empty())
        return std::nullopt;
    ++launched_;
    // The random fraction is scaled to an index: with 8 facts, 0.99 gives 7; the min below keeps a
    // draw of 1.0 at index 7.
    const auto pick = static_cast<std::size_t>(random_.next() * static_cast<double>(pool_.size()));
    const Fact &sum = facts_[pool_[std::min(pick, pool_.size() - 1)]];
    return Problem{sum.question, sum.answer};
}

} // namespace pelorin::learning
