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
        ScheduleCase{"f@10", std::nullopt, 0}, // not learned: no review
        ScheduleCase{"f@10 f", 11, 0},         // learned: back the next day
        ScheduleCase{"f@10 f f@11", 14, 1},
        ScheduleCase{"f@10 f f@11 f@14", 21, 2},
        ScheduleCase{"f@10 f f@11 f@14 f@21", 35, 3},
        ScheduleCase{"f@10 f f@11 f@14 f@21 f@35", 65, 4},
        ScheduleCase{"f@10 f f@11 f@14 f@21 f@35 f@65", 95, 4}, // and every 30 days after
        // A review taken late counts from the day it was taken.
        ScheduleCase{"f@10 f f@20", 23, 1},
        ScheduleCase{"f@10 f f@11 f@30", 37, 2}));

INSTANTIATE_TEST_SUITE_P(
    NotAReview, ScheduleFromHistory,
    ::testing::Values(
        // Asked again before its day, fluently: the review stays where it was.
        ScheduleCase{"f@10 f f@11 f@12 f@13", 14, 1},
        ScheduleCase{"f@10 f f", 11, 0},
        // Answered slowly on its day: still learned, the review stays due.
        ScheduleCase{"f@10 f s@11", 11, 0},
        ScheduleCase{"f@10 f s@11 f@12", 15, 1}));

INSTANTIATE_TEST_SUITE_P(
    AMissStartsOver, ScheduleFromHistory,
    ::testing::Values(
        // Still learned after one miss (two fluent of the last three): back the next day.
        ScheduleCase{"f@10 f f@11 f@14 f@21 c@25", 26, 0},
        ScheduleCase{"f@10 f f@11 f@14 f@21 w1500@25", 26, 0},
        ScheduleCase{"f@10 f f@11 f@14 f@21 c@25 f@26", 29, 1},
        // Missed on its review day too.
        ScheduleCase{"f@10 f c@11", 12, 0},
        // Two misses: no longer learned, no review until it is learned again.
        ScheduleCase{"f@10 f f@11 c@12 c@12", std::nullopt, 0},
        ScheduleCase{"f@10 f f@11 c@12 c@12 f@13 f@13", 14, 0}));

TEST(ReviewSchedule, DueFromItsDayOn)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "9+6", "f@10 f f@11");
    const FactSummary &summary = record.summary(factOf("9+6"));
    EXPECT_FALSE(summary.dueOn(13));
    EXPECT_TRUE(summary.dueOn(14));
    EXPECT_TRUE(summary.dueOn(40));
}

TEST(ReviewSchedule, RemembersTheDayTheSumWasLearned)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "9+6", "f@10 f@12 f@12");
    EXPECT_EQ(record.summary(factOf("9+6")).learnedOn(), 12);
    addTries(record, "9+6", "c@13 c@13");
    EXPECT_EQ(record.summary(factOf("9+6")).learnedOn(), std::nullopt);
}

} // namespace
