// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a learned sum comes back: 1, 3, 7, 14 and 30 days on; a miss starts over.
#include "Histories.h"

#include "learning/FactRecord.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

struct ScheduleCase {
    const char *history;
    std::optional<Day> nextReview;
    int step;
};

void PrintTo(const ScheduleCase &c, std::ostream *out)
{
    *out << '"' << c.history << '"';
}

class ScheduleFromHistory : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleFromHistory, NextReview)
{
    const ScheduleCase &c = GetParam();
    FactRecord record(PracticeFacts::game());
    addTries(record, "9+6", c.history);
    const FactSummary &summary = record.summary(factOf("9+6"));
    EXPECT_EQ(summary.nextReview(), c.nextReview);
    if (c.nextReview) {
        EXPECT_EQ(summary.reviewStep(), c.step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spacing, ScheduleFromHistory,
    ::testing::Values(
        ScheduleCase{"", std::nullopt, 0},
        ScheduleCase{"s@10", std::nullopt, 0}, // not learned: no review
        ScheduleCase{"f@10", 11, 0},           // fluent once: asked again the next day
        ScheduleCase{"f@10 f", 11, 0},         // the same day counts once
        ScheduleCase{"f@10 f@11", 12, 0},      // learned: back the next day
        ScheduleCase{"f@10 f@11 f@12", 15, 1},
        ScheduleCase{"f@10 f@11 f@12 f@15", 22, 2},
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22", 36, 3},
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22 f@36", 66, 4},
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22 f@36 f@66", 96, 4}, // and every 30 days after
        // A review taken late counts from the day it was taken.
        ScheduleCase{"f@10 f@11 f@20", 23, 1},
        ScheduleCase{"f@10 f@11 f@12 f@30", 37, 2}));

INSTANTIATE_TEST_SUITE_P(
    NotAReview, ScheduleFromHistory,
    ::testing::Values(
        // Asked again before its day, fluently: the review stays where it was.
        ScheduleCase{"f@10 f@11 f@12 f@13 f@14", 15, 1},
        ScheduleCase{"f@10 f@11 f@11", 12, 0},
        // Answered slowly on its day: still learned, the review stays due.
        ScheduleCase{"f@10 f@11 s@12", 12, 0},
        ScheduleCase{"f@10 f@11 s@12 f@12", 12, 0}, // and the same day's next try does not pass it
        ScheduleCase{"f@10 f@11 s@12 f@13", 16, 1},
        // Slow first, fluent later the same day: no review for a sum not learned.
        ScheduleCase{"s@10 f", std::nullopt, 0}));

INSTANTIATE_TEST_SUITE_P(
    AMissStartsOver, ScheduleFromHistory,
    ::testing::Values(
        // Still learned after one miss (two fluent of the last three): back the next day.
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22 c@26", 27, 0},
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22 w1500@26", 27, 0},
        ScheduleCase{"f@10 f@11 f@12 f@15 f@22 c@26 f@27", 30, 1},
        // Missed on its review day too.
        ScheduleCase{"f@10 f@11 c@12", 13, 0},
        // Missed on two days: no longer learned, no review until it is fluent again.
        ScheduleCase{"f@10 f@11 f@12 c@13 c@14", std::nullopt, 0},
        ScheduleCase{"f@10 f@11 f@12 c@13 c@14 f@15", 16, 0},
        ScheduleCase{"f@10 f@11 f@12 c@13 c@14 f@15 f@16", 17, 0},
        // Fluent once and then missed the same day: no review.
        ScheduleCase{"f@10 c", std::nullopt, 0}));

TEST(ReviewSchedule, DueFromItsDayOn)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "9+6", "f@10 f@11 f@12");
    const FactSummary &summary = record.summary(factOf("9+6"));
    EXPECT_FALSE(summary.dueOn(14));
    EXPECT_TRUE(summary.dueOn(15));
    EXPECT_TRUE(summary.dueOn(40));
}

TEST(ReviewSchedule, RemembersTheDayTheSumWasLearned)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "9+6", "f@10 f@12 f@12");
    EXPECT_EQ(record.summary(factOf("9+6")).learnedOn(), 12);
    addTries(record, "9+6", "c@13 c@14");
    EXPECT_EQ(record.summary(factOf("9+6")).learnedOn(), std::nullopt);
}

} // namespace
