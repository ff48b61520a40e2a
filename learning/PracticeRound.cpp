// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRound.h"

#include "Pace.h"

#include <algorithm>

namespace pelorin::learning {

PracticeRound::PracticeRound(FactRecord &record, PracticeSets sets, Day today, RandomSource &random,
                             const RoundShape &shape)
    : record_(record)
    , random_(random)
    , shape_(shape)
    , today_(today)
    , flightIntervalMs_(Pace::flightIntervalMs(record.recentMedianAnswerMs()))
    , pool_(record.facts().inSets(sets))
    , plan_(planRound(record, sets, today, random, shape))
{
    const auto factCount = static_cast<std::size_t>(record.facts().size());
    rightsInRound_.assign(factCount, 0);
    asked_.assign(factCount, false);
    learnedAtStart_.assign(factCount, false);
    dueAtStart_.assign(factCount, false);
    for (const FactId fact : pool_) {
        learnedAtStart_[static_cast<std::size_t>(fact)] = record.summary(fact).learned();
        dueAtStart_[static_cast<std::size_t>(fact)] = record.summary(fact).dueOn(today);
    }
}

std::optional<FactId> PracticeRound::nextFact()
{
    inFlight_.reset();
    if (planesLaunched_ >= shape_.longestRound)
        return std::nullopt;
    if (const auto fact = returnDue())
        return launch(*fact);
    if (const auto fact = nextPlanned())
        return launch(*fact);
    if (returns_.empty())
        return std::nullopt;
    if (const auto fact = filler())
        return launch(*fact);
    // Nothing else to fly between the returns: the earliest one comes now.
    const auto earliest = std::ranges::min_element(returns_, {}, &Return::plane);
    return launch(earliest->fact);
}

std::optional<FactId> PracticeRound::returnDue() const
{
    const Return *due = nullptr;
    for (const Return &entry : returns_) {
        if (entry.plane <= planesLaunched_ && (!due || entry.plane < due->plane))
            due = &entry;
    }
    if (!due)
        return std::nullopt;
    return due->fact;
}

std::optional<FactId> PracticeRound::nextPlanned()
{
    while (nextPlanned_ < plan_.size()) {
        // Never the same sum twice in a row: the plane after it goes first.
        if (plan_[nextPlanned_].fact == lastLaunched_ && nextPlanned_ + 1 < plan_.size())
            std::swap(plan_[nextPlanned_], plan_[nextPlanned_ + 1]);
        const FactId fact = plan_[nextPlanned_++].fact;
        // A sum that owes a return comes back in its own time.
        if (!owesReturn(fact))
            return fact;
    }
    return std::nullopt;
}

std::optional<FactId> PracticeRound::filler()
{
    std::vector<FactId> candidates;
    for (const FactId fact : pool_) {
        const bool known = record_.summary(fact).learned() || rightsInRound_[static_cast<std::size_t>(fact)] > 0;
        if (known && fact != lastLaunched_ && !owesReturn(fact))
            candidates.push_back(fact);
    }
    if (candidates.empty())
        return std::nullopt;
    const auto pick = std::min(static_cast<std::size_t>(random_.next() * static_cast<double>(candidates.size())),
                               candidates.size() - 1);
    return candidates[pick];
}

std::optional<FactId> PracticeRound::launch(FactId fact)
{
    inFlight_ = fact;
    lastLaunched_ = fact;
    ++planesLaunched_;
    return fact;
}

bool PracticeRound::owesReturn(FactId fact) const
{
    return std::ranges::any_of(returns_, [fact](const Return &entry) { return entry.fact == fact; });
}

void PracticeRound::comeBackLater(FactId fact)
{
    // This plane is planesLaunched_ - 1.
    const int later = shape_.returnAfter + (random_.next() < 0.5 ? 0 : 1);
    const int plane = planesLaunched_ - 1 + later;
    const auto entry = std::ranges::find(returns_, fact, &Return::fact);
    if (entry == returns_.end())
        returns_.push_back({fact, plane});
    else
        entry->plane = plane;
}

void PracticeRound::planeFinished(const FactTry &attempt)
{
    if (!inFlight_)
        return;
    const FactId fact = *inFlight_;
    inFlight_.reset();
    const TryResult result = judgeTry(attempt, record_.thresholdMs());
    record_.addTry(fact, attempt);
    if (result == TryResult::Unfinished)
        return;

    const auto index = static_cast<std::size_t>(fact);
    asked_[index] = true;
    ++counts_.planes;
    if (result == TryResult::Missed) {
        ++counts_.misses;
        comeBackLater(fact);
        return;
    }
    ++counts_.rightAnswers;
    if (rightsInRound_[index] < UINT8_MAX)
        ++rightsInRound_[index];
    if (!owesReturn(fact))
        return;
    if (rightsInRound_[index] >= shape_.rightsAfterMiss)
        std::erase_if(returns_, [fact](const Return &entry) { return entry.fact == fact; });
    else
        comeBackLater(fact);
}

bool PracticeRound::over() const
{
    if (inFlight_)
        return false;
    if (planesLaunched_ >= shape_.longestRound)
        return true;
    return returns_.empty() && nextPlanned_ >= plan_.size();
}

RoundSummary PracticeRound::summary() const
{
    RoundSummary summary = counts_;
    for (const FactId fact : pool_) {
        const auto index = static_cast<std::size_t>(fact);
        if (!asked_[index])
            continue;
        if (!learnedAtStart_[index] && record_.summary(fact).learned())
            ++summary.learned;
        if (dueAtStart_[index])
            ++summary.reviewed;
    }
    return summary;
}

} // namespace pelorin::learning
