// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimulatedChild.h"

#include <cmath>
#include <numbers>

namespace pelorin::simulation {

namespace {

// Draws a simulated child's traits and answers. fromSeed turns a seed into a lognormal speed
// factor and a normally distributed memory ability. answer compares a draw with the model's recall
// probability to pick recalled, wrong or counted, each with a time scaled by the child's speed.
// recalledWithinShare gives the chance that a lognormal recall time falls under a threshold.
double normalFrom(double u1, double u2)
{
    // Box-Muller; u1 in (0, 1].
    return std::sqrt(-2 * std::log(1 - u1)) * std::cos(2 * std::numbers::pi * u2);
}

} // namespace

ChildTraits ChildTraits::fromSeed(std::uint64_t seed)
{
    fakes::SeededRandom random(seed * 0x9E37'79B9ull + 17);
    ChildTraits traits;
    const double a = random.next(), b = random.next(), c = random.next(), d = random.next();
    traits.speed = std::exp(child::speedSpread * normalFrom(a, b));
    traits.memory.ability = normalFrom(c, d);
    return traits;
}

double SimulatedChild::normal()
{
    // The first draw is taken in its own statement, since the order in which two call arguments
    // are evaluated is unspecified.
    const double a = random_.next();
    return normalFrom(a, random_.next());
}

Answer SimulatedChild::answer(FactId fact, Seconds now, const LearnerModel &memory)
{
    // All six draws, two of them inside normal, come before any branch, so each answer takes the
    // same count.
    const double recallDraw = random_.next();
    const double kindDraw = random_.next();
    const double uniformTime = random_.next();
    const double normalTime = normal();
    const double slipDraw = random_.next();
    Answer answer;
    if (recallDraw < memory.recall(fact, now)) {
        answer.response = Response::Recalled;
        answer.slip = slipDraw < child::slipShare;
        answer.ms = static_cast<int>(child::recallMedianMs * std::exp(child::recallSpread * normalTime) * traits_.speed);
    } else if (kindDraw < child::wrongShare) {
        answer.response = Response::Wrong;
        answer.ms = static_cast<int>(
            (child::wrongKeyFromMs + uniformTime * (child::wrongKeyToMs - child::wrongKeyFromMs)) * traits_.speed);
    } else {
        answer.response = Response::Counted;
        answer.ms = static_cast<int>(
            (child::countingFromMs + uniformTime * (child::countingToMs - child::countingFromMs)) * traits_.speed);
    }
    return answer;
}

int SimulatedChild::typeShownAnswerMs() const
{
    return static_cast<int>(child::typeShownAnswerMs * traits_.speed);
}

double SimulatedChild::recalledWithinShare(int thresholdMs) const
{
    // With a threshold of 3000 ms at speed 1, z = ln(1.25) / 0.25 ≈ 0.89, and the share is about
    // 0.81.
    const double z = std::log(thresholdMs / (child::recallMedianMs * traits_.speed)) / child::recallSpread;
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

} // namespace pelorin::simulation
