// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactTry.h"
#include "Fsrs.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pelorin::learning {

// What a parent sees of a sum.
enum class FactStatus {
    NeverAsked,
    Missed,       // its last try was a miss, and it is not learned
    RightButSlow, // its last right answer came, but slower than the threshold
    Practising,   // answered right in time lately, but not yet sure to be recalled
    Learned,      // recalled in time with a chance of at least learnedRecall
};

// The chance of recall in time from which a sum counts as learned: a parent
// reading "learned" can trust that the child knows it nine times in ten.
inline constexpr double learnedRecall = 0.9;

// A sum's history, kept as its tries come, so that nothing ever rescans the
// record: its counts, and a memory model of it.
//
// The model is FSRS-6 (Fsrs.h) with its published defaults, graded from what
// the plane saw: a right answer within the threshold is Good, or Easy the
// first time a sum is ever met (the child knew it before the game asked); a
// right answer over the threshold is Hard; a wrong key or a crash is Again.
// The day's first try is a review after the days since the last one; later
// tries that day follow the model's short-term rule.
//
// How fast the child answers it is judged from the answer times alone, never
// from a crash: the sum's last right answers were within the threshold or
// not (lastRightWasSlow). A miss does not by itself undo "learned": a slip
// on a sum the child knows well leaves the model's recall high, and the
// model decides.
class FactSummary {
public:
    void add(const FactTry &attempt, TryResult result);

    bool asked() const { return tries_ > 0; }
    // The chance that the child recalls the sum on `today`; 0 if never asked.
    // `forgetting` scales the days since the last review (ForgettingRate).
    double recall(Day today, double forgetting = 1) const;
    // Recalled in time with a chance of learnedRecall or more on `today`.
    bool learned(Day today, double forgetting = 1) const;
    FactStatus status(Day today, double forgetting = 1) const;
    // The first day on which recall has fallen below `retention`; empty if
    // never asked.
    std::optional<Day> dueDay(double retention = learnedRecall, double forgetting = 1) const;
    bool dueOn(Day today, double retention = learnedRecall) const
    {
        const auto day = dueDay(retention);
        return day && *day <= today;
    }
    // Recall on `today` is at least `recall`, by the model's defaults: the
    // same as recall(today) >= recall, without working out the curve.
    bool knownOn(Day today, double recall) const;
    // The day of the sum's last review: its latest first try of a day.
    std::optional<Day> lastReviewedOn() const;

    const fsrs::MemoryState &memory() const { return memory_; }
    int tries() const { return tries_; }
    int fluentTries() const { return fluent_; }
    int misses() const { return misses_; }
    // Days after the sum's first whose first try went unanswered: a sum the
    // child keeps losing (a slip followed by the answer is none).
    int lapses() const { return lapses_; }
    std::optional<Day> lastTriedOn() const;
    std::int64_t lastTriedAtMs() const { return lastTriedAtMs_; }
    std::optional<std::int32_t> lastAnswerMs() const;
    bool lastMissed() const { return lastResult_ == TryResult::Missed; }
    // The sum's right answers have lately come over the threshold: its last
    // two, or its only one. One slow answer after a quick one is a child's
    // off moment, not a sum they have to count out.
    bool lastRightWasSlow() const { return rights_ > 0 && slowRights_ >= std::min(rights_, 2); }

private:
    static constexpr Day noDay = INT32_MIN;

    fsrs::MemoryState memory_;
    Day reviewedOn_ = noDay; // the day of the last first-of-day try
    Day lastTriedOn_ = noDay;
    TryResult lastResult_ = TryResult::Unfinished;
    bool lastFailed_ = false; // its last plane landed, or went unanswered
    int rights_ = 0;
    int slowRights_ = 0; // right answers over the threshold since the last one within it
    std::int32_t lastAnswerMs_ = -1;
    int tries_ = 0;
    int fluent_ = 0;
    int misses_ = 0;
    int lapses_ = 0;
    std::int64_t lastTriedAtMs_ = 0;
};

} // namespace pelorin::learning
