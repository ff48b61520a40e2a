// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FSRS-6 as published: recall is 90 % after `stability` days and fades as a
// power of time; a review grows the stability the more, the later it comes;
// a lapse shrinks it; the difficulty moves against the grade and stays
// within 1 to 10.
#include "learning/Fsrs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pelorin::learning;
using namespace pelorin::learning::fsrs;

namespace {

// Listed from hardest to easiest grade: the tests that compare neighbouring grades rely on this
// order, and each grade's integer value minus one indexes its first-stability parameter in w.
const Grade grades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};

// Parameterised by a stability in days; the instantiation runs from a fraction of a day to about
// ten years.
class Stabilities : public ::testing::TestWithParam<double> {};

TEST_P(Stabilities, RecallIsNinetyPercentAfterStabilityDays)
{
    const double stability = GetParam();
    EXPECT_DOUBLE_EQ(retrievability(0, stability), 1.0);
    // Recall at exactly stability days is 0.9, which is what makes stability the 90 % interval.
    EXPECT_NEAR(retrievability(stability, stability), 0.9, 1e-12);
    // The same for any decay the parameters give.
    Parameters steep;
    // Only w[20] differs from the defaults, so the 0.9 anchor at stability days must not depend on
    // it.
    steep.w[20] = 0.8;
    EXPECT_NEAR(retrievability(stability, stability, steep), 0.9, 1e-12);
    // The inverse direction: asking for 0.9 retention returns the stability itself.
    EXPECT_DOUBLE_EQ(intervalDays(stability, 0.9), stability);
}

TEST_P(Stabilities, RecallFallsWithTimeAndNeverBelowZero)
{
    const double stability = GetParam();
    double before = 1.0;
    // Gaps run from half a day to a century; each must lower recall strictly, yet recall stays
    // above zero even at 36,500 days.
    for (const double days : {0.5, 1.0, 2.0, 7.0, 30.0, 365.0, 36'500.0}) {
        const double r = retrievability(days, stability);
        EXPECT_LT(r, before) << days << " days";
        EXPECT_GT(r, 0.0) << days << " days";
        before = r;
    }
    // A stronger memory fades more slowly.
    EXPECT_GT(retrievability(10, stability * 2), retrievability(10, stability));
}

TEST_P(Stabilities, IntervalInvertsRecall)
{
    const double stability = GetParam();
    for (const double retention : {0.5, 0.7, 0.8, 0.9, 0.95, 0.99}) {
        const double days = intervalDays(stability, retention);
        // Round trip: days worked out for a retention, fed back into retrievability, must give
        // that retention within 1e-9.
        EXPECT_NEAR(retrievability(days, stability), retention, 1e-9) << retention;
    }
    // Asking for more recall means reviewing sooner.
    EXPECT_LT(intervalDays(stability, 0.95), intervalDays(stability, 0.9));
}

INSTANTIATE_TEST_SUITE_P(Days, Stabilities, ::testing::Values(0.01, 0.2172, 1.0, 3.26, 16.0, 100.0, 3650.0));

TEST(Fsrs, NoMemoryNoRecall)
{
    // Zero or negative stability gives exactly 0, not a value from dividing by it.
    EXPECT_EQ(retrievability(0, 0), 0.0);
    EXPECT_EQ(retrievability(5, -1), 0.0);
}

TEST(Fsrs, FirstStabilityByGradeIsItsParameterAndAnEasierGradeRemembersLonger)
{
    const Parameters p;
    // Default-constructed, so it is only a real first review from the second grade on; the check
    // below skips Again for that reason.
    MemoryState previous;
    for (const Grade grade : grades) {
        SCOPED_TRACE(static_cast<int>(grade));
        const MemoryState first = firstReview(grade);
        EXPECT_DOUBLE_EQ(first.stability, p.w[static_cast<std::size_t>(grade) - 1]);
        EXPECT_GE(first.difficulty, 1.0);
        EXPECT_LE(first.difficulty, 10.0);
        if (grade != Grade::Again) {
            // Each easier grade must start with a higher stability and a lower difficulty than the
            // grade before it, e.g. Good over Hard.
            EXPECT_GT(first.stability, previous.stability);
            EXPECT_LT(first.difficulty, previous.difficulty);
        }
        previous = first;
    }
    // Other parameters are honoured.
    Parameters mine;
    mine.w[2] = 5.0;
    // Only w[2] is changed and Good's first stability follows it, so Good reads index 2.
    EXPECT_DOUBLE_EQ(firstReview(Grade::Good, mine).stability, 5.0);
}

// Memories a review may start from: each first grade, and some older ones.
std::vector<MemoryState> memories()
{
    std::vector<MemoryState> result;
    for (const Grade grade : grades)
        result.push_back(firstReview(grade));
    // Hand-made states are {stability, difficulty}, in the order PrintTo shows them: a middling
    // memory, a strong easy one and a weak one near the top difficulty.
    result.push_back({30.0, 5.0});
    result.push_back({200.0, 2.0});
    result.push_back({0.5, 9.5});
    return result;
}

class FromMemory : public ::testing::TestWithParam<MemoryState> {};

void PrintTo(const MemoryState &m, std::ostream *out)
{
    *out << "S " << m.stability << ", D " << m.difficulty;
}

TEST_P(FromMemory, ARecallAfterALongerGapGrowsStabilityMore)
{
    const MemoryState start = GetParam();
    for (const Grade grade : {Grade::Hard, Grade::Good, Grade::Easy}) {
        SCOPED_TRACE(static_cast<int>(grade));
        double before = start.stability;
        for (const double days : {1.0, 2.0, 5.0, 20.0, 100.0}) {
            const double grown = review(start, days, grade).stability;
            EXPECT_GE(grown, start.stability) << days << " days";
            // Compared both to the start and to the previous gap, so growth must never shrink as
            // the gap lengthens; equal is allowed.
            EXPECT_GE(grown, before) << days << " days";
            before = grown;
        }
    }
}

TEST_P(FromMemory, AnEasierGradeGrowsStabilityMore)
{
    const MemoryState start = GetParam();
    for (const double days : {1.0, 3.0, 30.0}) {
        EXPECT_LT(review(start, days, Grade::Again).stability, review(start, days, Grade::Hard).stability);
        EXPECT_LT(review(start, days, Grade::Hard).stability, review(start, days, Grade::Good).stability);
        EXPECT_LT(review(start, days, Grade::Good).stability, review(start, days, Grade::Easy).stability);
    }
}

TEST_P(FromMemory, AgainLowersStabilityAndRaisesDifficulty)
{
    const MemoryState start = GetParam();
    // Includes a zero-day gap: even a same-day lapse must shrink stability while keeping it
    // positive.
    for (const double days : {0.0, 1.0, 3.0, 30.0}) {
        const MemoryState after = review(start, days, Grade::Again);
        EXPECT_LT(after.stability, start.stability) << days << " days";
        EXPECT_GT(after.stability, 0.0) << days << " days";
        // Difficulty is capped at 10, so a rise is only required below the cap.
        if (start.difficulty < 10.0) {
            EXPECT_GT(after.difficulty, start.difficulty) << days << " days";
        }
    }
}

TEST_P(FromMemory, ASameDayRightAnswerNeverLowersStability)
{
    const MemoryState start = GetParam();
    // Gaps under one day, where a right answer may add little but must never take stability away.
    for (const double days : {0.0, 0.5, 0.99}) {
        EXPECT_GE(review(start, days, Grade::Good).stability, start.stability) << days;
        EXPECT_GE(review(start, days, Grade::Easy).stability, start.stability) << days;
    }
}

TEST_P(FromMemory, EasyLowersDifficultyHardRaisesIt)
{
    const MemoryState start = GetParam();
    const MemoryState easy = review(start, 3, Grade::Easy);
    // The checks are guarded at 1 and 10 because difficulty cannot move past those bounds.
    if (start.difficulty > 1.0) {
        EXPECT_LT(easy.difficulty, start.difficulty);
    }
    if (start.difficulty < 10.0) {
        EXPECT_GT(review(start, 3, Grade::Hard).difficulty, start.difficulty);
    }
    EXPECT_LT(review(start, 3, Grade::Good).difficulty, review(start, 3, Grade::Hard).difficulty);
    EXPECT_GT(review(start, 3, Grade::Hard).difficulty, easy.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Table, FromMemory, ::testing::ValuesIn(memories()));

TEST(Fsrs, DifficultyStaysBetweenOneAndTen)
{
    MemoryState hard = firstReview(Grade::Again);
    MemoryState easy = firstReview(Grade::Easy);
    for (int i = 0; i < 200; ++i) {
        // 200 repeated lapses or easy answers with gaps cycling 1 to 5 days; ASSERT stops at the
        // first step that leaves the range.
        hard = review(hard, 1 + i % 5, Grade::Again);
        easy = review(easy, 1 + i % 5, Grade::Easy);
        ASSERT_GE(hard.difficulty, 1.0);
        ASSERT_LE(hard.difficulty, 10.0);
        ASSERT_GE(easy.difficulty, 1.0);
        ASSERT_LE(easy.difficulty, 10.0);
        ASSERT_GT(hard.stability, 0.0);
    }
    // After that many one-sided reviews, difficulty must have been driven close to each bound.
    EXPECT_GT(hard.difficulty, 9.0);
    EXPECT_LT(easy.difficulty, 2.0);
}

TEST(Fsrs, ReviewsOnTheirDueDayKeepSpacingOut)
{
    MemoryState memory = firstReview(Grade::Good);
    double interval = 0;
    for (int n = 0; n < 8; ++n) {
        // Reviewing Good exactly when recall reaches 90 % must give a longer interval each time,
        // over eight reviews.
        const double next = intervalDays(memory.stability, 0.9);
        EXPECT_GT(next, interval) << "review " << n;
        interval = next;
        memory = review(memory, interval, Grade::Good);
    }
}

} // namespace
