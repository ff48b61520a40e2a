// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FactRecord.h"

#include <algorithm>

namespace pelorin::learning {

FactRecord::FactRecord(const PracticeFacts &facts, int thresholdMs)
    : facts_(&facts)
    , thresholdMs_(thresholdMs)
    , summaries_(static_cast<std::size_t>(facts.size()))
{
}

void FactRecord::addTry(FactId fact, const FactTry &attempt)
{
    if (fact < 0 || fact >= facts_->size())
        return;
    summaries_[static_cast<std::size_t>(fact)].add(attempt, judgeTry(attempt, thresholdMs_));
    if (attempt.answerMs && !attempt.crashed) {
        answerTimes_[static_cast<std::size_t>(nextAnswerSlot_)] = *attempt.answerMs;
        nextAnswerSlot_ = (nextAnswerSlot_ + 1) % recentAnswers;
        answerTimesKept_ = std::min(answerTimesKept_ + 1, recentAnswers);
    }
}

bool FactRecord::addTry(std::string_view question, const FactTry &attempt)
{
    const auto fact = facts_->find(question);
    if (!fact)
        return false;
    addTry(*fact, attempt);
    return true;
}

std::optional<int> FactRecord::recentMedianAnswerMs() const
{
    if (answerTimesKept_ < fewestAnswersForPace)
        return std::nullopt;
    std::array<std::int32_t, recentAnswers> sorted = answerTimes_;
    const auto end = sorted.begin() + answerTimesKept_;
    std::sort(sorted.begin(), end);
    const int middle = answerTimesKept_ / 2;
    if (answerTimesKept_ % 2 == 1)
        return sorted[static_cast<std::size_t>(middle)];
    return (sorted[static_cast<std::size_t>(middle) - 1] + sorted[static_cast<std::size_t>(middle)]) / 2;
}

int FactRecord::learnedCount(PracticeSets sets) const
{
    int count = 0;
    for (const FactId fact : facts_->inSets(sets))
        count += summary(fact).learned() ? 1 : 0;
    return count;
}

int FactRecord::learnedOnDay(PracticeSets sets, Day day) const
{
    int count = 0;
    for (const FactId fact : facts_->inSets(sets))
        count += summary(fact).learnedOn() == day ? 1 : 0;
    return count;
}

} // namespace pelorin::learning
