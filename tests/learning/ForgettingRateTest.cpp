// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast this child forgets against the model's defaults: 1 for a new
// child, fitted to the child's own reviews as they come, and what counts as
// learned follows it.
#include "Histories.h"

#include "learning/FactRecord.h"
#include "learning/ForgettingRate.h"
#include "learning/Fsrs.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

// `count` reviews, each `ratio` stabilities after the last, `recalled` of them answered.
ForgettingRate reviews(double ratio, int count, int recalled)
{
    ForgettingRate rate;
    for (int i = 0; i < count; ++i)
        rate.addReview(ratio * 10, 10, i < recalled);
    return rate;
}

TEST(ForgettingRate, ANewChildForgetsAsTheModelSays)
{
    const ForgettingRate rate;
    EXPECT_EQ(rate.scale(), 1.0);
    EXPECT_EQ(rate.reviews(), 0);
}

TEST(ForgettingRate, NoDaysOrNoMemoryIsNoReview)
{
    ForgettingRate rate;
    rate.addReview(0, 10, false);
    rate.addReview(-3, 10, false);
    rate.addReview(5, 0, false);
    EXPECT_EQ(rate.reviews(), 0);
    EXPECT_EQ(rate.scale(), 1.0);
}

struct RateCase {
    double ratio; // days over stability
    double recalledShare;
};

void PrintTo(const RateCase &c, std::ostream *out)
{
    *out << c.recalledShare << " recalled after " << c.ratio << " stabilities";
}

class FittedRate : public ::testing::TestWithParam<RateCase> {
protected:
    ForgettingRate fitted(int count) const
    {
        return reviews(GetParam().ratio, count, static_cast<int>(std::lround(GetParam().recalledShare * count)));
    }
    // The scale under which the model's recall matches the child's.
    double truth() const { return fsrs::intervalDays(1, GetParam().recalledShare) / GetParam().ratio; }
};

// The more reviews, the nearer the child's own rate, from 1 on.
TEST_P(FittedRate, MovesFromTheDefaultsToTheChildsRecall)
{
    double before = 1.0;
    for (const int count : {1, 10, 100, 1000, 10'000}) {
        const double scale = fitted(count).scale();
        EXPECT_LE(std::abs(std::log2(scale / truth())), std::abs(std::log2(before / truth())) + 1e-9) << count;
        before = scale;
    }
    // Within the fit's steps once there are plenty.
    EXPECT_NEAR(std::log2(fitted(10'000).scale()), std::log2(truth()), 0.75) << "truth " << truth();
}

// The fit holds to the defaults like about a hundred reviews would: a
// child's slips over a week do not undo what the defaults say, and a few
// hundred reviews of their own bring the rate most of the way.
TEST_P(FittedRate, MostOfTheWayAfterAThousandReviews)
{
    EXPECT_GE(std::abs(std::log2(fitted(1000).scale())), 0.5 * std::abs(std::log2(truth())));
}

INSTANTIATE_TEST_SUITE_P(Table, FittedRate,
                         ::testing::Values(RateCase{1, 0.8}, RateCase{1, 0.7}, RateCase{0.5, 0.85}, RateCase{4, 0.9},
                                           RateCase{2, 0.6}, RateCase{1.2, 0.95}));

TEST(ForgettingRate, FasterOrSlowerThanTheModelAndHeldToItWhileThereAreFew)
{
    // Forgotten at a stability's days, where the model expects 90 %.
    EXPECT_GT(reviews(1, 100, 50).scale(), 1.0);
    EXPECT_GT(reviews(1, 100, 0).scale(), reviews(1, 100, 50).scale());
    // Recalled long after, where the model expects to have forgotten.
    EXPECT_LT(reviews(8, 100, 100).scale(), 1.0);
    // Until there are enough reviews, the defaults; after, the more the surer.
    constexpr int enough = ForgettingRate::fewestReviews;
    EXPECT_EQ(reviews(1, enough - 1, 0).scale(), 1.0);
    EXPECT_EQ(reviews(8, enough - 1, enough - 1).scale(), 1.0);
    EXPECT_GT(reviews(1, enough, 0).scale(), 1.0);
    EXPECT_LT(reviews(1, enough, 0).scale(), reviews(1, 10 * enough, 0).scale());
    EXPECT_GT(reviews(8, enough, enough).scale(), reviews(8, 10 * enough, 10 * enough).scale());
    // Never beyond a sensible range, however one-sided the reviews.
    EXPECT_GT(reviews(100, 1000, 1000).scale(), 0.0);
    EXPECT_LT(reviews(0.02, 1000, 0).scale(), 100.0);
}

// A child who forgets fast: sums the model's defaults call learned are not
// learned for this child.
TEST(ForgettingRate, DecidesWhatCountsAsLearned)
{
    FactRecord record(PracticeFacts::game());
    const auto sums = PracticeFacts::game().inSets(PracticeSets::only({3, 5}));
    for (std::size_t i = 0; i < 60; ++i) {
        // Known at first sight, lost by the day the model expected 90 %.
        addTries(record, PracticeFacts::game()[sums[i]].question, "f@0 c@16");
    }
    EXPECT_GT(record.forgetting().scale(), 1.0);
    EXPECT_EQ(record.forgetting().reviews(), 60);
    addTries(record, "7+8", "f@20");
    const FactId sum = factOf("7+8");
    const Day today = 20 + static_cast<Day>(record.summary(sum).memory().stability * 0.8);
    EXPECT_TRUE(record.summary(sum).learned(today));
    EXPECT_FALSE(record.learned(sum, today));
    EXPECT_EQ(record.status(sum, today), FactStatus::Practising);
    EXPECT_LT(record.recall(sum, today), record.summary(sum).recall(today));
    EXPECT_LT(*record.dueDay(sum, learnedRecall), *record.summary(sum).dueDay(learnedRecall));
    EXPECT_EQ(record.learnedCount(PracticeSets::only({4}), today), 0);
    // On the day itself it is still known.
    EXPECT_TRUE(record.learned(sum, 20));
}

// A day's later tries are no reviews: only the first says what was kept.
TEST(ForgettingRate, OnlyEachDaysFirstTryOfASumAskedBefore)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "7+8", "c@0 c c f");
    EXPECT_EQ(record.forgetting().reviews(), 0);
    addTries(record, "7+8", "c@3 c f f u@4");
    EXPECT_EQ(record.forgetting().reviews(), 1);
    addTries(record, "7+8", "f@5");
    EXPECT_EQ(record.forgetting().reviews(), 2);
}

} // namespace
