// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crash and hit sequences wait between their steps. Keys, menu picks and
// ticks that arrive in a wait are held, and handled where the sequence lets
// events in: after its first wait, after the hit's second, and after the
// crash's end. These tests send them in the waits, as a child would.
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
    // Sends `inputs` in the first wait of the sequence just begun, finds
    // that nothing has happened to them yet, and lets every wait end.
    void inTheFirstWait(const std::function<void()> &inputs)
    {
        ASSERT_TRUE(view.waiting);
        const GameState before = state();
        const std::vector<Sound> sounds = view.sounds;
        const int clears = view.clears;
        inputs();
        EXPECT_EQ(state().mode, before.mode);
        EXPECT_EQ(state().lastLifeIndex, before.lastLifeIndex);
        EXPECT_EQ(state().typedDigits, before.typedDigits);
        EXPECT_EQ(state().score, before.score);
        EXPECT_EQ(state().flightTicks, before.flightTicks);
        EXPECT_EQ(view.sounds, sounds);
        EXPECT_EQ(view.clears, clears);
        sequenceRunsOut();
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
    rules.flightTick();
    inTheFirstWait([&] { loseLives(1); });

    expectOverWithNothingFlying();
    EXPECT_EQ(view.houseHides, std::vector<int>{0});
    EXPECT_FALSE(state().houseDestroyed[0]);
    EXPECT_EQ(view.waits, std::vector<int>{100});
}

TEST_F(Sequences, NoPlaneAfterTheLastLifeIsLostInAHitPause)
{
    startGame(2, 11, "1+1");
    loseLives(4);
    type("2");
    missileTicksUntilTheExplosion();
    inTheFirstWait([&] { loseLives(1); });

    expectOverWithNothingFlying();
    EXPECT_EQ(view.waits, std::vector<int>{50});
}

TEST_F(Sequences, ANewGamePickedInACrashPauseIsLeftAlone)
{
    flyToTheCrash();
    rules.flightTick();
    inTheFirstWait([&] { startGame(3, 5, "8-4"); });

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
    missileTicksUntilTheExplosion();
    inTheFirstWait([&] { startGame(3, 5, "8-4"); });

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
        rules.flightTick();
        inTheFirstWait([&] { type(typed); });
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
    missileTicksUntilTheExplosion();
    inTheFirstWait([&] { type("2"); });

    EXPECT_EQ(state().score, 490);
    EXPECT_FALSE(view.timer(Timer::Missile));
    EXPECT_FALSE(view.visible(Element::Missile));
    // The new plane flies on unanswered instead of being shot down.
    EXPECT_EQ(missileTicksUntilHit(3), -1);
    EXPECT_TRUE(view.visible(Element::Plane));
}

TEST_F(Sequences, AKeyInTheCrashsSecondWaitMeetsTheNextPlane)
{
    flyToTheCrash(2, "1+1");
    nextPlaneAt(11, "2+2");
    rules.flightTick();
    ASSERT_TRUE(waitEnds());
    type("4");
    EXPECT_EQ(state().score, 0);

    // The plane launched at the crash's end meets the key at once.
    sequenceRunsOut();
    EXPECT_EQ(state().score, 490);
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(view.sounds, (std::vector<Sound>{Sound::Crash, Sound::RightAnswer}));
}

TEST_F(Sequences, AKeyInTheHitsSecondWaitMeetsTheAnsweredPlane)
{
    startGame(2, 11, "1+1");
    type("2");
    nextPlaneAt(11, "1+2");
    missileTicksUntilTheExplosion();
    ASSERT_TRUE(waitEnds());
    type("3"); // the next plane's answer, before that plane is launched
    EXPECT_EQ(state().lastLifeIndex, 4);

    sequenceRunsOut();
    EXPECT_EQ(state().lastLifeIndex, 3);
    EXPECT_EQ(state().expectedAnswer, "3");
    EXPECT_FALSE(state().missileFired);
}

TEST_F(Sequences, TicksInAWaitAreHeldToo)
{
    startGame(2, 11, "1+1");
    type("2");
    missileTicksUntilTheExplosion();
    const GameState before = state();
    rules.flightTick();
    rules.missileTick();
    EXPECT_EQ(state().flightTicks, before.flightTicks);
    EXPECT_EQ(state().missileY, before.missileY);

    ASSERT_TRUE(waitEnds());
    EXPECT_EQ(state().flightTicks, before.flightTicks + 1);
    EXPECT_EQ(state().missileY, before.missileY - 20);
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
