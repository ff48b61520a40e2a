// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules tell the window when a game starts and when it ends.
#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

class RecordingGameListener : public GameListener {
public:
    void gameStarted() override { heard.push_back("started"); }
    void gameEnded() override { heard.push_back("ended"); }

    std::vector<std::string> heard;
};

class GameNotices : public RulesFixture {
protected:
    GameNotices() { rules.setGameListener(&window); }

    RecordingGameListener window;
};

using Heard = std::vector<std::string>;

TEST_F(GameNotices, StartAndEndOfEachGame)
{
    startGame(2, 11, "1+1");
    startGame(3, 11, "5-2"); // a restart is a start
    EXPECT_EQ(window.heard, (Heard{"started", "started"}));

    for (int i = 0; i < 5; ++i)
        press(keyShift);
    press(keyShift);
    EXPECT_EQ(window.heard, (Heard{"started", "started", "ended"}));

    // The last house falls at the crash's end.
    startGame(2, 0, "1+1");
    for (int column = 1; column < state().columnCount; ++column)
        rules.mutableState().houseDestroyed[column] = true;
    tick(32);
    rules.flightTick();
    ASSERT_TRUE(waitEnds());
    EXPECT_EQ(window.heard.back(), "started");
    ASSERT_TRUE(waitEnds());
    EXPECT_EQ(window.heard, (Heard{"started", "started", "ended", "started", "ended"}));
}

TEST_F(GameNotices, APickHeldInAWaitIsHeardWhenLetIn)
{
    startGame(2, 0, "1+1");
    tick(32);
    rules.flightTick();
    startGame(3, 4, "5-2");
    EXPECT_EQ(window.heard, Heard{"started"});
    ASSERT_TRUE(waitEnds());
    EXPECT_EQ(window.heard, (Heard{"started", "started"}));
    EXPECT_EQ(state().mode, 3);
}

} // namespace
