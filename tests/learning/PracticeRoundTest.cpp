// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round as it is played: each plane's sum, and a missed sum
// coming back until it has been answered right three times in the round.
#include "Histories.h"

#include "learning/PracticeRound.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace pelorin;
using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

FactTry right(Day day, int ms = 2000)
{
    FactTry attempt;
    attempt.day = day;
    attempt.answerMs = ms;
    return attempt;
}

FactTry crash(Day day)
{
    FactTry attempt;
    attempt.day = day;
    attempt.crashed = true;
    return attempt;
}

// How the child answers the n-th plane (from 0) carrying a sum.
using Child = std::function<FactTry(const std::string &question, int plane)>;

// Plays the round to its end; the questions in the order they flew.
std::vector<std::string> play(PracticeRound &round, const Child &child)
{
    std::vector<std::string> flown;
    while (const auto fact = round.nextFact()) {
        flown.push_back(PracticeFacts::game()[*fact].question);
        round.planeFinished(child(flown.back(), static_cast<int>(flown.size()) - 1));
        if (flown.size() > 100)
            break;
    }
    EXPECT_TRUE(round.over());
    return flown;
}

std::vector<int> planesOf(const std::vector<std::string> &flown, const std::string &question)
{
    std::vector<int> planes;
    for (std::size_t i = 0; i < flown.size(); ++i) {
        if (flown[i] == question)
            planes.push_back(static_cast<int>(i));
    }
    return planes;
}

class Round : public ::testing::Test {
protected:
    Round()
    {
        for (const char *question : {"1+1", "1+2", "1+3", "2+2", "3+3", "4+4", "5+4", "6+3", "6+4", "7+2",
                                     "8+1", "2+7", "3+4", "4+3", "5+2"})
            addTries(record, question, "f@4 f@5");
    }

    FactRecord record{PracticeFacts::game()};
    Day today = 6; // every sum above is due
    fakes::ScriptedRandom random;
};

TEST_F(Round, AllRightFliesThePlanAndEnds)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    std::vector<std::string> planned;
    for (const PlannedPlane &plane : round.plan())
        planned.push_back(PracticeFacts::game()[plane.fact].question);
    EXPECT_FALSE(round.over());
    const auto flown = play(round, [&](const std::string &, int) { return right(today); });
    EXPECT_EQ(flown, planned);
    EXPECT_EQ(flown.size(), 15u);
    EXPECT_FALSE(round.nextFact());
}

struct ReturnCase {
    const char *name;
    double draw;                // decides 2 or 3 planes later
    std::vector<bool> answers;  // the answers of the missed sum's planes, from its first
    std::vector<int> planes;    // where it flew
};

void PrintTo(const ReturnCase &c, std::ostream *out)
{
    *out << c.name;
}

class MissedSumReturns : public Round, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(MissedSumReturns, UntilThreeRightsInTheRound)
{
    const ReturnCase &c = GetParam();
    random.fallback = c.draw;
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    const std::string missed = PracticeFacts::game()[round.plan().front().fact].question;
    int asked = 0;
    const auto flown = play(round, [&](const std::string &question, int) {
        if (question != missed)
            return right(today);
        const bool answer = asked < static_cast<int>(c.answers.size()) ? c.answers[static_cast<std::size_t>(asked)] : true;
        ++asked;
        return answer ? right(today) : crash(today);
    });
    EXPECT_EQ(planesOf(flown, missed), c.planes);
    EXPECT_FALSE(round.owesReturn(*PracticeFacts::game().find(missed)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissedSumReturns,
    ::testing::Values(
        ReturnCase{"TwoLater", 0.0, {false}, {0, 2, 4, 6}},
        ReturnCase{"ThreeLater", 0.9, {false}, {0, 3, 6, 9}},
        ReturnCase{"MissedAgain", 0.0, {false, false, true}, {0, 2, 4, 6, 8}},
        ReturnCase{"MissedOnItsLastReturn", 0.0, {false, true, true, false}, {0, 2, 4, 6, 8}},
        ReturnCase{"RightFirstNeverReturns", 0.0, {true}, {0}}));

TEST_F(Round, RightsBeforeTheMissCount)
{
    // A new sum is planned twice; a right answer before its miss counts.
    FactRecord fresh(PracticeFacts::game());
    PracticeRound round(fresh, PracticeSets::only({2}), 0, random);
    int asked = 0;
    const auto flown = play(round, [&](const std::string &question, int) {
        if (question != "1+1")
            return right(0);
        return asked++ == 1 ? crash(0) : right(0);
    });
    // Planned at 0 and 3: right, then missed; back at 5 and 7 for rights two and three.
    EXPECT_EQ(planesOf(flown, "1+1"), (std::vector<int>{0, 3, 5, 7}));
}

TEST_F(Round, EveryPlaneMissedStopsAtTheLongest)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    const auto flown = play(round, [&](const std::string &, int) { return crash(today); });
    EXPECT_EQ(flown.size(), 20u);
    const auto summary = round.summary();
    EXPECT_EQ(summary.planes, 20);
    EXPECT_EQ(summary.misses, 20);
}

TEST_F(Round, ReturnsStillOwedGoOnPastThePlanUpToTheLongest)
{
    random.fallback = 0.0;
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    const auto flown = play(round, [&](const std::string &, int plane) {
        return plane == 14 ? crash(today) : right(today);
    });
    // The 15th plane is missed: it returns at 16 and 18, with sums the child
    // knows or has answered in the round between; the round stops at 20.
    ASSERT_EQ(flown.size(), 20u);
    EXPECT_EQ(planesOf(flown, flown[14]), (std::vector<int>{14, 16, 18}));
    const std::vector<std::string> before(flown.begin(), flown.begin() + 14);
    for (const std::size_t filler : {15u, 17u, 19u}) {
        const bool answered = std::ranges::find(before, flown[filler]) != before.end();
        const bool learned = record.summary(*PracticeFacts::game().find(flown[filler])).learned();
        EXPECT_TRUE(answered || learned) << flown[filler];
    }
}

TEST_F(Round, NeverTheSameSumTwiceInARow)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        fakes::SeededRandom seeded{seed};
        FactRecord fresh(PracticeFacts::game());
        PracticeRound round(fresh, PracticeSets::only({4}), 0, seeded);
        fakes::SeededRandom child{seed + 1000};
        const auto flown = play(round, [&](const std::string &, int) {
            return child.next() < 0.4 ? crash(0) : right(0);
        });
        for (std::size_t i = 1; i < flown.size(); ++i)
            EXPECT_NE(flown[i], flown[i - 1]) << "seed " << seed << " plane " << i;
    }
}

TEST_F(Round, OnlyTheChosenSetsEvenForReturnsAndFillers)
{
    fakes::SeededRandom seeded{3};
    PracticeRound round(record, PracticeSets::only({5}), today, seeded);
    const auto flown = play(round, [&](const std::string &, int plane) {
        return plane % 3 == 0 ? crash(today) : right(today);
    });
    EXPECT_GE(flown.size(), 15u);
    for (const std::string &question : flown)
        EXPECT_EQ(PracticeFacts::game()[*PracticeFacts::game().find(question)].set, 5) << question;
}

TEST_F(Round, TheSameSeedAndChildTheSameRound)
{
    const auto once = [&](std::uint64_t seed) {
        FactRecord copy = record;
        fakes::SeededRandom seeded{seed};
        PracticeRound round(copy, PracticeSets::all(), today, seeded);
        return play(round, [&](const std::string &, int plane) { return plane % 4 == 1 ? crash(today) : right(today); });
    };
    EXPECT_EQ(once(11), once(11));
    EXPECT_NE(once(11), once(12));
}

TEST_F(Round, EachTryGoesIntoTheRecord)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    const FactId first = round.plan().front().fact;
    play(round, [&](const std::string &, int) { return right(today); });
    EXPECT_EQ(record.summary(first).tries(), 3);
    EXPECT_EQ(record.summary(first).nextReview(), today + 3); // its first review passed
}

TEST_F(Round, APlaneWithoutAnOutcomeIsLetGo)
{
    PracticeRound round(record, PracticeSets::only({2}), today, random);
    const FactId first = *round.nextFact();
    round.nextFact(); // the game ended mid-flight and a new round went on
    EXPECT_EQ(record.summary(first).tries(), 2);
    round.planeFinished(FactTry{}); // nothing answered, nothing crashed: not a try
    EXPECT_EQ(round.summary().planes, 0);
}

class RoundSummaryTest : public ::testing::Test {
protected:
    RoundSummaryTest()
    {
        for (const char *question : {"1+1", "1+2", "1+3", "2+2", "3+3", "4+4", "5+4", "6+3", "6+4", "7+2"})
            addTries(record, question, "f@4 f@5"); // due on day 6
        for (const char *question : {"8+1", "2+7", "3+4", "4+3", "5+2"})
            addTries(record, question, "f@3 f@4 f@5"); // due on day 8
    }

    // Plays a round on day 6; the child misses the first plane if told to,
    // and answers everything else right.
    RoundSummary playRound(bool missTheFirst)
    {
        PracticeRound round(record, PracticeSets::only({2}), 6, random);
        newSum = std::ranges::find(round.plan(), PlaneRole::New, &PlannedPlane::role)->fact;
        const std::string missed = missTheFirst ? PracticeFacts::game()[round.plan()[0].fact].question : "";
        firstSum = round.plan()[0].fact;
        bool missedOnce = false;
        flown = play(round, [&](const std::string &question, int) {
            if (question != missed || missedOnce)
                return right(6);
            missedOnce = true;
            return crash(6);
        });
        return round.summary();
    }

    FactRecord record{PracticeFacts::game()};
    fakes::ScriptedRandom random;
    FactId newSum = 0;
    FactId firstSum = 0;
    std::vector<std::string> flown;
};

TEST_F(RoundSummaryTest, CountsLearnedAndReviewedSums)
{
    const RoundSummary summary = playRound(false);
    EXPECT_EQ(summary.reviewed, 10);
    // Two new sums among the ten reviews, each asked twice and right both
    // times: fluent on one day, so not learned yet, and a review tomorrow.
    EXPECT_EQ(summary.learned, 0);
    EXPECT_FALSE(record.summary(newSum).learned());
    EXPECT_EQ(record.summary(newSum).nextReview(), 7);
    EXPECT_EQ(summary.planes, 15);
    EXPECT_EQ(summary.rightAnswers, 15);
    EXPECT_EQ(summary.misses, 0);

    // The next day they come as reviews, not as new sums, and are learned.
    PracticeRound tomorrow(record, PracticeSets::only({2}), 7, random);
    const auto planned = std::ranges::find(tomorrow.plan(), newSum, &PlannedPlane::fact);
    ASSERT_NE(planned, tomorrow.plan().end());
    EXPECT_EQ(planned->role, PlaneRole::Review);
    play(tomorrow, [&](const std::string &, int) { return right(7); });
    EXPECT_TRUE(record.summary(newSum).learned());
    EXPECT_EQ(tomorrow.summary().learned, 2);
}

TEST_F(RoundSummaryTest, ASumFluentTodayLeavesItsNewPlaceToAnother)
{
    playRound(false);
    // A later round the same day takes on other new sums.
    PracticeRound later(record, PracticeSets::only({2}), 6, random);
    for (const PlannedPlane &plane : later.plan()) {
        if (plane.role == PlaneRole::New) {
            EXPECT_NE(plane.fact, newSum);
        }
    }
    EXPECT_GT(std::ranges::count(later.plan(), PlaneRole::New, &PlannedPlane::role), 0);
}

TEST_F(RoundSummaryTest, ReturnsOfAMissedReviewExtendTheRound)
{
    const RoundSummary summary = playRound(true);
    EXPECT_EQ(summary.reviewed, 10);
    EXPECT_EQ(planesOf(flown, PracticeFacts::game()[firstSum].question), (std::vector<int>{0, 2, 4, 6}));
    // Its three returns came on top of the plan: the new sum still came twice.
    EXPECT_EQ(planesOf(flown, PracticeFacts::game()[newSum].question).size(), 2u);
    EXPECT_EQ(summary.planes, 18);
    EXPECT_EQ(summary.misses, 1);
    EXPECT_EQ(summary.rightAnswers, 17);
    EXPECT_TRUE(record.summary(firstSum).learned()); // one missed day in its last three
}

} // namespace
