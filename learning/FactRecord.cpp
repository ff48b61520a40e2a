// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FactRecord.h"

#include <algorithm>

namespace pelorin::learning {

// One summary per fact, indexed by FactId; the facts are held by pointer, so they must outlive the
// record.
FactRecord::FactRecord(const PracticeFacts &facts, int thresholdMs)
    : facts_(&facts)
    , thresholdMs_(thresholdMs)
    , summaries_(static_cast<std::size_t>(facts.size()))
{
}

void FactRecord::addTry(FactId fact, const FactTry &attempt)
{
    // Ids outside the facts are dropped without a trace.
    if (fact < 0 || fact >= facts_->size())
        return;
    FactSummary &summary = summaries_[static_cast<std::size_t>(fact)];
    const TryResult result = judgeTry(attempt, thresholdMs_);
    // An unfinished try leaves the pace, the forgetting rate and the summary untouched.
    if (result == TryResult::Unfinished)
        return;
    // Only answered, uncrashed planes feed the pace; the known ring also needs no wrong key, and
    // asks knownOn of the summary as it stood before this try.
    if (attempt.answerMs && !attempt.crashed) {
        anyAnswers_.add(*attempt.answerMs);
        // Only a right first answer says how fast a known sum comes.
        if (attempt.wrongKeys == 0 && summary.knownOn(attempt.day, knownForPace))
            knownAnswers_.add(*attempt.answerMs);
    }
    // A day's first try of a sum asked before tests the model's forecast.
    if (const auto reviewed = summary.lastReviewedOn(); reviewed && attempt.day > *reviewed)
        forgetting_.addReview(attempt.day - *reviewed, summary.memory().stability,
                              attempt.answerMs.has_value() && !attempt.crashed);
    // Updating the summary last keeps the checks above on its state before this try; adding it
    // first would make lastReviewedOn equal this day and hide every review.
    summary.add(attempt, result);
}

bool FactRecord::addTry(std::string_view question, const FactTry &attempt)
{
    const auto fact = facts_->find(question);
    if (!fact)
        return false;
    addTry(*fact, attempt);
    return true;
}

void FactRecord::AnswerRing::add(std::int32_t ms)
{
    // After 22 adds, slot 0 holds the 22nd time and kept stays at 21.
    times[static_cast<std::size_t>(next)] = ms;
    next = (next + 1) % recentAnswers;
    kept = std::min(kept + 1, recentAnswers);
}

std::optional<int> FactRecord::AnswerRing::percentile90() const
{
    if (kept < fewestAnswersForPace)
        return std::nullopt;
    std::array<std::int32_t, recentAnswers> sorted = times;
    const auto end = sorted.begin() + kept;
    // Until the ring has wrapped, the first kept slots are exactly those written, so only they are
    // sorted.
    std::sort(sorted.begin(), end);
    // The nearest rank: 19th of 21, 5th of 5.
    const int rank = (9 * kept + 9) / 10;
    return sorted[static_cast<std::size_t>(std::clamp(rank, 1, kept) - 1)];
}

std::optional<int> FactRecord::knownAnswerMs() const
{
    // The known-sum pace wins once it has five answers; until then the times of any answered
    // planes serve.
    if (const auto known = knownAnswers_.percentile90())
        return known;
    return anyAnswers_.percentile90();
}

int FactRecord::learnedCount(PracticeSets sets, Day today) const
{
    int count = 0;
    for (const FactId fact : facts_->inSets(sets))
        count += learned(fact, today) ? 1 : 0;
    return count;
}

} // namespace pelorin::learning
