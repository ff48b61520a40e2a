// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HalfLifeModel.h"

#include <algorithm>
#include <cmath>

namespace pelorin::simulation {

// The shift is fixed for the whole run: an average child (ability 0) on a sum whose sizeDifficulty
// is 1 gets -1, which halves the half-life. A sum known at the start begins as met two days before
// day 0 with 8 right days. For 2+2 (shift about -0.125) the exponent is -6.03 + 4.32 * 3 - 0.125 ≈
// 6.8, so h ≈ 112 days, and at 17:00 on day 0, 2.7 days later, recall is about 0.98.
HalfLifeModel::HalfLifeModel(const PracticeFacts &facts, ChildMemory child)
    : sums_(static_cast<std::size_t>(facts.size()))
{
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        Sum &sum = sums_[static_cast<std::size_t>(fact)];
        sum.shift = perSize * sizeDifficulty(facts[fact]) + perAbility * child.ability;
        if (knownAtStart(facts[fact])) {
            sum.right = knownRightDays;
            sum.met = true;
            sum.lastMet = -2 * daySeconds;
        }
    }
}

double HalfLifeModel::halfLifeDays(FactId fact) const
{
    const Sum &sum = sums_[static_cast<std::size_t>(fact)];
    const double exponent =
        bias + perRight * std::sqrt(1.0 + sum.right) + perWrong * std::sqrt(1.0 + sum.wrong) + sum.shift;
    return std::clamp(std::exp2(exponent), shortestDays, longestDays);
}

double HalfLifeModel::recall(FactId fact, Seconds now) const
{
    const Sum &sum = sums_[static_cast<std::size_t>(fact)];
    if (!sum.met)
        return 0;
    // The max keeps a time earlier than the last meeting from giving a recall above 1.
    const double elapsedDays = std::max(now - sum.lastMet, 0.0) / daySeconds;
    return std::exp2(-elapsedDays / halfLifeDays(fact));
}

void HalfLifeModel::attempt(FactId fact, Seconds now, bool recalled)
{
    Sum &sum = sums_[static_cast<std::size_t>(fact)];
    // Only the first try of each calendar day counts as right or wrong. Later tries that day only
    // move lastMet. The initial lastCountedDay of -1,000,000 makes sure the first try always
    // counts.
    const int day = static_cast<int>(std::floor(now / daySeconds));
    if (day != sum.lastCountedDay) {
        (recalled ? sum.right : sum.wrong) += 1;
        sum.lastCountedDay = day;
    }
    sum.met = true;
    sum.lastMet = now;
}

void HalfLifeModel::study(FactId fact, Seconds now, Study)
{
    // Seeing the answer resets the clock but, as in their model, only the
    // day's retrieval counts.
    Sum &sum = sums_[static_cast<std::size_t>(fact)];
    sum.met = true;
    sum.lastMet = now;
}

} // namespace pelorin::simulation
