// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The planes a practice round means to fly, from the player's record.
#include "Histories.h"

#include "learning/RoundPlan.h"

#include "ScriptedRandom.h"

#include <array>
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

    // Checks the blocks of the new sums: new, known, known, new, known, or
    // for a round that opens with a due review, known, new, known, new, known
    // first. The known places hold learned sums: due reviews, or sums not due.
    void expectBlocksFrom(const std::vector<PlannedPlane> &planned, std::size_t start, int blocks,
                          bool reviewOpens = false)
    {
        ASSERT_GE(planned.size(), start + 5 * static_cast<std::size_t>(blocks));
        for (int b = 0; b < blocks; ++b) {
            const std::size_t at = start + 5 * static_cast<std::size_t>(b);
            const bool knownFirst = b == 0 && reviewOpens;
            const std::size_t fresh = knownFirst ? at + 1 : at;
            EXPECT_EQ(planned[fresh].role, PlaneRole::New) << "block " << b;
            EXPECT_EQ(planned[at + 3].role, PlaneRole::New) << "block " << b;
            EXPECT_EQ(planned[fresh].fact, planned[at + 3].fact);
            const auto knownPlaces = knownFirst ? std::array{at, at + 2, at + 4} : std::array{at + 1, at + 2, at + 4};
            for (const std::size_t known : knownPlaces) {
                const FactSummary &summary = record.summary(planned[known].fact);
                EXPECT_TRUE(summary.learned()) << questions(planned)[known];
                EXPECT_EQ(planned[known].role, summary.dueOn(today) ? PlaneRole::Review : PlaneRole::Known)
                    << questions(planned)[known];
            }
        }
    }

    FactRecord record{PracticeFacts::game()};
    Day today = 5;
    fakes::SeededRandom random{7};
};

TEST_F(RoundPlan, ANewPlayerMeetsThreeSumsAmongOthersTheSmallestNumbersFirst)
{
    FactRecord fresh(PracticeFacts::game());
    const auto planned = planRound(fresh, PracticeSets::all(), 0, random);
    // Nobody knows what a new player knows: sums never asked stand in for
    // the known ones, and find it out.
    EXPECT_EQ(questions(planned),
              (std::vector<std::string>{"1+1", "2+1", "3-1", "1+1", "3-2", "2-1", "1+3", "2+2", "2-1", "3+1",
                                        "1+2", "4-1", "4-2", "1+2", "4-3"}));
    EXPECT_EQ(count(planned, PlaneRole::New), 6);
}

// The sets list some sums hardest first (10以内减法 starts at 10-1); the sums
// never asked come smallest numbers first, in the sets' order among equals.
TEST_F(RoundPlan, NeverAskedSumsTheSmallestNumbersFirst)
{
    struct Case {
        PracticeSets sets;
        std::vector<std::string> firstNew;
    };
    const Case cases[] = {
        {PracticeSets::only({2}), {"1+1", "1+2", "2+1"}},
        {PracticeSets::only({3}), {"2-1", "3-1", "3-2"}},
        {PracticeSets::only({5}), {"11-2", "11-3", "11-4"}},
        {PracticeSets::only({2, 3}), {"1+1", "2-1", "1+2"}},
        {PracticeSets::only({3, 4}), {"2-1", "3-1", "3-2"}},
        {PracticeSets::only({4, 5}), {"2+9", "3+8", "4+7"}},
    };
    FactRecord fresh(PracticeFacts::game());
    for (const Case &c : cases) {
        std::vector<std::string> firstNew;
        for (const PlannedPlane &plane : planRound(fresh, c.sets, 0, random)) {
            const std::string question = PracticeFacts::game()[plane.fact].question;
            if (plane.role == PlaneRole::New && std::ranges::find(firstNew, question) == firstNew.end())
                firstNew.push_back(question);
        }
        EXPECT_EQ(firstNew, c.firstNew);
    }
}

TEST_F(RoundPlan, DueReviewsStandAroundTheNewSumsTheLongestOverdueFirst)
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
    // Three new sums, the one missed last first, then the easiest never asked.
    expectBlocksFrom(planned, 0, 3, true);
    EXPECT_EQ(asked[1], "7+8");
    EXPECT_EQ(asked[5], "8+7");
    EXPECT_EQ(asked[10], "2-1");
    // The five reviews take the first known places, before any sum not due;
    // the longest overdue opens the round.
    EXPECT_EQ(asked[0], "2+9");
    EXPECT_EQ(asked[2], "3+9");
    EXPECT_EQ((std::set<std::string>{asked[4], asked[6]}), (std::set<std::string>{"3+8", "4+6"}));
    EXPECT_EQ(asked[7], "5+5");
    EXPECT_EQ(count(planned, PlaneRole::Review), 5);
}

// How many new sums a round takes on beside the due reviews, and how many of
// the reviews fly before the blocks on planes of their own.
TEST_F(RoundPlan, NewSumsAsManyAsFitBesideTheDueReviews)
{
    struct Case {
        int due;
        int newSums;
        int firstNewAt;
    };
    const Case cases[] = {
        {0, 3, 0},   {1, 3, 1},  {9, 3, 1},  // nine known places, one of them first
        {10, 2, 4},  {11, 2, 5},             // two blocks and the rest first
        {12, 1, 9},  {13, 1, 10},            // one block while there is room
        {14, 1, 10}, {30, 1, 10},            // one new sum, whatever is due
    };
    const auto subtractions = PracticeFacts::game().inSets(PracticeSets::only({5}));
    for (const Case &c : cases) {
        SCOPED_TRACE("due " + std::to_string(c.due));
        FactRecord busy = record;
        for (int i = 0; i < c.due; ++i) {
            for (const FactTry &attempt : tries("f@3 f@4"))
                busy.addTry(subtractions[static_cast<std::size_t>(i)], attempt);
        }
        const auto planned = planRound(busy, PracticeSets::all(), today, random);
        ASSERT_EQ(planned.size(), 15u);
        EXPECT_EQ(count(planned, PlaneRole::New), 2 * c.newSums);
        EXPECT_EQ(count(planned, PlaneRole::Review), std::min(c.due, 15 - 2 * c.newSums));
        const auto firstNew = std::ranges::find(planned, PlaneRole::New, &PlannedPlane::role);
        EXPECT_EQ(firstNew - planned.begin(), c.firstNewAt);
        // A due review opens the round.
        if (c.due > 0) {
            EXPECT_EQ(planned[0].role, PlaneRole::Review);
        }
        // No sum that is not due takes a place while a due review has none.
        const auto firstKnown = std::ranges::find(planned, PlaneRole::Known, &PlannedPlane::role);
        EXPECT_TRUE(std::none_of(firstKnown, planned.end(),
                                 [](const PlannedPlane &plane) { return plane.role == PlaneRole::Review; }));
    }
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
    EXPECT_EQ(fresh.size(), 3u);
    EXPECT_FALSE(fresh.contains("7+8"));
    EXPECT_FALSE(fresh.contains("9+9"));
    // The review opens the round, before the first new sum.
    EXPECT_EQ(questions(planned)[0], "8+7");
    EXPECT_EQ(planned[0].role, PlaneRole::Review);
    EXPECT_EQ(planned[1].role, PlaneRole::New);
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

TEST_F(RoundPlan, KnownSumsThePractisedLongestAgoFirst)
{
    struct Learned {
        const char *question;
        const char *history;
    };
    // Learned and not due on day 10; the order the reviews fall due is another.
    const Learned learned[] = {
        {"4+1", "f@6 f@7 f@8"},       // last on day 8, due on day 11
        {"3+2", "f@7 f@8 f@9"},       // last on day 9, due on day 12
        {"2+3", "f@0 f@1 f@2 f@5"},   // last on day 5, due on day 12
        {"1+4", "f@1 f@2 f@3 f@6"},   // last on day 6, due on day 13
    };
    FactRecord fresh(PracticeFacts::game());
    for (const Learned &sum : learned)
        addTries(fresh, sum.question, sum.history);
    const auto planned = planRound(fresh, PracticeSets::only({2}), 10, random, RoundShape{.mostNew = 0});
    ASSERT_EQ(planned.size(), 15u);
    const auto asked = questions(planned);
    EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + 4),
              (std::vector<std::string>{"2+3", "1+4", "4+1", "3+2"}));
    EXPECT_EQ(count(planned, PlaneRole::Review), 0);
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
