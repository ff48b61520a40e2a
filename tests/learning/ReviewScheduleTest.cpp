// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a sum is due again: the first day its recall falls below the
// retention asked for. Right answers on their day space the reviews out, a
// miss brings the next one nearer, and more tries the same day never do.
#include "Histories.h"

#include "learning/FactSummary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

Day dueDay(const std::string &history, double retention = learnedRecall)
{
    return summaryOf(history).dueDay(retention).value_or(-1);
}

class AfterHistory : public ::testing::TestWithParam<const char *> {
protected:
    std::string history() const { return GetParam(); }
    // The history with one more try `word`, on the day `offset` after the
    // last try.
    std::string then(const std::string &word, int offset = 0) const
    {
        const Day last = summaryOf(history()).lastTriedOn().value_or(0);
        return history() + " " + word + "@" + std::to_string(last + offset);
    }
};

TEST_P(AfterHistory, DueFromItsDayOn)
{
    const FactSummary summary = summaryOf(history());
    const Day due = *summary.dueDay();
    EXPECT_GT(due, *summary.lastTriedOn());
    EXPECT_FALSE(summary.dueOn(due - 1));
    EXPECT_TRUE(summary.dueOn(due));
    EXPECT_TRUE(summary.dueOn(due + 400));
}

TEST_P(AfterHistory, MoreRecallAskedIsDueSooner)
{
    EXPECT_LE(dueDay(history(), 0.95), dueDay(history(), 0.9));
    EXPECT_LE(dueDay(history(), 0.9), dueDay(history(), 0.8));
    EXPECT_LT(dueDay(history(), 0.99), dueDay(history(), 0.5));
}

TEST_P(AfterHistory, AMissBringsTheReviewNearerThanASlowAnswerThanAFluentOne)
{
    for (const int offset : {1, 3, 20}) {
        SCOPED_TRACE(offset);
        EXPECT_LT(summaryOf(then("c", offset)).memory().stability, summaryOf(then("s", offset)).memory().stability);
        EXPECT_LT(summaryOf(then("s", offset)).memory().stability, summaryOf(then("f", offset)).memory().stability);
        EXPECT_LE(dueDay(then("c", offset)), dueDay(then("s", offset)));
        EXPECT_LE(dueDay(then("s", offset)), dueDay(then("f", offset)));
        EXPECT_LT(dueDay(then("c", offset)), dueDay(then("f", offset)));
    }
}

// A wrong key with no answer after it is a miss like a crash; a wrong key and
// then the answer is a slip: recalled, with as much weight as a slow answer.
TEST_P(AfterHistory, AWrongKeyIsAMissLikeACrashUnlessTheAnswerFollows)
{
    for (const int offset : {0, 2}) {
        SCOPED_TRACE(offset);
        const FactSummary unanswered = summaryOf(then("wc", offset));
        const FactSummary crashed = summaryOf(then("c", offset));
        EXPECT_DOUBLE_EQ(unanswered.memory().stability, crashed.memory().stability);
        EXPECT_DOUBLE_EQ(unanswered.memory().difficulty, crashed.memory().difficulty);
        const FactSummary slip = summaryOf(then("w1500", offset));
        const FactSummary slow = summaryOf(then("s", offset));
        EXPECT_DOUBLE_EQ(slip.memory().stability, slow.memory().stability);
        EXPECT_DOUBLE_EQ(slip.memory().difficulty, slow.memory().difficulty);
        EXPECT_TRUE(slip.lastMissed());
    }
}

TEST_P(AfterHistory, MoreRightAnswersTheSameDayNeverBringItNearer)
{
    const std::string reviewed = then("f", 2);
    const Day once = dueDay(reviewed);
    EXPECT_GE(dueDay(reviewed + " f"), once);
    EXPECT_GE(dueDay(reviewed + " f f f"), once);
    // Nor does an unfinished plane change anything.
    EXPECT_EQ(dueDay(reviewed + " u"), once);
}

TEST_P(AfterHistory, AFluentAnswerOnItsDueDaySpacesTheNextReviewFurther)
{
    const FactSummary before = summaryOf(history());
    const Day due = *before.dueDay();
    const FactSummary reviewed = summaryOf(history() + " f@" + std::to_string(due));
    EXPECT_GT(reviewed.memory().stability, before.memory().stability);
    EXPECT_GE(*reviewed.dueDay() - due, due - *before.lastTriedOn());
}

TEST_P(AfterHistory, AClockSetBackCountsAsTheSameDay)
{
    const Day last = *summaryOf(history()).lastTriedOn();
    const FactSummary back = summaryOf(history() + " c@" + std::to_string(last - 5));
    EXPECT_EQ(back.lapses(), summaryOf(history()).lapses());
    EXPECT_EQ(back.dueDay(), summaryOf(history() + " c").dueDay());
}

TEST_P(AfterHistory, KnownOnADayWhileItsRecallHolds)
{
    const FactSummary summary = summaryOf(history());
    const Day last = *summary.lastTriedOn();
    for (const double recall : {0.5, 0.8, learnedRecall, 0.95}) {
        for (Day day = last; day < last + 200; ++day)
            ASSERT_EQ(summary.knownOn(day, recall), summary.recall(day) >= recall) << recall << " on day " << day;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AfterHistory,
                         ::testing::Values("f@10", "s@10", "c@10", "f@10 f@11", "f@10 f@12 f@20", "c@10 c@11 s@12",
                                           "f@10 c@30 f@31", "5900@10 5900@40 5900@100"));

TEST(ReviewSchedule, ReviewsTakenOnTheirDayKeepSpacingOut)
{
    std::string history = "f@0";
    int interval = 0;
    for (int review = 0; review < 6; ++review) {
        const FactSummary summary = summaryOf(history);
        const Day due = *summary.dueDay();
        const int next = due - *summary.lastTriedOn();
        EXPECT_GT(next, interval) << history;
        interval = next;
        history += " f@" + std::to_string(due);
    }
}

TEST(ReviewSchedule, ALateReviewCountsFromTheDayItWasTaken)
{
    const Day onTime = dueDay("f@0 f@20");
    const Day late = dueDay("f@0 f@60");
    EXPECT_GT(onTime, 20);
    EXPECT_GT(late, 60);
    // Recalled after a longer wait, the memory grew more.
    EXPECT_GT(late - 60, onTime - 20);
}

} // namespace
