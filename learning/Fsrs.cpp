// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace pelorin::learning::fsrs {

namespace {

constexpr double smallestStability = 0.001;

double factor(const Parameters &p)
{
    return std::pow(0.9, -1.0 / p.w[20]) - 1.0;
}

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

double initialDifficulty(Grade grade, const Parameters &p)
{
    return p.w[4] - std::exp(p.w[5] * (static_cast<int>(grade) - 1)) + 1;
}

double nextDifficulty(double d, Grade grade, const Parameters &p)
{
    const double delta = -p.w[6] * (static_cast<int>(grade) - 3);
    // Linear damping: a hard item's difficulty moves less the nearer it is to 10.
    const double damped = d + delta * (10 - d) / 9;
    // Mean reversion towards the difficulty of an item first answered Easy.
    return clampDifficulty(p.w[7] * initialDifficulty(Grade::Easy, p) + (1 - p.w[7]) * damped);
}

double recalledStability(const MemoryState &s, double r, Grade grade, const Parameters &p)
{
    const double hard = grade == Grade::Hard ? p.w[15] : 1.0;
    const double easy = grade == Grade::Easy ? p.w[16] : 1.0;
    return s.stability * (1 + std::exp(p.w[8]) * (11 - s.difficulty) * std::pow(s.stability, -p.w[9])
                                  * (std::exp(p.w[10] * (1 - r)) - 1) * hard * easy);
}

double forgottenStability(const MemoryState &s, double r, const Parameters &p)
{
    const double longTerm = p.w[11] * std::pow(s.difficulty, -p.w[12]) * (std::pow(s.stability + 1, p.w[13]) - 1)
        * std::exp(p.w[14] * (1 - r));
    // Never more than the short-term rule would leave after a lapse.
    const double shortTerm = s.stability / std::exp(p.w[17] * p.w[18]);
    return std::min(longTerm, shortTerm);
}

double sameDayStability(const MemoryState &s, Grade grade, const Parameters &p)
{
    double growth = std::exp(p.w[17] * (static_cast<int>(grade) - 3 + p.w[18])) * std::pow(s.stability, -p.w[19]);
    if (grade >= Grade::Good)
        growth = std::max(growth, 1.0);
    return s.stability * growth;
}

} // namespace

double retrievability(double days, double stability, const Parameters &p)
{
    if (stability <= 0)
        return 0;
    return std::pow(1 + factor(p) * std::max(days, 0.0) / stability, -p.w[20]);
}

double intervalDays(double stability, double retention, const Parameters &p)
{
    return stability / factor(p) * (std::pow(retention, -1.0 / p.w[20]) - 1);
}

MemoryState firstReview(Grade grade, const Parameters &p)
{
    return {std::max(p.w[static_cast<int>(grade) - 1], smallestStability), clampDifficulty(initialDifficulty(grade, p))};
}

MemoryState review(const MemoryState &state, double days, Grade grade, const Parameters &p)
{
    MemoryState next;
    if (days < 1) {
        next.stability = sameDayStability(state, grade, p);
    } else {
        const double r = retrievability(days, state.stability, p);
        next.stability = grade == Grade::Again ? forgottenStability(state, r, p) : recalledStability(state, r, grade, p);
    }
    next.stability = std::max(next.stability, smallestStability);
    next.difficulty = nextDifficulty(state.difficulty, grade, p);
    return next;
}

} // namespace pelorin::learning::fsrs
