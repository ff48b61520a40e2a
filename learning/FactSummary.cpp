// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FactSummary.h"

#include <cmath>

namespace pelorin::learning {

namespace {

fsrs::Grade gradeOf(TryResult result, bool firstMeeting, bool answered)
{
    // A wrong digit and then the answer, before the plane landed: recalled,
    // with a slip.
    if (result == TryResult::Missed && answered)
        return fsrs::Grade::Hard;
    switch (result) {
    case TryResult::Fluent:
        return firstMeeting ? fsrs::Grade::Easy : fsrs::Grade::Good;
    case TryResult::Slow:
        return fsrs::Grade::Hard;
    default:
        return fsrs::Grade::Again;
    }
}

} // namespace

void FactSummary::add(const FactTry &attempt, TryResult result)
{
    if (result == TryResult::Unfinished)
        return;
    const bool answered = attempt.answerMs && !attempt.crashed;
    const fsrs::Grade grade = gradeOf(result, tries_ == 0, answered);
    if (tries_ == 0) {
        memory_ = fsrs::firstReview(grade);
        reviewedOn_ = attempt.day;
    } else if (attempt.day > reviewedOn_) {
        if (!answered)
            ++lapses_;
        memory_ = fsrs::review(memory_, attempt.day - reviewedOn_, grade);
        reviewedOn_ = attempt.day;
    } else {
        // The same day (or a clock set back): what the child just saw helps
        // for hours, not weeks.
        memory_ = fsrs::review(memory_, 0, grade);
    }

    ++tries_;
    if (result == TryResult::Fluent)
        ++fluent_;
    if (result == TryResult::Missed) {
        ++misses_;
    } else {
        ++rights_;
        slowRights_ = result == TryResult::Slow ? slowRights_ + 1 : 0;
    }
    lastResult_ = result;
    lastFailed_ = !answered;
    lastTriedOn_ = attempt.day;
    lastTriedAtMs_ = attempt.launchedAtMs;
    lastAnswerMs_ = attempt.answerMs.value_or(-1);
}

double FactSummary::recall(Day today, double forgetting) const
{
    if (tries_ == 0)
        return 0;
    return fsrs::retrievability(forgetting * std::max(0, today - reviewedOn_), memory_.stability);
}

bool FactSummary::learned(Day today, double forgetting) const
{
    // Judged two days after the last review at the earliest: a sum just seen
    // is recalled for minutes whatever the child knows, and a parent reads
    // "learned" as lasting beyond tomorrow.
    return rights_ > 0 && !lastFailed_ && !lastRightWasSlow()
        && recall(std::max(today, reviewedOn_ + 2), forgetting) >= learnedRecall;
}

FactStatus FactSummary::status(Day today, double forgetting) const
{
    if (tries_ == 0)
        return FactStatus::NeverAsked;
    if (learned(today, forgetting))
        return FactStatus::Learned;
    if (lastResult_ == TryResult::Missed)
        return FactStatus::Missed;
    return lastRightWasSlow() ? FactStatus::RightButSlow : FactStatus::Practising;
}

std::optional<Day> FactSummary::dueDay(double retention, double forgetting) const
{
    if (tries_ == 0)
        return std::nullopt;
    const double days = fsrs::intervalDays(memory_.stability, retention) / forgetting;
    // Recall on a whole day: the first day whose recall is below the retention.
    return reviewedOn_ + static_cast<Day>(std::min(std::floor(days) + 1, 36'500.0));
}

bool FactSummary::knownOn(Day today, double recall) const
{
    return tries_ > 0 && std::max(0, today - reviewedOn_) <= fsrs::intervalDays(memory_.stability, recall);
}

std::optional<Day> FactSummary::lastReviewedOn() const
{
    if (tries_ == 0)
        return std::nullopt;
    return reviewedOn_;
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
