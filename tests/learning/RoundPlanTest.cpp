// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a round may ask, sorted at its start: the due reviews (recall below
// the shape's reviewAt, or missed last) the least recalled first and the
// sums the child keeps losing last, the sums never asked the smallest
// numbers first, and the rest, known, the least recalled first.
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

const PracticeFacts &game()
{
    return PracticeFacts::game();
}

std::vector<std::string> questions(const std::vector<FactId> &facts)
{
    std::vector<std::string> result;
    for (const FactId fact : facts)
        result.push_back(game()[fact].question);
    return result;
}

class SortForRound : public ::testing::Test {
protected:
    RoundPools sort(PracticeSets sets = PracticeSets::all(), const RoundShape &shape = {})
    {
        return sortForRound(record, sets, today, random, shape);
    }
    // Where the sum went: "due", "fresh", "known", or "" if nowhere.
    static std::string poolOf(const RoundPools &pools, const char *question)
    {
        const FactId fact = factOf(question);
        if (std::ranges::find(pools.due, fact) != pools.due.end())
            return "due";
        if (std::ranges::find(pools.fresh, fact) != pools.fresh.end())
            return "fresh";
        if (std::ranges::find(pools.known, fact) != pools.known.end())
            return "known";
        return "";
    }

    FactRecord record{game()};
    Day today = 50;
    fakes::SeededRandom random{7};
};

// Each sum of the chosen sets in exactly one pool, and no other sum.
TEST_F(SortForRound, EverySumOfTheChosenSetsOnce)
{
    addTries(record, "1+1", "f@49");
    addTries(record, "7+8", "c@40");
    addTries(record, "12-3", "f@0");
    addTries(record, "9-4", "s@48");
    for (const PracticeSets sets : {PracticeSets::all(), PracticeSets::only({2}), PracticeSets::only({3, 5}),
                                    PracticeSets::only({4}), PracticeSets::none()}) {
        const RoundPools pools = sort(sets);
        std::multiset<FactId> pooled(pools.due.begin(), pools.due.end());
        pooled.insert(pools.fresh.begin(), pools.fresh.end());
        pooled.insert(pools.known.begin(), pools.known.end());
        const auto chosen = game().inSets(sets);
        EXPECT_EQ(pooled, std::multiset<FactId>(chosen.begin(), chosen.end()));
    }
}

TEST_F(SortForRound, ANewPlayersSumsAreAllFreshTheSmallestNumbersFirst)
{
    const RoundPools pools = sort();
    EXPECT_TRUE(pools.due.empty());
    EXPECT_TRUE(pools.known.empty());
    ASSERT_EQ(pools.fresh.size(), static_cast<std::size_t>(game().size()));
    EXPECT_TRUE(std::ranges::is_sorted(pools.fresh, {}, [](FactId fact) { return largestNumber(game()[fact]); }));
}

// The sets list some sums hardest first (10以内减法 starts at 10-1); the sums
// never asked come smallest numbers first, in the sets' order among equals.
struct FreshCase {
    PracticeSets sets;
    std::vector<std::string> first;
};

class FreshOrder : public SortForRound, public ::testing::WithParamInterface<FreshCase> {};

TEST_P(FreshOrder, SmallestNumbersFirst)
{
    const FreshCase &c = GetParam();
    const auto fresh = questions(sort(c.sets).fresh);
    ASSERT_GE(fresh.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(fresh.begin(), fresh.begin() + static_cast<long>(c.first.size())), c.first);
    // Never the random source's choice.
    fakes::SeededRandom other{99};
    EXPECT_EQ(questions(sortForRound(record, c.sets, today, other).fresh), fresh);
}

INSTANTIATE_TEST_SUITE_P(Table, FreshOrder,
                         ::testing::Values(FreshCase{PracticeSets::only({2}), {"1+1", "1+2", "2+1"}},
                                           FreshCase{PracticeSets::only({3}), {"2-1", "3-1", "3-2"}},
                                           FreshCase{PracticeSets::only({5}), {"11-2", "11-3", "11-4"}},
                                           FreshCase{PracticeSets::only({2, 3}), {"1+1", "2-1", "1+2"}},
                                           FreshCase{PracticeSets::only({3, 4}), {"2-1", "3-1", "3-2"}},
                                           FreshCase{PracticeSets::only({4, 5}), {"2+9", "3+8", "4+7"}}));

TEST_F(SortForRound, AskedSumsLeaveTheFreshPool)
{
    addTries(record, "1+1", "f@49");
    addTries(record, "2-1", "c@49");
    addTries(record, "1+2", "u@49"); // never answered: still fresh
    const auto fresh = questions(sort(PracticeSets::only({2, 3})).fresh);
    EXPECT_EQ(std::vector<std::string>(fresh.begin(), fresh.begin() + 2), (std::vector<std::string>{"1+2", "2+1"}));
}

// Due once recall has fallen below reviewAt, that is from the day the sum
// is due at that retention; or whenever its last try was a miss.
struct PoolCase {
    const char *history;
    Day today;
    const char *pool;
};

void PrintTo(const PoolCase &c, std::ostream *out)
{
    *out << '"' << c.history << "\" on day " << c.today;
}

class PoolFromHistory : public SortForRound, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolFromHistory, Pool)
{
    const PoolCase &c = GetParam();
    addTries(record, "7+8", c.history);
    today = c.today;
    EXPECT_EQ(poolOf(sort(), "7+8"), c.pool);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoolFromHistory,
    ::testing::Values(PoolCase{"", 0, "fresh"}, PoolCase{"u@0", 1, "fresh"},
                      PoolCase{"f@0", 0, "known"},        // known at first sight
                      PoolCase{"f@0", 400, "due"},        // and faded since
                      PoolCase{"f@0 f@3 f@10", 11, "known"},
                      PoolCase{"c@0", 0, "due"},          // missed today: due however recent
                      PoolCase{"f@0 f@3 w1000@3", 3, "due"},
                      PoolCase{"c@0 f", 0, "known"},      // answered right since, the same day
                      PoolCase{"s@0", 0, "known"},        // slow, but recalled on the day
                      PoolCase{"s@0", 30, "due"}));

TEST_F(SortForRound, DueFromTheDayItsRecallFallsBelowReviewAt)
{
    for (const char *history : {"f@0", "s@0", "f@0 f@2 f@9", "c@0 f@1", "f@0 s@5"}) {
        SCOPED_TRACE(history);
        for (const double reviewAt : {0.7, learnedRecall, 0.97}) {
            FactRecord one(game());
            addTries(one, "7+8", history);
            const RoundShape shape{.reviewAt = reviewAt};
            const Day due = *one.summary(factOf("7+8")).dueDay(reviewAt);
            const auto poolOn = [&](Day day) {
                return poolOf(sortForRound(one, PracticeSets::only({4}), day, random, shape), "7+8");
            };
            EXPECT_EQ(poolOn(due - 1), "known") << reviewAt;
            EXPECT_EQ(poolOn(due), "due") << reviewAt;
        }
    }
}

// A recall per sum on day 50, lowest first: each sum reviewed once on a day
// further back.
const char *const byRecall[] = {"1+1", "1+2", "2+1", "1+3", "2+2", "3+1", "1+4", "2+3"};

TEST_F(SortForRound, DueReviewsTheLeastRecalledFirst)
{
    for (std::size_t i = 0; i < std::size(byRecall); ++i)
        addTries(record, byRecall[i], "f@" + std::to_string(static_cast<int>(i)));
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        fakes::SeededRandom seeded{seed};
        const RoundPools pools = sortForRound(record, PracticeSets::only({2}), today, seeded);
        EXPECT_EQ(questions(pools.due), std::vector<std::string>(std::begin(byRecall), std::end(byRecall)));
    }
}

TEST_F(SortForRound, KnownSumsTheLeastRecalledFirst)
{
    for (std::size_t i = 0; i < std::size(byRecall); ++i)
        addTries(record, byRecall[i], "f@" + std::to_string(40 + static_cast<int>(i)));
    const RoundPools pools = sort(PracticeSets::only({2}));
    EXPECT_TRUE(pools.due.empty());
    EXPECT_EQ(questions(pools.known), std::vector<std::string>(std::begin(byRecall), std::end(byRecall)));
}

// A sum missed on three days or more waits behind the due sums a plane can
// still save, however low its recall.
TEST_F(SortForRound, SumsTheChildKeepsLosingAfterTheOtherDueSums)
{
    addTries(record, "1+1", "f@20");
    addTries(record, "1+2", "f@30");
    addTries(record, "2+1", "c@1 c@2 c@3 c@4 c@5");    // four lapses, missed last
    addTries(record, "1+3", "c@10 c@11 c@12 c@13 f@14"); // three lapses, right last, faded
    addTries(record, "2+2", "c@20 c@21 c@22");          // two lapses: not yet
    addTries(record, "3+1", "f@45 c@49");
    const RoundPools pools = sort(PracticeSets::only({2}));
    ASSERT_EQ(pools.due.size(), 6u);
    const auto due = questions(pools.due);
    EXPECT_EQ((std::set<std::string>(due.end() - 2, due.end())), (std::set<std::string>{"2+1", "1+3"}));
    // The others the least recalled first.
    EXPECT_TRUE(std::is_sorted(pools.due.begin(), pools.due.end() - 2, [&](FactId a, FactId b) {
        return record.summary(a).recall(today) < record.summary(b).recall(today);
    }));
}

TEST_F(SortForRound, TiesInRandomOrderTheSameForTheSameSeed)
{
    // Twenty sums with the same history: the same recall.
    const auto subtractions = game().inSets(PracticeSets::only({3}));
    for (std::size_t i = 0; i < 20; ++i)
        addTries(record, game()[subtractions[i]].question, "f@0");
    fakes::SeededRandom first{5};
    fakes::SeededRandom again{5};
    fakes::SeededRandom other{6};
    const RoundPools pools = sortForRound(record, PracticeSets::only({3}), today, first);
    EXPECT_EQ(pools.due, sortForRound(record, PracticeSets::only({3}), today, again).due);
    EXPECT_NE(pools.due, sortForRound(record, PracticeSets::only({3}), today, other).due);
    EXPECT_EQ(pools.due.size(), 20u);
}

TEST_F(SortForRound, OnlyTheChosenSets)
{
    addTries(record, "2+9", "f@0");  // due, but 20以内加法 is not chosen
    addTries(record, "12-3", "c@49");
    addTries(record, "5-2", "f@49");
    const RoundPools pools = sort(PracticeSets::only({3, 5}));
    EXPECT_EQ(questions(pools.due), (std::vector<std::string>{"12-3"}));
    EXPECT_EQ(questions(pools.known), (std::vector<std::string>{"5-2"}));
    for (const FactId fact : pools.fresh)
        EXPECT_TRUE(PracticeSets::only({3, 5}).has(game()[fact].set)) << game()[fact].question;
}

} // namespace
