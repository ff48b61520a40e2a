// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TargetColumns.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace pelorin;
using pelorin::fakes::ScriptedRandom;
using pelorin::fakes::SeededRandom;

namespace {

// Copies the first n slots of targetOrder so a test can compare them whole.
std::vector<int> order(const GameState &state, int n)
{
    return {state.targetOrder.begin(), state.targetOrder.begin() + n};
}

TEST(shuffleColumns, RotatesTheDrawnElementIntoPlace)
{
    // Worked by hand: draws 2, 0, 4, 1, 4 on five columns.
    GameState state;
    ScriptedRandom random;
    // Each value scaled by the five columns and floored gives the draw above: 0.45 × 5 = 2.25
    // gives 2, 0.95 × 5 = 4.75 gives 4.
    random.add({0.45, 0.0, 0.85, 0.25, 0.95});
    shuffleColumns(5, state, random);
    EXPECT_EQ(order(state, 5), (std::vector<int>{0, 4, 1, 2, 3}));
    // One shuffle is expected to reseed the generator exactly once.
    EXPECT_EQ(random.reseeds, 1);
}

TEST(shuffleColumns, GoldenSeedPinsTheOrder)
{
    GameState state;
    // A fixed seed pins every draw, so any change in how many numbers the shuffle takes, or how it
    // uses them, changes this order.
    SeededRandom random(20261212);
    shuffleColumns(12, state, random);
    EXPECT_EQ(order(state, 12), (std::vector<int>{9, 11, 10, 3, 1, 2, 4, 8, 5, 0, 6, 7}));
}

TEST(shuffleColumns, AlwaysAPermutation)
{
    SeededRandom random(7);
    for (int round = 0; round < 2000; ++round) {
        GameState state;
        // n runs through 1 to 21 in turn, about 95 rounds for each size.
        const int n = 1 + round % 21;
        shuffleColumns(n, state, random);
        std::vector<int> sorted = order(state, n);
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(sorted[i], i) << "round " << round;
    }
}

TEST(shuffleColumns, DrawOfOneStaysInRange)
{
    GameState state;
    ScriptedRandom random;
    // The largest double below 1, the top of a draw in [0, 1): scaled by 12 it must still give a
    // column of at most 11.
    random.fallback = 1.0 - 0x1.0p-53;
    shuffleColumns(12, state, random);
    std::vector<int> sorted = order(state, 12);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

class ChooseTargetTest : public ::testing::Test {
protected:
    ChooseTargetTest()
    {
        state.columnCount = 12;
        // Set by hand so each test knows which column sits in which slot.
        const std::array<int, 12> shuffled{4, 9, 0, 11, 2, 6, 1, 10, 5, 8, 7, 3};
        for (int i = 0; i < 12; ++i)
            state.targetOrder[i] = static_cast<std::int16_t>(shuffled[i]);
    }
    GameState state;
};

TEST_F(ChooseTargetTest, AFullPassVisitsEveryColumnOnce)
{
    std::vector<int> targets;
    for (int plane = 0; plane < 12; ++plane) {
        chooseTarget(state);
        targets.push_back(state.targetColumn);
    }
    // With no house destroyed, the targets are the slots in order.
    EXPECT_EQ(targets, (std::vector<int>{4, 9, 0, 11, 2, 6, 1, 10, 5, 8, 7, 3}));
    EXPECT_EQ(state.nextTargetSlot, 0); // the next plane reshuffles
}

TEST_F(ChooseTargetTest, DestroyedColumnsAreSkippedAndThePassEndsSooner)
{
    state.houseDestroyed[9] = true;
    state.houseDestroyed[11] = true;
    std::vector<int> targets;
    do {
        chooseTarget(state);
        targets.push_back(state.targetColumn);
    } while (state.nextTargetSlot != 0);
    EXPECT_EQ(targets, (std::vector<int>{4, 0, 2, 6, 1, 10, 5, 8, 7, 3}));
}

TEST_F(ChooseTargetTest, TheLastSlotIsTakenEvenWhenItsHouseIsGone)
{
    state.nextTargetSlot = 10; // the slot of 7; 3 is in the last slot
    // Slot 10 holds 7, destroyed, so the pick moves on to slot 11; its house 3 is gone too, but as
    // the last slot it is taken and the slot wraps.
    state.houseDestroyed[7] = true;
    state.houseDestroyed[3] = true;
    chooseTarget(state);
    EXPECT_EQ(state.targetColumn, 3);
    EXPECT_EQ(state.nextTargetSlot, 0);
}

} // namespace
