// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The planes a practice round means to fly, from the player's record.
#include "Histories.h"

#include "learning/RoundPlan.h"

#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace pelorin;
using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

std::vector<std::string> questions(const std::vector<PlannedPlane> &plan)
{
    std::vector<std::string> result;
    for (const PlannedPlane &plane : plan)
        result.push_back(PracticeFacts::game()[plane.fact].question);
    return result;
}

int count(const std::vector<PlannedPlane> &plan, PlaneRole role)
{
    return static_cast<int>(std::ranges::count(plan, role, &PlannedPlane::role));
}

// Twelve sums learned on day 5, so none is due before day 6.
const char *const knownOnDay5[] = {"1+1", "1+2", "1+3", "2+2", "3+3", "4+4",
                                   "5+4", "6+3", "6+4", "7+2", "8+1", "2+7"};

class RoundPlan : public ::testing::Test {
protected:
    RoundPlan()
    {
        for (const char *question : knownOnDay5)
            addTries(record, question, "f@4 f@5");
    }

    std::vector<PlannedPlane> plan(PracticeSets sets = PracticeSets::all(), const RoundShape &shape = {})
    {
        return planRound(record, sets, today, random, shape);
    }

    // Checks the blocks of the new sums: new, known, known, new, known.
    void expectBlocksFrom(const std::vector<PlannedPlane> &planned, std::size_t start, int blocks)
    {
        ASSERT_GE(planned.size(), start + 5 * static_cast<std::size_t>(blocks));
        for (int b = 0; b < blocks; ++b) {
            const std::size_t at = start + 5 * static_cast<std::size_t>(b);
            const std::vector<PlaneRole> roles{planned[at].role, planned[at + 1].role, planned[at + 2].role,
                                               planned[at + 3].role, planned[at + 4].role};
            EXPECT_EQ(roles, (std::vector<PlaneRole>{PlaneRole::New, PlaneRole::Known, PlaneRole::Known,
                                                     PlaneRole::New, PlaneRole::Known}))
                << "block " << b;
            EXPECT_EQ(planned[at].fact, planned[at + 3].fact);
            for (const std::size_t known : {at + 1, at + 2, at + 4}) {
                const FactSummary &summary = record.summary(planned[known].fact);
                EXPECT_TRUE(summary.learned() && !summary.dueOn(today)) << questions(planned)[known];
            }
        }
    }

    FactRecord record{PracticeFacts::game()};
    Day today = 5;
    fakes::SeededRandom random{7};
};

TEST_F(RoundPlan, ANewPlayerMeetsThreeSumsAmongOthersInTheSetsOrder)
{
    FactRecord fresh(PracticeFacts::game());
    const auto planned = planRound(fresh, PracticeSets::all(), 0, random);
    // Nobody knows what a new player knows: sums never asked stand in for
    // the known ones, and find it out.
    EXPECT_EQ(questions(planned),
              (std::vector<std::string>{"1+1", "1+4", "1+5", "1+1", "1+6", "1+2", "1+7", "1+8", "1+2", "1+9",
                                        "1+3", "2+1", "2+2", "1+3", "2+3"}));
    EXPECT_EQ(count(planned, PlaneRole::New), 6);
}

TEST_F(RoundPlan, DueReviewsFirstTheLongestOverdueFirst)
{
    addTries(record, "2+9", "f@-1 f@0");       // due since day 1
    addTries(record, "3+8", "f@-1 f@0 f@1");   // due since day 4
    addTries(record, "3+9", "f@1 f@2");       // due since day 3
    addTries(record, "5+5", "f@3 f@4");       // due today
    addTries(record, "4+6", "f@-1 f@0 f@1");   // due since day 4
    addTries(record, "7+8", "c@4");
    addTries(record, "8+7", "c@3");

    const auto planned = plan();
    ASSERT_EQ(planned.size(), 15u);
    const auto asked = questions(planned);
    EXPECT_EQ(asked[0], "2+9");
    EXPECT_EQ(asked[1], "3+9");
    EXPECT_EQ((std::set<std::string>{asked[2], asked[3]}), (std::set<std::string>{"3+8", "4+6"}));
    EXPECT_EQ(asked[4], "5+5");
    EXPECT_EQ(count(planned, PlaneRole::Review), 5);
    // Room for two new sums, the one missed last first; then a known one.
    EXPECT_EQ(asked[5], "7+8");
    EXPECT_EQ(asked[10], "8+7");
    expectBlocksFrom(planned, 5, 2);
}

TEST_F(RoundPlan, AtMostThreeNewSumsMissedFirstThenSlowThenNeverAsked)
{
    addTries(record, "7+8", "c@4");
    addTries(record, "9+9", "s@4 s@4");
    addTries(record, "8+7", "f@3 c@3");
    addTries(record, "6+6", "s@2");
    const auto planned = plan();
    ASSERT_EQ(planned.size(), 15u);
    const auto asked = questions(planned);
    EXPECT_EQ(asked[0], "7+8");
    EXPECT_EQ(asked[5], "8+7");
    EXPECT_EQ(asked[10], "9+9"); // answered slowly most recently
    expectBlocksFrom(planned, 0, 3);
    std::set<FactId> fresh;
    for (const PlannedPlane &plane : planned) {
        if (!record.summary(plane.fact).learned())
            fresh.insert(plane.fact);
    }
    EXPECT_EQ(fresh.size(), 3u);
}

TEST_F(RoundPlan, SumsAskedTodayLeaveTheNewPlacesToOthers)
{
    addTries(record, "7+8", "c@5");     // missed in this morning's round
    addTries(record, "8+7", "f@4");     // fluent yesterday: a review today
    addTries(record, "9+9", "f@5");     // fluent today: a review tomorrow
    const auto planned = plan();
    std::set<std::string> fresh;
    for (const PlannedPlane &plane : planned) {
        if (plane.role == PlaneRole::New)
            fresh.insert(questions({plane})[0]);
    }
    EXPECT_EQ(fresh.size(), 2u); // the review leaves room for two blocks
    EXPECT_FALSE(fresh.contains("7+8"));
    EXPECT_FALSE(fresh.contains("9+9"));
    EXPECT_EQ(questions(planned)[0], "8+7");
    EXPECT_EQ(planned[0].role, PlaneRole::Review);
}

TEST_F(RoundPlan, ManyReviewsStillLeaveRoomForOneNewSum)
{
    // Twenty sums due today, ten learned today.
    FactRecord busy(PracticeFacts::game());
    const auto subtractions = PracticeFacts::game().inSets(PracticeSets::only({3}));
    for (std::size_t i = 0; i < 30; ++i) {
        for (const FactTry &attempt : tries(i < 20 ? "f@3 f@4" : "f@4 f@5"))
            busy.addTry(subtractions[i], attempt);
    }

    const auto planned = planRound(busy, PracticeSets::only({3}), 5, random);
    ASSERT_EQ(planned.size(), 15u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(planned[i].role, PlaneRole::Review) << i;
    // One new sum, asked twice among three more of the due reviews.
    EXPECT_EQ(count(planned, PlaneRole::New), 2);
    EXPECT_EQ(count(planned, PlaneRole::Review), 13);
    EXPECT_EQ(planned[10].role, PlaneRole::New);
    EXPECT_EQ(planned[13].fact, planned[10].fact);

    // With nothing left to learn, the reviews fill the round.
    const auto reviewsOnly = planRound(busy, PracticeSets::only({3}), 5, random, RoundShape{.mostNew = 0});
    EXPECT_EQ(count(reviewsOnly, PlaneRole::Review), 15);
}

TEST_F(RoundPlan, OnlyTheChosenSets)
{
    addTries(record, "2+9", "f@-1 f@0"); // due, but 20以内加法 is not chosen
    addTries(record, "12-3", "c@4");
    const auto planned = plan(PracticeSets::only({3, 5}));
    ASSERT_EQ(planned.size(), 15u);
    for (const PlannedPlane &plane : planned)
        EXPECT_TRUE(PracticeSets::only({3, 5}).has(PracticeFacts::game()[plane.fact].set))
            << PracticeFacts::game()[plane.fact].question;
    EXPECT_EQ(questions(planned)[0], "12-3");
}

TEST_F(RoundPlan, KnownSumsFillTheRoundWhenNothingIsLeftToLearn)
{
    const auto planned = plan(PracticeSets::only({2}), RoundShape{.mostNew = 0});
    EXPECT_EQ(planned.size(), 15u);
    // The twelve learned sums first, then stand-ins.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_TRUE(record.summary(planned[i].fact).learned()) << i;
    EXPECT_EQ(count(planned, PlaneRole::Known), 15);
}

TEST_F(RoundPlan, TheSameSeedTheSamePlan)
{
    addTries(record, "7+8", "c@4");
    fakes::SeededRandom again{7};
    const auto first = plan();
    EXPECT_EQ(first, planRound(record, PracticeSets::all(), today, again));
    fakes::SeededRandom other{8};
    EXPECT_NE(first, planRound(record, PracticeSets::all(), today, other));
}

} // namespace
