// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

class Missile : public RulesFixture {};

TEST_F(Missile, ReachesAPlaneAtTheTopAfterFifteenTicks)
{
    startGame(2, 11, "1+1");
    type("2");
    EXPECT_TRUE(view.timer(Timer::Missile));
    EXPECT_TRUE(view.visible(Element::Missile));
    nextQuestion("1+2");
    EXPECT_EQ(missileTicksUntilHit(), 15);
}

TEST_F(Missile, FollowsThePlaneAndExplodesAtTheColumnEdge)
{
    startGame(2, 11, "1+1");
    tick(7); // x = 70, y = 21, over column 1
    type("2");
    rules.missileTick();
    EXPECT_EQ(view.positions[Element::Missile], (std::pair{70.0f, 300.0f}));

    nextQuestion("1+2");
    EXPECT_EQ(missileTicksUntilTheExplosion(), 13); // 14 in all, at y = 40
    // The explosion alone for 50 ms...
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Explosion, 50, 40}}));
    EXPECT_FALSE(view.visible(Element::Missile));
    EXPECT_FALSE(view.visible(Element::Plane));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_EQ(view.waits, std::vector<int>{50});
    // ...then the background for 200 ms, the answered plane's answer still held...
    ASSERT_TRUE(waitEnds());
    EXPECT_TRUE(view.playfield.empty());
    EXPECT_EQ(view.waits, (std::vector<int>{50, 200}));
    EXPECT_EQ(state().expectedAnswer, "2");
    // ...then the next plane is on its way, and no sound played for the hit itself.
    ASSERT_TRUE(waitEnds());
    EXPECT_FALSE(view.waiting);
    EXPECT_EQ(state().expectedAnswer, "3");
    EXPECT_TRUE(view.timer(Timer::Flight));
    EXPECT_EQ(view.sounds, std::vector<Sound>{Sound::RightAnswer});
}

TEST_F(Missile, ASecondFireLeavesItWhereItIs)
{
    startGame(2, 11, "1+1");
    type("2");
    rules.missileTick();
    rules.fireMissile();
    EXPECT_EQ(state().missileY, 300.0f);
}

} // namespace
