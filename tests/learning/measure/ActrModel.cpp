// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActrModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelorin::simulation {

namespace {

// A known sum's past: met on days before the first round, the gaps widening
// as a family's practice thins out (sittings at these days before day 0),
// twice each time. Enough that day-0 recall is about 0.93 and still about
// 0.9 fifty days later without practice: long-known sums barely fade.
constexpr int pastSittings[] = {-300, -240, -190, -150, -120, -95, -75, -60, -48, -38, -30,
                                -23,  -17,  -12,  -8,   -5,   -3,  -2};
constexpr int retrievalsPerSitting = 2;

} // namespace

ActrModel::ActrModel(const PracticeFacts &facts, ChildMemory child)
    : traces_(static_cast<std::size_t>(facts.size()))
    , shift_(static_cast<std::size_t>(facts.size()))
{
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        const auto i = static_cast<std::size_t>(fact);
        shift_[i] = abilityShift * child.ability + largestSumShift * sizeDifficulty(facts[fact]);
        if (!knownAtStart(facts[fact]))
            continue;
        for (const int day : pastSittings) {
            for (int k = 0; k < retrievalsPerSitting; ++k) {
                const double at = day * daySeconds * betweenSittings + k * 30.0;
                const double m = traceActivation(fact, at);
                const double strength = std::isfinite(m) ? std::exp(m) : 0.0;
                traces_[i].push_back({at, decayScale * strength + decayFloor, recalledWeight});
            }
        }
    }
}

double ActrModel::traceActivation(FactId fact, double psychological) const
{
    double sum = 0;
    for (const Trace &trace : traces_[static_cast<std::size_t>(fact)]) {
        // A trace is never younger than a second: the power law has no meaning at 0.
        const double age = std::max(psychological - trace.at, 1.0);
        sum += trace.weight * std::pow(age, -trace.decay);
    }
    return sum > 0 ? std::log(sum) : -std::numeric_limits<double>::infinity();
}

double ActrModel::psychologicalTime(Seconds now) const
{
    const Seconds pause = std::max(now - lastReal_, 0.0);
    return lastPsychological_ + (pause > longestPauseInSitting ? betweenSittings * pause : pause);
}

double ActrModel::recall(FactId fact, Seconds now) const
{
    const double m = traceActivation(fact, psychologicalTime(now));
    if (!std::isfinite(m))
        return 0;
    return 1 / (1 + std::exp((threshold - (m + shift_[static_cast<std::size_t>(fact)])) / noise));
}

void ActrModel::addTrace(FactId fact, Seconds now, double weight)
{
    const double at = psychologicalTime(now);
    lastPsychological_ = at;
    lastReal_ = std::max(now, lastReal_);
    const double m = traceActivation(fact, at);
    const double strength = std::isfinite(m) ? std::exp(m) : 0.0;
    traces_[static_cast<std::size_t>(fact)].push_back({at, decayScale * strength + decayFloor, weight});
}

void ActrModel::attempt(FactId fact, Seconds now, bool recalled)
{
    if (recalled)
        addTrace(fact, now, recalledWeight);
}

void ActrModel::study(FactId fact, Seconds now, Study kind)
{
    addTrace(fact, now, kind == Study::Full ? fullStudyWeight : weakStudyWeight);
}

} // namespace pelorin::simulation
