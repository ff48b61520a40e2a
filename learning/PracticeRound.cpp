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
    , flightIntervalMs_(Pace::flightIntervalMs(record.knownAnswerMs()))
    , pool_(record.facts().inSets(sets))
    , pools_(sortForRound(record, sets, today, random, shape))
{
    const auto factCount = static_cast<std::size_t>(record.facts().size());
    flown_.assign(factCount, 0);
    newToday_.assign(factCount, false);
    missedToday_.assign(factCount, false);
    learnedAtStart_.assign(factCount, false);
    dueAtStart_.assign(factCount, false);
    for (const FactId fact : pool_)
        learnedAtStart_[static_cast<std::size_t>(fact)] = record.learned(fact, today);
    for (const FactId fact : pools_.due)
        dueAtStart_[static_cast<std::size_t>(fact)] = true;
}

std::optional<FactId> PracticeRound::nextFact()
{
    inFlight_.reset();
    const auto fact = planesLaunched_ < shape_.planes ? chooseNext() : std::nullopt;
    ended_ = !fact;
    return fact;
}

std::optional<FactId> PracticeRound::returnDue() const
{
    const Return *due = nullptr;
    for (const Return &entry : returns_) {
        if (entry.plane <= planesLaunched_ && entry.fact != lastLaunched_ && (!due || entry.plane < due->plane))
            due = &entry;
    }
    if (!due)
        return std::nullopt;
    return due->fact;
}

bool PracticeRound::newFits() const
{
    if (pools_.fresh.empty() || newTaken_ >= shape_.mostNew)
        return false;
    // The reviews still due come first; a new sum comes while they still fit
    // beside it and one more plane, and early enough for its return.
    const int left = shape_.planes - planesLaunched_;
    const int reviews = static_cast<int>(pools_.due.size());
    return left > shape_.returnAfter + 1 && left - 2 >= reviews;
}

std::optional<FactId> PracticeRound::chooseNext()
{
    // A new sum comes after one the child knows, never two in a row, and
    // the round opens with a sum the child knows when there is one.
    const bool afterKnown = lastKind_ != Kind::New && (planesLaunched_ > 0 || (pools_.due.empty() && pools_.known.empty()));
    if (afterKnown && newFits())
        return launch(*takeFrom(pools_.fresh), Kind::New);
    if (const auto fact = takeFrom(pools_.due))
        return launch(*fact, Kind::Review);
    // With no review left, a known sum still stands between two new ones.
    if (newFits() && (afterKnown || pools_.known.empty()))
        return launch(*takeFrom(pools_.fresh), Kind::New);
    if (const auto fact = returnDue())
        return launch(*fact, Kind::Return);
    if (const auto fact = takeFrom(pools_.known))
        return launch(*fact, Kind::Known);
    // Nothing planned is left: a sum never asked, or any other sum of the
    // sets; a missed sum waits out its spacing unless it is all there is.
    if (const auto fact = takeFrom(pools_.fresh))
        return launch(*fact, Kind::New);
    if (const auto fact = anyOther())
        return launch(*fact, Kind::Known);
    std::optional<FactId> earliest;
    int earliestPlane = 0;
    for (const Return &entry : returns_) {
        if (entry.fact != lastLaunched_ && (!earliest || entry.plane < earliestPlane)) {
            earliest = entry.fact;
            earliestPlane = entry.plane;
        }
    }
    if (earliest)
        return launch(*earliest, Kind::Return);
    return std::nullopt;
}

// The first sum of the pool that may fly now: not the sum just flown, not
// one owed a return (it comes in its own time), not one that has had its
// share of the round.
std::optional<FactId> PracticeRound::takeFrom(std::vector<FactId> &pool)
{
    const auto usable = std::ranges::find_if(pool, [&](FactId fact) {
        return fact != lastLaunched_ && !owesReturn(fact) && flown_[static_cast<std::size_t>(fact)] < shape_.mostPerSum;
    });
    if (usable == pool.end())
        return std::nullopt;
    const FactId fact = *usable;
    pool.erase(usable);
    return fact;
}

std::optional<FactId> PracticeRound::anyOther() const
{
    std::vector<FactId> candidates;
    for (const FactId fact : pool_) {
        if (fact != lastLaunched_ && !owesReturn(fact) && flown_[static_cast<std::size_t>(fact)] < shape_.mostPerSum)
            candidates.push_back(fact);
    }
    if (candidates.empty())
        return std::nullopt;
    // The least recalled, where the plane does the most.
    return *std::ranges::min_element(candidates, {}, [&](FactId fact) { return record_.recall(fact, today_); });
}

std::optional<FactId> PracticeRound::launch(FactId fact, Kind kind)
{
    const auto index = static_cast<std::size_t>(fact);
    if (kind == Kind::Return)
        std::erase_if(returns_, [fact](const Return &entry) { return entry.fact == fact; });
    if (kind == Kind::New)
        newToday_[index] = true;
    inFlight_ = fact;
    lastLaunched_ = fact;
    lastKind_ = kind;
    ++flown_[index];
    ++planesLaunched_;
    return fact;
}

bool PracticeRound::owesReturn(FactId fact) const
{
    return std::ranges::any_of(returns_, [fact](const Return &entry) { return entry.fact == fact; });
}

void PracticeRound::comeBack(FactId fact, int after)
{
    if (flown_[static_cast<std::size_t>(fact)] >= shape_.mostPerSum)
        return;
    // This plane is planesLaunched_ - 1.
    const int plane = planesLaunched_ - 1 + after;
    if (plane >= shape_.planes)
        return;
    returns_.push_back({fact, plane});
}

void PracticeRound::planeFinished(const FactTry &attempt)
{
    if (!inFlight_)
        return;
    const FactId fact = *inFlight_;
    inFlight_.reset();
    const auto index = static_cast<std::size_t>(fact);
    const bool firstMeeting = !record_.summary(fact).asked();
    const TryResult result = judgeTry(attempt, record_.thresholdMs());
    record_.addTry(fact, attempt);
    if (result == TryResult::Unfinished)
        return;

    ++counts_.planes;
    counts_.newSums += firstMeeting ? 1 : 0;
    if (result == TryResult::Missed) {
        ++counts_.misses;
        counts_.crashes += attempt.crashed ? 1 : 0;
        if (newToday_[index] && !missedToday_[index])
            ++newTaken_;
        missedToday_[index] = true;
        comeBack(fact, shape_.returnAfter);
        return;
    }
    ++counts_.rightAnswers;
    if (newToday_[index] && result == TryResult::Slow && flown_[index] == 1) {
        // Worked out rather than recalled: once more, after a few others.
        ++newTaken_;
        comeBack(fact, shape_.returnAfter);
    }
}

bool PracticeRound::over() const
{
    if (inFlight_)
        return false;
    return ended_ || planesLaunched_ >= shape_.planes;
}

RoundSummary PracticeRound::summary() const
{
    RoundSummary summary = counts_;
    for (const FactId fact : pool_) {
        const auto index = static_cast<std::size_t>(fact);
        if (flown_[index] == 0)
            continue;
        if (!learnedAtStart_[index] && record_.learned(fact, today_))
            ++summary.learned;
        if (dueAtStart_[index])
            ++summary.reviewed;
    }
    return summary;
}

} // namespace pelorin::learning
