// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FactSummary.h"

#include <algorithm>

namespace pelorin::learning {

void FactSummary::add(const FactTry &attempt, TryResult result)
{
    if (result == TryResult::Unfinished)
        return;
    const bool wasLearned = learned();
    // Only the day's first try says what the child recalls; the ones after it
    // follow a sum just seen. A miss still counts whenever it comes.
    const bool firstTryOfDay = recentCount_ == 0 || attempt.day != lastTriedOn_;

    if (firstTryOfDay) {
        if (recentCount_ == recent_.size())
            std::shift_left(recent_.begin(), recent_.end(), 1);
        else
            ++recentCount_;
        recent_[recentCount_ - 1] = result;
    } else if (result == TryResult::Missed) {
        recent_[recentCount_ - 1] = result;
    }

    ++tries_;
    if (result == TryResult::Fluent)
        ++fluent_;
    if (result == TryResult::Missed)
        ++misses_;
    lastTriedOn_ = attempt.day;
    lastTriedAtMs_ = attempt.launchedAtMs;
    lastAnswerMs_ = attempt.answerMs.value_or(-1);

    if (!learned()) {
        reviewStep_ = 0;
        learnedOn_ = noDay;
        // Fluent once: asked again the next day, on its way to learned.
        if (recent_[recentCount_ - 1] == TryResult::Fluent)
            nextReview_ = attempt.day + reviewIntervalDays[0];
        else
            nextReview_.reset();
        return;
    }
    if (!wasLearned) {
        learnedOn_ = attempt.day;
        reviewStep_ = 0;
        nextReview_ = attempt.day + reviewIntervalDays[0];
    } else if (result == TryResult::Missed) {
        reviewStep_ = 0;
        nextReview_ = attempt.day + reviewIntervalDays[0];
    } else if (result == TryResult::Fluent && firstTryOfDay && dueOn(attempt.day)) {
        reviewStep_ = static_cast<std::uint8_t>(std::min<std::size_t>(reviewStep_ + 1u, reviewIntervalDays.size() - 1));
        nextReview_ = attempt.day + reviewIntervalDays[reviewStep_];
    }
}

int FactSummary::recentFluent() const
{
    return static_cast<int>(std::count(recent_.begin(), recent_.begin() + recentCount_, TryResult::Fluent));
}

bool FactSummary::recentMiss() const
{
    return std::find(recent_.begin(), recent_.begin() + recentCount_, TryResult::Missed) != recent_.begin() + recentCount_;
}

bool FactSummary::learned() const
{
    return recentFluent() >= 2;
}

FactStatus FactSummary::status() const
{
    if (tries_ == 0)
        return FactStatus::NeverAsked;
    if (learned())
        return FactStatus::Learned;
    return recentMiss() ? FactStatus::Missed : FactStatus::RightButSlow;
}

std::optional<Day> FactSummary::nextReview() const
{
    return nextReview_;
}

std::optional<Day> FactSummary::learnedOn() const
{
    if (learnedOn_ == noDay)
        return std::nullopt;
    return learnedOn_;
}

std::optional<Day> FactSummary::lastTriedOn() const
{
    if (lastTriedOn_ == noDay)
        return std::nullopt;
    return lastTriedOn_;
}

std::optional<std::int32_t> FactSummary::lastAnswerMs() const
{
    if (lastAnswerMs_ < 0)
        return std::nullopt;
    return lastAnswerMs_;
}

} // namespace pelorin::learning
