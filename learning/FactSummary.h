// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactTry.h"

#include <array>
#include <cstdint>
#include <optional>

namespace pelorin::learning {

// What a parent sees of a sum.
enum class FactStatus {
    NeverAsked,
    Missed,       // a miss among its last three days, and not learned
    RightButSlow, // answered right lately, but not yet fluent on two of three days
    Learned,      // fluent on two of the last three days it was asked
};

// The days from one review of a learned sum to the next.
inline constexpr std::array<int, 5> reviewIntervalDays{1, 3, 7, 14, 30};

// A sum's history, kept as its tries come, so that nothing ever rescans the
// record: the last three results, the counts, and the review schedule.
//
// The last three results are of three days: a day counts once, by its first
// try, or as a miss if the sum was missed that day. A sum missed and then
// answered right three times minutes later has not been learned.
//
// The schedule: the day a sum becomes learned, its first review is set for
// the next day. A fluent try on or after the review day passes the review and
// sets the next one 3, 7, 14, then every 30 days later; a fluent try before
// the day changes nothing, and a slow one leaves the review due. A miss sends
// a sum that stays learned back to a review the next day. A sum not learned
// whose last day was fluent is asked again the next day as a review; any
// other sum not learned has no review.
class FactSummary {
public:
    void add(const FactTry &attempt, TryResult result);

    FactStatus status() const;
    bool learned() const;
    bool asked() const { return tries_ > 0; }

    std::optional<Day> nextReview() const;
    bool dueOn(Day today) const { return nextReview_ && *nextReview_ <= today; }
    // 0 for the first review after the sum was learned, up to 4 for the 30-day ones.
    int reviewStep() const { return reviewStep_; }

    int tries() const { return tries_; }
    int fluentTries() const { return fluent_; }
    int misses() const { return misses_; }
    // The day it last became learned; empty if it is not learned.
    std::optional<Day> learnedOn() const;
    std::optional<Day> lastTriedOn() const;
    std::int64_t lastTriedAtMs() const { return lastTriedAtMs_; }
    std::optional<std::int32_t> lastAnswerMs() const;

private:
    static constexpr Day noDay = INT32_MIN;

    int recentFluent() const;
    bool recentMiss() const;

    // Oldest first; only the first recentCount_ are filled.
    std::array<TryResult, 3> recent_{};
    std::uint8_t recentCount_ = 0;
    std::uint8_t reviewStep_ = 0;
    std::optional<Day> nextReview_;
    Day learnedOn_ = noDay;
    Day lastTriedOn_ = noDay;
    std::int32_t lastAnswerMs_ = -1;
    int tries_ = 0;
    int fluent_ = 0;
    int misses_ = 0;
    std::int64_t lastTriedAtMs_ = 0;
};

} // namespace pelorin::learning
