// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crash and hit sequences pause and let queued events run inside them.
// These tests run keys and menu picks in those pauses, as a child would.
#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

class Sequences : public RulesFixture {
protected:
    // Flies the first plane (column 0) to the tick before its crash.
    void flyToTheCrash(int mode = 2, const char *question = "1+1")
    {
        startGame(mode, 0, question);
        tick(32);
    }
    // Runs `events` in the first event round of the next sequence only.
    void inThePause(std::function<void()> events)
    {
        view.onProcessEvents = [this, events, done = false]() mutable {
            if (done)
                return;
            done = true;
            events();
        };
    }
    void loseLives(int count)
    {
        for (int i = 0; i < count; ++i)
            press(keyShift);
    }
    // Over for good: no timer left to launch a plane, and one high-score window.
    void expectOverWithNothingFlying()
    {
        EXPECT_FALSE(state().playing);
        EXPECT_FALSE(view.timer(Timer::Flight));
        EXPECT_FALSE(view.timer(Timer::Missile));
        EXPECT_FALSE(view.visible(Element::Plane));
        EXPECT_FALSE(view.visible(Element::Missile));
        EXPECT_EQ(view.highScores.size(), 1u);
    }
};

TEST_F(Sequences, GameOverStopsAMissileInFlight)
{
    startGame(2, 11, "1+1");
    loseLives(4);
    type("2");
    rules.missileTick();
    loseLives(1);

    expectOverWithNothingFlying();
}

TEST_F(Sequences, NoPlaneAfterTheLastLifeIsLostInACrashPause)
{
    flyToTheCrash();
    loseLives(4);
    inThePause([&] { loseLives(1); });
    tick();

    expectOverWithNothingFlying();
    EXPECT_EQ(view.houseHides, std::vector<int>{0});
}

TEST_F(Sequences, NoPlaneAfterTheLastLifeIsLostInAHitPause)
{
    startGame(2, 11, "1+1");
    loseLives(4);
    type("2");
    inThePause([&] { loseLives(1); });
    missileTicksUntilHit();

    expectOverWithNothingFlying();
}

TEST_F(Sequences, ANewGamePickedInACrashPauseIsLeftAlone)
{
    flyToTheCrash();
    inThePause([&] { startGame(3, 5, "8-4"); });
    tick();

    EXPECT_TRUE(state().playing);
    EXPECT_EQ(state().mode, 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(state().houseDestroyed[i]) << "column " << i;
    // One plane only: a second launch would have taken the next slot and
    // picked another problem.
    EXPECT_EQ(state().targetColumn, 5);
    EXPECT_EQ(state().nextTargetSlot, 1);
    EXPECT_EQ(state().expectedAnswer, "4");
    EXPECT_TRUE(random.script.empty());
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Plane, -18, 0}}));
}

TEST_F(Sequences, ANewGamePickedInAHitPauseIsLeftAlone)
{
    startGame(2, 11, "1+1");
    type("2");
    inThePause([&] { startGame(3, 5, "8-4"); });
    missileTicksUntilHit();

    EXPECT_EQ(state().mode, 3);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().nextTargetSlot, 1);
    EXPECT_EQ(state().expectedAnswer, "4");
    EXPECT_TRUE(view.timer(Timer::Flight));
    EXPECT_TRUE(random.script.empty());
    // The old game's explosion is gone; only the new plane is painted.
    EXPECT_EQ(view.playfield, (std::vector<SpriteDraw>{{Sprite::Plane, -18, 0}}));
}

TEST_F(Sequences, NoKeyAnswersACrashedPlane)
{
    // A "0", or the crashed plane's own answer, typed in the crash pause.
    for (const char *typed : {"0", "2"}) {
        SCOPED_TRACE(typed);
        view = RecordingView();
        flyToTheCrash();
        inThePause([&] { type(typed); });
        tick();
        EXPECT_EQ(state().lastLifeIndex, 3);
        EXPECT_EQ(state().score, 0);
        EXPECT_EQ(view.sounds, (std::vector<Sound>{Sound::Crash, Sound::WrongAnswer}));
        EXPECT_FALSE(view.timer(Timer::Missile));
    }
}

TEST_F(Sequences, OnePlaneOneReward)
{
    startGame(2, 11, "5+5");
    type("10");
    ASSERT_EQ(state().score, 490);
    rules.missileTick();
    const float missileY = state().missileY;

    type("10");
    EXPECT_EQ(state().score, 490);
    EXPECT_EQ(view.interval(Timer::Flight), 490);
    EXPECT_EQ(view.sounds, std::vector<Sound>{Sound::RightAnswer});
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_EQ(state().missileY, missileY);

    // Wrong keys still cost a life meanwhile.
    press(keyShift);
    EXPECT_EQ(state().lastLifeIndex, 3);
}

TEST_F(Sequences, RepeatingTheAnswerInAHitPauseFiresNothing)
{
    startGame(2, 11, "1+1");
    type("2");
    nextPlaneAt(11, "1+2");
    inThePause([&] { type("2"); });
    missileTicksUntilHit();

    EXPECT_EQ(state().score, 490);
    EXPECT_FALSE(view.timer(Timer::Missile));
    EXPECT_FALSE(view.visible(Element::Missile));
    // The new plane flies on unanswered instead of being shot down.
    EXPECT_EQ(missileTicksUntilHit(3), -1);
    EXPECT_TRUE(view.visible(Element::Plane));
}

TEST_F(Sequences, ANewGameStopsTheOldMissile)
{
    startGame(2, 11, "1+1");
    type("2");
    rules.missileTick();
    startGame(2, 11, "1+2");

    EXPECT_FALSE(view.timer(Timer::Missile));
    EXPECT_FALSE(view.visible(Element::Missile));
    EXPECT_EQ(state().missileY, 320.0f);
}

TEST_F(Sequences, EachPlaneStartsWithNothingTyped)
{
    // A "1" pending when the plane crashes...
    flyToTheCrash(2, "5+5");
    type("1");
    nextPlaneAt(11, "3+4");
    tick();
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_EQ(view.caption(Caption::TypedDigits), "");
    // ...does not turn the next plane's "7" into "17".
    type("7");
    EXPECT_TRUE(state().missileFired);

    // Nor does one pending when a new game starts.
    startGame(2, 11, "5+5");
    type("1");
    startGame(2, 11, "3+4");
    type("7");
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(state().lastLifeIndex, 4);
}

TEST_F(Sequences, PickingAModeRestartsTheGame)
{
    EXPECT_TRUE(view.modeChecked.empty());
    startGame(2, 11, "1+1");
    loseLives(2);
    type("2");
    startGame(4, 3, "9+9");

    EXPECT_EQ(view.modeChecked, (std::map<int, bool>{{1, false}, {2, false}, {4, true}}));
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().lastLifeIndex, 4);
    EXPECT_EQ(view.caption(Caption::Score), "0");
    EXPECT_EQ(view.caption(Caption::Question), "9+9");
    EXPECT_EQ(view.caption(Caption::Plane), "\r9+9");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(view.visible(Element::LifeBall, i));
    EXPECT_TRUE(view.keysPreviewed);
}

} // namespace
