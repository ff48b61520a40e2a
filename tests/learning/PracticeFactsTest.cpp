// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sums a practice round draws from: the four real modes' problems.
#include "learning/PracticeFacts.h"

#include <gtest/gtest.h>

#include <set>

using namespace pelorin::learning;

namespace {

TEST(PracticeFacts, TheFourSetsEachSumOnce)
{
    const PracticeFacts &facts = PracticeFacts::game();
    // The game's facts hold 45 sums in each of sets 2 and 3 and 36 in each of sets 4 and 5, 162 in
    // all, and each set's count is checked on its own.
    EXPECT_EQ(facts.size(), 45 + 45 + 36 + 36);
    EXPECT_EQ(facts.inSets(PracticeSets::only({2})).size(), 45u);
    EXPECT_EQ(facts.inSets(PracticeSets::only({3})).size(), 45u);
    EXPECT_EQ(facts.inSets(PracticeSets::only({4})).size(), 36u);
    EXPECT_EQ(facts.inSets(PracticeSets::only({5})).size(), 36u);
    // Gathering every question into a std::set drops duplicates, so the sizes match only if no
    // question appears twice.
    std::set<std::string> questions;
    for (const Fact &fact : facts.all())
        questions.insert(fact.question);
    EXPECT_EQ(questions.size(), facts.all().size());
}

TEST(PracticeFacts, NamedByTheQuestionThePlaneCarries)
{
    const PracticeFacts &facts = PracticeFacts::game();
    const auto sum = facts.find("7+8");
    ASSERT_TRUE(sum);
    EXPECT_EQ(facts[*sum].answer, "15");
    EXPECT_EQ(facts[*sum].set, 4);
    const auto difference = facts.find("10-3");
    ASSERT_TRUE(difference);
    EXPECT_EQ(facts[*difference].answer, "7");
    EXPECT_EQ(facts[*difference].set, 3);
    // find matches the whole question only: a trailing "=" or an empty string finds nothing.
    EXPECT_FALSE(facts.find("7+8="));
    EXPECT_FALSE(facts.find(""));
}

TEST(PracticeFacts, TheLargestNumberOfASum)
{
    // Each case pairs a sum with the largest number in it, operand or answer: 12 for "12-5", but
    // the answer 15 for "7+8".
    const std::pair<Fact, int> cases[] = {
        {{"1+1", "2", 2}, 2},   {{"7+8", "15", 4}, 15}, {{"12-5", "7", 5}, 12},
        {{"10-9", "1", 3}, 10}, {{"9-8", "1", 3}, 9},   {{"18-9", "9", 5}, 18},
    };
    for (const auto &[sum, largest] : cases)
        EXPECT_EQ(largestNumber(sum), largest) << sum.question;
}

TEST(PracticeFacts, InTheModesOrder)
{
    const PracticeFacts &facts = PracticeFacts::game();
    // Facts come in the modes' order, set 2's 45 sums then set 5's 36, so index 44 is set 2's last
    // sum and index 45 set 5's first.
    const auto firsts = facts.inSets(PracticeSets::only({2, 5}));
    ASSERT_EQ(firsts.size(), 81u);
    EXPECT_EQ(facts[firsts.front()].question, "1+1");
    EXPECT_EQ(facts[firsts[44]].question, "9+1");
    EXPECT_EQ(facts[firsts[45]].question, "11-2");
    EXPECT_EQ(facts[firsts.back()].question, "18-9");
}

TEST(PracticeSets, NoneChosenMeansAllFour)
{
    const PracticeFacts &facts = PracticeFacts::game();
    EXPECT_EQ(facts.inSets(PracticeSets::none()), facts.inSets(PracticeSets::all()));
    // 1, 6 and 0 name no set, so only() keeps none of them and equals none().
    EXPECT_EQ(PracticeSets::only({1, 6, 0}), PracticeSets::none()); // the demonstration is not a set
    EXPECT_TRUE(PracticeSets::only({3}).with(5).has(5));
    EXPECT_FALSE(PracticeSets::only({3}).has(2));
}

TEST(PracticeFacts, FromRowsKeepsASumOnceInItsFirstSet)
{
    // A row is a set and its comma-separated "question=answer" sums; "2+2" appears twice in set 2
    // and again in set 4 but is kept once, in set 2, leaving 3 facts.
    const auto facts = PracticeFacts::fromRows({{2, "1+1=2,2+2=4,2+2=4,"}, {4, "2+2=4,9+9=18,"}});
    EXPECT_EQ(facts.size(), 3);
    EXPECT_EQ(facts[*facts.find("2+2")].set, 2);
    EXPECT_EQ(facts[*facts.find("9+9")].set, 4);
}

} // namespace
