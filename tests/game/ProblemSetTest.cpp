// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ProblemSet.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace pelorin;

namespace {

struct ModeCase {
    int mode;
    int count;
    const char *lastQuestion;
    const char *lastAnswer;
};

class ParsedModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ParsedModes, CountsAndLastEntry)
{
    const ModeCase c = GetParam();
    GameState state;
    parseProblems(problemsForMode(c.mode), state);
    ASSERT_EQ(state.problemCount, c.count);
    EXPECT_EQ(state.questions[c.count - 1], c.lastQuestion);
    EXPECT_EQ(state.answers[c.count - 1], c.lastAnswer);

    // Every parsed problem is right: the answers are the sums and differences.
    std::set<std::string> distinct;
    for (int i = 0; i < state.problemCount; ++i) {
        const std::string &q = state.questions[i];
        // Searching from index 1 keeps a leading minus sign on the first operand from being taken
        // as the operator; in "18-9" the '-' is found at index 2.
        const auto op = q.find_first_of("+-", 1);
        ASSERT_NE(op, std::string::npos) << q;
        const int a = std::stoi(q.substr(0, op));
        const int b = std::stoi(q.substr(op + 1));
        EXPECT_EQ(state.answers[i], std::to_string(q[op] == '+' ? a + b : a - b)) << q;
        distinct.insert(q);
    }
    // The sets' duplicated last entry is taken once: every problem is distinct.
    EXPECT_EQ(static_cast<int>(distinct.size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(Modes, ParsedModes,
                         ::testing::Values(ModeCase{1, 14, "6-1", "5"}, ModeCase{2, 45, "9+1", "10"},
                                           ModeCase{3, 45, "2-1", "1"}, ModeCase{4, 36, "9+9", "18"},
                                           ModeCase{5, 36, "18-9", "9"}),
                         [](const auto &info) { return "mode" + std::to_string(info.param.mode); });

TEST(ProblemSet, DemoNeverAsksItsLastEntry)
{
    GameState state;
    parseProblems(problemsForMode(1), state);
    for (int i = 0; i < state.problemCount; ++i)
        EXPECT_NE(state.questions[i], "8-2");
}

TEST(ProblemSet, LongTextsBreakAfterTheEighthCharacter)
{
    GameState state;
    // A nine-digit operand is broken with "\r" after its eighth character, in the question and the
    // answer alike, so "123456789+1" is stored as "12345678\r9+1".
    parseProblems("123456789+1=123456790,1+1=2,", state);
    ASSERT_EQ(state.problemCount, 2);
    EXPECT_EQ(state.questions[0], "12345678\r9+1");
    EXPECT_EQ(state.answers[0], "12345679\r0");
    EXPECT_EQ(state.questions[1], "1+1");
}

TEST(ProblemSet, MalformedRowsStayInBounds)
{
    GameState state;
    // The row without '=' is dropped rather than counted, so only "1+1=2" takes a slot.
    parseProblems("no-equals,1+1=2,", state);
    EXPECT_EQ(state.problemCount, 1);
    EXPECT_EQ(state.answers[0], "2");

    // 150 rows are more than the slots hold; the count must stop at problemSlots and not run past
    // the arrays.
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "1+1=2,";
    parseProblems(many, state);
    EXPECT_EQ(state.problemCount, GameState::problemSlots);

    // Mode 0 has no problem text at all, and mode 6 parses to zero problems.
    EXPECT_TRUE(problemsForMode(0).empty());
    parseProblems(problemsForMode(6), state);
    EXPECT_EQ(state.problemCount, 0);
}

TEST(ProblemSet, PickScalesTheDrawAndReseedsEachTime)
{
    GameState state;
    parseProblems(problemsForMode(2), state);
    fakes::ScriptedRandom random;
    // Mode 2 has 45 problems, so the draw times 45, rounded down, picks the index: 0.0 gives 0,
    // 0.5 gives 22 (22.5), 0.999 gives 44 (44.955), and the largest double below 1 still gives 44,
    // never 45.
    random.add({0.0, 0.5, 0.999, 1.0 - 0x1.0p-53});
    EXPECT_EQ(pickProblem(state, random), 0);
    EXPECT_EQ(pickProblem(state, random), 22);
    EXPECT_EQ(pickProblem(state, random), 44);
    EXPECT_EQ(pickProblem(state, random), 44);
    // Each of the four picks reseeds from the clock once.
    EXPECT_EQ(random.reseeds, 4);
}

} // namespace
