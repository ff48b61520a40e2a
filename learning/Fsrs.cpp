// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace pelorin::learning::fsrs {

namespace {

constexpr double smallestStability = 0.001;

// What the formulas use again and again, worked out once for a parameter
// set: a record of a million tries pays for them once, not per try.
struct Constants {
    std::array<double, 21> w{};
    double factor = 0;            // of the forgetting curve
    double growth = 0;            // e^w8
    double easyDifficulty = 0;    // the first difficulty of an Easy
    std::array<double, 5> sameDay{}; // e^(w17 (G - 3 + w18)) by grade
};

Constants derive(const Parameters &p)
{
    Constants derived;
    derived.w = p.w;
    derived.factor = std::pow(0.9, -1.0 / p.w[20]) - 1.0;
    derived.growth = std::exp(p.w[8]);
    derived.easyDifficulty = p.w[4] - std::exp(p.w[5] * 3) + 1;
    for (int grade = 1; grade <= 4; ++grade)
        derived.sameDay[static_cast<std::size_t>(grade)] = std::exp(p.w[17] * (grade - 3 + p.w[18]));
    return derived;
}

const Constants &constantsOf(const Parameters &p)
{
    static const Constants defaults = derive(Parameters::defaults());
    if (&p == &Parameters::defaults())
        return defaults;
    // Other parameter sets (a child's own fit, the tests) may change between
    // calls: they are worked out each time.
    thread_local Constants other;
    other = derive(p);
    return other;
}

double factor(const Parameters &p)
{
    return constantsOf(p).factor;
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
    return clampDifficulty(p.w[7] * constantsOf(p).easyDifficulty + (1 - p.w[7]) * damped);
}

double recalledStability(const MemoryState &s, double r, Grade grade, const Parameters &p)
{
    const double hard = grade == Grade::Hard ? p.w[15] : 1.0;
    const double easy = grade == Grade::Easy ? p.w[16] : 1.0;
    return s.stability * (1 + constantsOf(p).growth * (11 - s.difficulty) * std::pow(s.stability, -p.w[9])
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
    double growth = constantsOf(p).sameDay[static_cast<std::size_t>(grade)] * std::pow(s.stability, -p.w[19]);
    if (grade >= Grade::Good)
        growth = std::max(growth, 1.0);
    return s.stability * growth;
}

} // namespace

const Parameters &Parameters::defaults()
{
    static const Parameters parameters;
    return parameters;
}

double retrievability(double days, double stability, const Parameters &p)
{
    if (stability <= 0)
        return 0;
    return std::pow(1 + factor(p) * std::max(days, 0.0) / stability, -p.w[20]);
}

double intervalDays(double stability, double retention, const Parameters &p)
{
    // Asked again and again for the same retention.
    thread_local double keptRetention = -1;
    thread_local double keptDecay = 0;
    thread_local double keptPower = 0;
    if (retention != keptRetention || p.w[20] != keptDecay) {
        keptRetention = retention;
        keptDecay = p.w[20];
        keptPower = std::pow(retention, -1.0 / p.w[20]) - 1;
    }
    return stability / factor(p) * keptPower;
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
