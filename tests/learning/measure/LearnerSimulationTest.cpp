// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of the learning figures whose faults would skew them without a
// sign: the learner models, the child, Leitner's boxes, the flashcards'
// grades and the intervals. The figures themselves are printed, never checked.
#include "FsrsFlashcards.h"
#include "LearnerModel.h"
#include "Leitner.h"
#include "SimulatedChild.h"
#include "Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace pelorin::simulation;

namespace {

const PracticeFacts &facts()
{
    return PracticeFacts::game();
}

// Dereferences the lookup without a check, so every question named in these tests must exist in
// the game's facts.
FactId sum(const char *question)
{
    return *facts().find(question);
}

// Converts a day and an hour of that day to Seconds, with 17:00 as the default sitting. For
// example, at(1) is 86,400 + 61,200 = 147,600.
Seconds at(double day, double hour = 17)
{
    return day * daySeconds + hour * 3600;
}

// The count of 27 pins the rule as a whole. The four false cases each break one limit: an answer
// of 10, a left number of 10, a double above 5, and subtracting more than 1.
TEST(LearnerSimulation, TheSumsKnownAtTheStartAreTheTwentySevenOfOneMoreOneLessAndSmallDoubles)
{
    EXPECT_EQ(std::ranges::count_if(facts().all(), knownAtStart), 27);
    EXPECT_TRUE(knownAtStart(facts()[sum("1+1")]));
    EXPECT_TRUE(knownAtStart(facts()[sum("8+1")]));
    EXPECT_TRUE(knownAtStart(facts()[sum("5+5")]));
    EXPECT_TRUE(knownAtStart(facts()[sum("9-1")]));
    EXPECT_FALSE(knownAtStart(facts()[sum("9+1")]));
    EXPECT_FALSE(knownAtStart(facts()[sum("10-1")]));
    EXPECT_FALSE(knownAtStart(facts()[sum("6+6")]));
    EXPECT_FALSE(knownAtStart(facts()[sum("4-3")]));
}

class EveryModel : public testing::TestWithParam<ModelKind> {};

// Default ChildMemory, so ability 0. A known sum must be at least 0.9 at the first sitting, and an
// unmet one below 0.01.
TEST_P(EveryModel, KnowsTheKnownSumsOnDayZeroAndNoOtherSum)
{
    const auto model = makeModel(GetParam(), facts(), {});
    EXPECT_GE(model->recall(sum("2+2"), at(0)), 0.9);
    EXPECT_GE(model->recall(sum("3-1"), at(0)), 0.9);
    EXPECT_LT(model->recall(sum("7+8"), at(0)), 0.01);
}

// One missed try followed by the answer shown. Recall must fall from a minute later to the next
// day to a week later, and a known sum must also fade between day 0 and day 50.
TEST_P(EveryModel, RecallFallsWithTime)
{
    const auto model = makeModel(GetParam(), facts(), {});
    const FactId fact = sum("7+8");
    model->attempt(fact, at(0), false);
    model->study(fact, at(0) + 5, Study::Full);
    const double soon = model->recall(fact, at(0) + 60);
    const double nextDay = model->recall(fact, at(1));
    const double week = model->recall(fact, at(7));
    EXPECT_GT(soon, nextDay);
    EXPECT_GT(nextDay, week);
    EXPECT_GT(model->recall(sum("2+2"), at(0)), model->recall(sum("2+2"), at(50)));
}

// Both models share the same first day. Only one then gets right tries on days 1, 3 and 7, and by
// day 20 it must lead by more than 0.1.
TEST_P(EveryModel, RecallRisesWithSpacedPractice)
{
    const auto once = makeModel(GetParam(), facts(), {});
    const auto practised = makeModel(GetParam(), facts(), {});
    const FactId fact = sum("6+7");
    for (auto *model : {once.get(), practised.get()}) {
        model->attempt(fact, at(0), false);
        model->study(fact, at(0) + 5, Study::Full);
    }
    for (const double day : {1.0, 3.0, 7.0})
        practised->attempt(fact, at(day), true);
    EXPECT_GT(practised->recall(fact, at(20)), once->recall(fact, at(20)) + 0.1);
}

// Same history for a child one standard deviation above and one below. GE rather than GT allows a
// model in which both sit at the same value at day 6.
TEST_P(EveryModel, AnAbleChildKeepsMore)
{
    const auto able = makeModel(GetParam(), facts(), {.ability = 1});
    const auto less = makeModel(GetParam(), facts(), {.ability = -1});
    const FactId fact = sum("8+5");
    for (auto *model : {able.get(), less.get()}) {
        model->attempt(fact, at(0), false);
        model->study(fact, at(0) + 5, Study::Full);
        model->attempt(fact, at(2), true);
    }
    EXPECT_GE(able->recall(fact, at(6)), less->recall(fact, at(6)));
}

// Maps each model's name to a test-name identifier. Any name other than ACT-R or half-life becomes
// "Fading", so a fourth model would need its own case here, since gtest rejects duplicate
// parameter names.
INSTANTIATE_TEST_SUITE_P(LearnerSimulation, EveryModel, testing::ValuesIn(allModels),
                         [](const auto &info) { return std::string(modelName(info.param) == "ACT-R" ? "Actr"
                                                                   : modelName(info.param) == "half-life" ? "HalfLife"
                                                                                                           : "Fading"); });

// A memory that recalls everything or nothing.
class FixedMemory : public LearnerModel {
public:
    // Returns p for every sum and time and ignores every event, so the child's answers depend only
    // on p and the child's own draws.
    explicit FixedMemory(double p) : p_(p) {}
    std::string_view name() const override { return "fixed"; }
    double recall(FactId, Seconds) const override { return p_; }
    void attempt(FactId, Seconds, bool) override {}
    void study(FactId, Seconds, Study) override {}

private:
    double p_;
};

// With recall 1 every answer must be Recalled in 1–6 s. With recall 0 none is recalled, and each
// answer is either a wrong key or counting on the fingers, each within its time window. Over 1000
// tries the wrong share must sit within 0.05 of wrongShare. Exactly half the recall times lie
// below the median.
TEST(LearnerSimulation, TheChildTypesRecalledSumsQuicklyAndCountsOrGuessesTheOthers)
{
    SimulatedChild child({}, 7);
    const FixedMemory knows(1), knowsNot(0);
    int wrong = 0;
    for (int i = 0; i < 1000; ++i) {
        const Answer recalled = child.answer(0, 0, knows);
        EXPECT_EQ(recalled.response, Response::Recalled);
        EXPECT_GT(recalled.ms, 1000);
        EXPECT_LT(recalled.ms, 6000);
        const Answer other = child.answer(0, 0, knowsNot);
        EXPECT_NE(other.response, Response::Recalled);
        if (other.response == Response::Wrong) {
            ++wrong;
            EXPECT_GE(other.ms, child::wrongKeyFromMs);
            EXPECT_LE(other.ms, child::wrongKeyToMs);
        } else {
            EXPECT_GE(other.ms, child::countingFromMs);
            EXPECT_LE(other.ms, child::countingToMs);
        }
    }
    EXPECT_NEAR(wrong / 1000.0, child::wrongShare, 0.05);
    EXPECT_GT(child.recalledWithinShare(6000), 0.99);
    EXPECT_NEAR(child.recalledWithinShare(static_cast<int>(child::recallMedianMs)), 0.5, 1e-9);
}

// The trace shows a card's gap doubling with its box: box 1 is due the next day, and a card in box
// 2 heard on day 0 is due on day 2. Card 0, right on days 0, 2, 6, 14 and 30, climbs to box 5 and
// stays there: 2 to 6 is 4 days, 6 to 14 is 8, and 30 to 46 is 16. Card 1, right on day 1, moves
// to box 2, due day 3.
TEST(LearnerSimulation, LeitnerMovesARightCardUpABoxAndAMissedOneBackToTheFirst)
{
    Leitner boxes(10);
    EXPECT_EQ(boxes.session(0, 3), (std::vector<FactId>{0, 1, 2}));
    boxes.heard(0, 0, true);
    boxes.heard(1, 0, false);
    boxes.heard(2, 0, true);
    EXPECT_EQ(boxes.box(0), 2);
    EXPECT_EQ(boxes.box(1), 1);
    EXPECT_EQ(boxes.dueDay(0), 2);
    EXPECT_EQ(boxes.dueDay(1), 1);
    // Day 1: only card 1 is due; new cards fill the session.
    EXPECT_EQ(boxes.session(1, 3), (std::vector<FactId>{1, 3, 4}));
    boxes.heard(1, 1, true);
    boxes.heard(0, 2, true);
    boxes.heard(0, 6, true);
    boxes.heard(0, 14, true);
    boxes.heard(0, 30, true);
    EXPECT_EQ(boxes.box(0), 5);
    EXPECT_EQ(boxes.dueDay(0), 46);
    boxes.heard(0, 46, false);
    EXPECT_EQ(boxes.box(0), 1);
    // The most overdue first: card 2 was due on day 2, card 1 on day 3.
    EXPECT_EQ(boxes.session(10, 2), (std::vector<FactId>{2, 1}));
}

// Counting is Again even on a first showing. 7000 ms exceeds hardAfterMs (6000), so it grades
// Hard. A quick recall on the first showing grades Easy rather than Good.
TEST(LearnerSimulation, FlashcardsAreGradedFromTheAnswer)
{
    using pelorin::learning::fsrs::Grade;
    EXPECT_EQ(FsrsFlashcards::grade({Response::Wrong, 3000}, false), Grade::Again);
    EXPECT_EQ(FsrsFlashcards::grade({Response::Counted, 9000}, true), Grade::Again);
    EXPECT_EQ(FsrsFlashcards::grade({Response::Recalled, 2500}, false), Grade::Good);
    EXPECT_EQ(FsrsFlashcards::grade({Response::Recalled, 7000}, false), Grade::Hard);
    EXPECT_EQ(FsrsFlashcards::grade({Response::Recalled, 2500}, true), Grade::Easy);
}

// 17:12 on day 3 to 17:00 on day 4 is under 24 hours but still one calendar day. Day 3 to day 10
// counts 7 despite the extra half hour. Within day 3, a quarter hour is 0.25/24 of a day.
TEST(LearnerSimulation, FlashcardsCountWholeDaysBetweenSittings)
{
    EXPECT_DOUBLE_EQ(FsrsFlashcards::elapsedDays(at(3, 17.2), at(4, 17)), 1);
    EXPECT_DOUBLE_EQ(FsrsFlashcards::elapsedDays(at(3, 17), at(10, 17.5)), 7);
    EXPECT_NEAR(FsrsFlashcards::elapsedDays(at(3, 17), at(3, 17.25)), 0.25 / 24, 1e-9);
}

// The half-width is 1.96 times the sample standard deviation (n - 1) over the square root of n.
// For 1..5 the variance is 10/4 = 2.5. The paired differences 2, 3, 4 have mean 3 and sd 1, giving
// 1.96/sqrt(3) ≈ 1.13.
TEST(LearnerSimulation, IntervalsOnAKnownSample)
{
    const Estimate e = estimate({1, 2, 3, 4, 5});
    EXPECT_DOUBLE_EQ(e.mean, 3);
    // sd = sqrt(2.5); 1.96 * sd / sqrt(5)
    EXPECT_NEAR(e.halfWidth, 1.385929, 1e-6);
    const Estimate d = pairedDifference({3, 5, 7}, {1, 2, 3});
    EXPECT_DOUBLE_EQ(d.mean, 3);
    EXPECT_NEAR(d.halfWidth, 1.96 * 1 / std::sqrt(3.0), 1e-9);
}

} // namespace
