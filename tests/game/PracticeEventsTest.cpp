// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rules tell the practice record, heard by a recording listener.
#include "RecordingPracticeListener.h"
#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

using Events = std::vector<std::string>;

class PracticeEvents : public RulesFixture {
protected:
    PracticeEvents() { rules.setPracticeListener(&listener); }

    // Flies the first plane (column 0) to the tick before its crash.
    void flyToTheCrash(int mode, const char *question)
    {
        startGame(mode, 0, question);
        tick(32);
    }

    RecordingPracticeListener listener;
};

TEST_F(PracticeEvents, AScriptedGame)
{
    startGame(2, 11, "3+4");
    type("7"); // at once: (50 - 1) * 10
    nextPlaneAt(5, "5+5");
    missileTicksUntilHit();
    type("1");
    type("0");
    nextPlaneAt(6, "2+2");
    missileTicksUntilHit();

    EXPECT_EQ(listener.events,
              (Events{"started 2", "launched 3+4=7", "right 490", "launched 5+5=10", "right 980", "launched 2+2=4"}));
}

TEST_F(PracticeEvents, AWrongKeyWithWhatWasTyped)
{
    startGame(4, 11, "9+7");
    type("1"); // the answer's first digit: no event
    EXPECT_EQ(listener.events.size(), 2u);
    type("3");
    press(keyF5);
    type("16");

    EXPECT_EQ(listener.events,
              (Events{"started 4", "launched 9+7=16", "wrong 13", "wrong 20", "right 490"}));
}

TEST_F(PracticeEvents, ACrashThenTheNextPlane)
{
    flyToTheCrash(2, "1+1");
    nextPlaneAt(3, "2+3");
    tick();

    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0", "launched 2+3=5"}));
}

TEST_F(PracticeEvents, TheLastLifeEndsTheGame)
{
    startGame(3, 11, "5-2");
    for (int i = 0; i < 5; ++i)
        press(keyShift);
    press(keyShift); // after the game: not heard

    EXPECT_EQ(listener.events, (Events{"started 3", "launched 5-2=3", "wrong -32", "wrong -32", "wrong -32",
                                       "wrong -32", "wrong -32", "over 0"}));
}

TEST_F(PracticeEvents, TheLastHouseEndsTheGame)
{
    flyToTheCrash(2, "1+1");
    for (int column = 1; column < state().columnCount; ++column)
        rules.mutableState().houseDestroyed[column] = true;
    tick();

    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0", "over 0"}));
}

TEST_F(PracticeEvents, AGameAbandonedByANewGame)
{
    startGame(2, 11, "3+4");
    type("7");
    startGame(5, 4, "11-3");

    EXPECT_EQ(listener.events, (Events{"started 2", "launched 3+4=7", "right 490", "abandoned", "started 5",
                                       "launched 11-3=8"}));
}

// A wrong key and a mode picked while the crash shows its explosion are
// heard once the explosion has been shown: the old game's sequence stops
// there, with no plane of its own after the crash.
TEST_F(PracticeEvents, AGameAbandonedInTheCrashsFirstWait)
{
    flyToTheCrash(2, "1+1");
    rules.flightTick();
    press(keyShift);
    random.addShuffleStartingWith(7);
    random.addProblemPick(problemIndex(3, "9-4"), problemCount(3));
    rules.pickMode(3);
    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0"}));

    sequenceRunsOut();
    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0", "wrong -32", "abandoned",
                                       "started 3", "launched 9-4=5"}));
    EXPECT_EQ(view.waits, std::vector<int>{100});
}

// In the crash's second wait they are heard at its end, after the old game's
// next plane is launched.
TEST_F(PracticeEvents, AGameAbandonedInTheCrashsSecondWait)
{
    flyToTheCrash(2, "1+1");
    nextPlaneAt(3, "2+3");
    rules.flightTick();
    ASSERT_TRUE(waitEnds());
    press(keyShift);
    random.addShuffleStartingWith(7);
    random.addProblemPick(problemIndex(3, "9-4"), problemCount(3));
    rules.pickMode(3);
    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0"}));

    sequenceRunsOut();
    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2", "crashed 0", "launched 2+3=5", "wrong -32",
                                       "abandoned", "started 3", "launched 9-4=5"}));
    EXPECT_EQ(view.waits, (std::vector<int>{100, 100}));
}

TEST_F(PracticeEvents, ANewGameAfterAGameOverIsNoAbandonment)
{
    startGame(2, 11, "3+4");
    for (int i = 0; i < 5; ++i)
        press(keyShift);
    listener.events.clear();
    startGame(2, 11, "1+1");

    EXPECT_EQ(listener.events, (Events{"started 2", "launched 1+1=2"}));
}

TEST_F(PracticeEvents, RulesWithoutAListenerPlayTheSame)
{
    rules.setPracticeListener(nullptr);
    startGame(2, 11, "3+4");
    type("7");
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(state().score, 490);
}

} // namespace
