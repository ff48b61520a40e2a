// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

class Flight : public RulesFixture {};

class CrashTick : public RulesFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CrashTick, PlaneCrashesOnItsColumnAfterTheExpectedTicks)
{
    const auto [column, crashTick] = GetParam();
    startGame(2, column, "1+1");
    ASSERT_EQ(state().targetColumn, column);

    tick(crashTick - 1);
    EXPECT_TRUE(view.houseHides.empty());
    EXPECT_EQ(state().planeX, 50.0f * column);
    EXPECT_GE(state().planeY, 320.0f);

    nextQuestion("1+2");
    tick();
    EXPECT_EQ(view.houseHides, std::vector<int>{column});
    EXPECT_TRUE(state().houseDestroyed[column]);
    EXPECT_EQ(view.sounds, std::vector<Sound>{Sound::Crash});
}

INSTANTIATE_TEST_SUITE_P(Columns, CrashTick,
                         ::testing::Values(std::pair{0, 33}, std::pair{1, 37}, std::pair{11, 72}));

TEST_F(Flight, CrossingThenDescendingAlongItsPath)
{
    startGame(2, 2, "1+1");
    tick();
    EXPECT_EQ(state().planeX, 10.0f);
    EXPECT_EQ(state().planeY, 3.0f);
    EXPECT_EQ(state().currentColumn, 0);
    tick(4);
    EXPECT_EQ(state().currentColumn, 1);
    EXPECT_EQ(state().stepInColumn, 0);
    tick(5);
    EXPECT_EQ(state().currentColumn, 2);
    EXPECT_EQ(state().planeX, 100.0f);
    EXPECT_EQ(state().planeY, 30.0f);
    tick();
    EXPECT_EQ(state().planeX, 100.0f);
    EXPECT_EQ(state().planeY, 40.0f);
    EXPECT_EQ(state().flightTicks, 12);
    // The label follows, and each tick repaints only the plane, 18 px left of it.
    EXPECT_EQ(view.positions[Element::Plane], (std::pair{100.0f, 40.0f}));
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Plane, 82, 40}}));
}

TEST_F(Flight, TheCrashSequenceStepByStep)
{
    startGame(2, 0, "1+1");
    tick(32);
    nextQuestion("2+2");
    rules.flightTick();
    // The explosion, painted over the plane of the last tick, for 100 ms.
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Plane, -18, 320}, {Sprite::Explosion, 0, 320}}));
    EXPECT_FALSE(view.visible(Element::House, 0));
    EXPECT_FALSE(view.visible(Element::Plane));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_EQ(view.waits, std::vector<int>{100});

    // Then the background alone for another 100 ms.
    ASSERT_TRUE(waitEnds());
    EXPECT_TRUE(view.playfield.empty());
    EXPECT_EQ(view.waits, (std::vector<int>{100, 100}));
    EXPECT_FALSE(state().houseDestroyed[0]);

    // Then the house is gone for good, and the next plane is launched and
    // drawn at its start.
    ASSERT_TRUE(waitEnds());
    EXPECT_FALSE(view.waiting);
    EXPECT_TRUE(state().houseDestroyed[0]);
    EXPECT_EQ(state().expectedAnswer, "4");
    EXPECT_TRUE(view.visible(Element::Plane));
    EXPECT_TRUE(view.timer(Timer::Flight));
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Plane, -18, 0}}));
}

TEST_F(Flight, AnAnsweredPlaneWaitsOnTheGround)
{
    startGame(2, 0, "1+1");
    tick(20);
    type("2");
    view.setTimerEnabled(Timer::Missile, false); // hold the missile back
    tick(40);
    EXPECT_TRUE(view.houseHides.empty());
    EXPECT_EQ(state().planeY, 320.0f);
    // Released, the missile hits on its first tick.
    view.setTimerEnabled(Timer::Missile, true);
    EXPECT_EQ(missileTicksUntilHit(), 1);
}

TEST_F(Flight, TheLastHouseEndsTheGameAndARuinedColumnDoesNot)
{
    startGame(2, 0, "1+1");
    auto &s = rules.mutableState();
    for (int i = 1; i < 12; ++i)
        s.houseDestroyed[i] = true;
    // A plane sent to an already ruined column while a house stands: the game goes on.
    s.targetColumn = 5;
    s.currentColumn = 5;
    s.planeY = 320;
    tick();
    EXPECT_TRUE(state().playing);
    EXPECT_TRUE(view.highScores.empty());

    s.targetColumn = 0;
    s.currentColumn = 0;
    s.planeY = 320;
    tick();
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.highScores, (std::vector<std::pair<int, std::int32_t>>{{2, 0}}));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_TRUE(view.playfield.empty());
}

} // namespace
