// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FadingModel.h"

#include <algorithm>
#include <cmath>

namespace pelorin::simulation {

// Each sum's gain scales growth by ability and size. For example, ability 0 and a sizeDifficulty
// of 1 give 3 × 1 × (1 − 0.3) = 2.1. Sums known at the start begin with S = 150 days, last met two
// days before time 0.
FadingModel::FadingModel(const PracticeFacts &facts, ChildMemory child)
    : sums_(static_cast<std::size_t>(facts.size()))
{
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        Sum &sum = sums_[static_cast<std::size_t>(fact)];
        sum.gain = growth * std::exp(perAbility * child.ability)
            * (1 - (1 - largestSumGrowth) * sizeDifficulty(facts[fact]));
        if (knownAtStart(facts[fact])) {
            sum.stability = knownDays;
            sum.last = -2 * daySeconds;
        }
    }
}

double FadingModel::recall(FactId fact, Seconds now) const
{
    const Sum &sum = sums_[static_cast<std::size_t>(fact)];
    // A sum never met or studied recalls 0, and attempt leaves it unchanged: only study brings it
    // in.
    if (sum.stability <= 0)
        return 0;
    return std::exp(-std::max(now - sum.last, 0.0) / daySeconds / sum.stability);
}

void FadingModel::attempt(FactId fact, Seconds now, bool recalled)
{
    Sum &sum = sums_[static_cast<std::size_t>(fact)];
    if (sum.stability <= 0)
        return;
    if (recalled) {
        // Recall is taken before last moves. With p = 0.5 and gain 3, S grows 2.5 times; just
        // after a meeting p ≈ 1 and S barely grows.
        sum.stability *= 1 + sum.gain * (1 - recall(fact, now));
        sum.last = now;
    } else {
        sum.stability *= lapseKeeps;
    }
}

void FadingModel::study(FactId fact, Seconds now, Study kind)
{
    Sum &sum = sums_[static_cast<std::size_t>(fact)];
    // Study never lowers a stability already above its floor.
    sum.stability = std::max(sum.stability, kind == Study::Full ? studiedDays : workedOutDays);
    sum.last = now;
}

} // namespace pelorin::simulation
