// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice round in the rules: sums from a source, one pace, only digit
// keys, the whole sum shown after a miss as a timed step, and an end with no
// top ten.
#include "RecordingPracticeListener.h"
#include "RulesFixture.h"

#include "game/ProblemSource.h"

#include <gtest/gtest.h>

#include <deque>

namespace pelorin::fakes {

namespace {

class ScriptedSource : public ProblemSource {
public:
    ScriptedSource(std::initializer_list<Problem> problems) : problems_(problems) {}
    std::optional<Problem> nextProblem() override
    {
        ++asked;
        if (problems_.empty())
            return std::nullopt;
        Problem next = problems_.front();
        problems_.pop_front();
        return next;
    }
    int asked = 0;

private:
    std::deque<Problem> problems_;
};

constexpr int pace = 300;

class PracticeRound : public RulesFixture {
protected:
    PracticeRound() { rules.setPracticeListener(&listener); }

    void start(ScriptedSource &source, int column = 5)
    {
        random.addShuffleStartingWith(column);
        rules.startPracticeRound(source, pace);
    }
    // The plane in flight is answered and shot down.
    void answer(const std::string &digits)
    {
        type(digits);
        missileTicksUntilHit();
    }
    // The plane in flight is answered and shot down; the hit sequence's two
    // waits end, and what comes next may wait in turn.
    void answerUntilNextWait(const std::string &digits)
    {
        type(digits);
        missileTicksUntilTheExplosion();
        waitEnds();
        waitEnds();
    }
    // Ticks until the plane in flight crashes; the crash sequence's two
    // waits end.
    void crash()
    {
        for (int i = 0; i < 200 && !view.waiting; ++i)
            rules.flightTick();
        waitEnds();
        waitEnds();
    }

    RecordingPracticeListener listener;
};

TEST_F(PracticeRound, FliesItsSumsAtOnePaceAndEndsWithoutATopTen)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    EXPECT_TRUE(rules.practising());
    EXPECT_EQ(view.interval(Timer::Flight), pace);
    EXPECT_EQ(view.caption(Caption::Question), "7+8");
    answer("15");
    EXPECT_EQ(view.interval(Timer::Flight), pace); // no speed-up
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    answer("13");
    EXPECT_FALSE(state().playing);
    EXPECT_FALSE(rules.practising());
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_TRUE(view.highScores.empty());
    EXPECT_TRUE(view.facts.empty());
    EXPECT_EQ(listener.events.front(), "started 6");
    EXPECT_EQ(listener.events.back(), "over 980");
    EXPECT_FALSE(view.modeChecked.contains(GameRules::practiceMode));
}

struct StrayKey {
    const char *name;
    int keyCode;
};

class StrayKeys : public PracticeRound, public ::testing::WithParamInterface<StrayKey> {};

TEST_P(StrayKeys, CostNothing)
{
    ScriptedSource source{{"7+8", "15"}};
    start(source);
    press(keyDigit(1));
    press(GetParam().keyCode);
    EXPECT_EQ(state().typedDigits, "1");
    EXPECT_EQ(state().lastLifeIndex, 4);
    press(keyDigit(5));
    EXPECT_TRUE(state().missileFired);
}

INSTANTIATE_TEST_SUITE_P(Table, StrayKeys,
                         ::testing::Values(StrayKey{"Shift", keyShift}, StrayKey{"F5", keyF5},
                                           StrayKey{"Space", 32}, StrayKey{"A", 65}, StrayKey{"Z", 90},
                                           StrayKey{"KeypadPlus", 107}, StrayKey{"Enter", 13}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PracticeRound, KeypadDigitsAnswer)
{
    ScriptedSource source{{"7+8", "15"}};
    start(source);
    press(96 + 1);
    press(96 + 5);
    EXPECT_TRUE(state().missileFired);
}

TEST_F(PracticeRound, AWrongKeyShowsTheWholeSumBeforeTheNextPlane)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    press(keyDigit(3));
    EXPECT_EQ(state().lastLifeIndex, 3); // the game's own life ball
    answerUntilNextWait("15");           // still shot down, and still a miss
    ASSERT_EQ(view.facts, std::vector<std::string>{"7+8=15"});
    EXPECT_TRUE(view.factShown);
    EXPECT_EQ(view.waits.back(), GameRules::factShownMs);
    EXPECT_FALSE(view.visible(Element::Plane));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_EQ(source.asked, 1); // the next sum waits for the fact to go

    // Keys and ticks in the wait are not meant for the next plane.
    type("13");
    rules.flightTick();
    EXPECT_TRUE(waitEnds());
    EXPECT_FALSE(view.factShown);
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_FALSE(state().missileFired);
    EXPECT_TRUE(view.visible(Element::Plane));
    EXPECT_TRUE(view.timer(Timer::Flight));
}

TEST_F(PracticeRound, ACrashShowsTheWholeSum)
{
    ScriptedSource source{{"12-5", "7"}, {"9+4", "13"}};
    start(source);
    crash();
    EXPECT_EQ(view.facts, std::vector<std::string>{"12-5=7"});
    EXPECT_TRUE(view.factShown);
    EXPECT_TRUE(waitEnds());
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    // Right this time: no sum shown after it.
    answer("13");
    EXPECT_EQ(view.facts.size(), 1u);
    EXPECT_EQ(view.roundsEnded, 1);
}

TEST_F(PracticeRound, AModePickedWhileTheSumIsShownReplacesTheRound)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    crash();
    ASSERT_TRUE(view.factShown);
    random.addShuffleStartingWith(0);
    random.addProblemPick(0, problemCount(2));
    rules.pickMode(2);
    EXPECT_TRUE(waitEnds());
    EXPECT_FALSE(view.factShown);
    EXPECT_FALSE(rules.practising());
    EXPECT_EQ(state().mode, 2);
    EXPECT_EQ(view.interval(Timer::Flight), GameRules::startInterval);
    EXPECT_EQ(view.roundsEnded, 0);
    EXPECT_EQ(source.asked, 1);
}

TEST_F(PracticeRound, EndsAsAGameEnds)
{
    ScriptedSource source{{"7+8", "15"}};
    start(source);
    for (int i = 0; i < 5; ++i)
        press(keyDigit(3));
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_TRUE(view.highScores.empty());
}

TEST_F(PracticeRound, WithNoSumToAskItEndsAtOnce)
{
    ScriptedSource source{};
    start(source);
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_FALSE(view.timer(Timer::Flight));
}

TEST_F(PracticeRound, AGameAfterTheRoundIsTheGameAsEver)
{
    ScriptedSource source{{"7+8", "15"}};
    start(source);
    answer("15");
    ASSERT_FALSE(state().playing);
    startGame(2, 3, "1+1");
    EXPECT_EQ(view.interval(Timer::Flight), GameRules::startInterval);
    answer("2");
    EXPECT_EQ(view.interval(Timer::Flight), GameRules::startInterval - 10);
    press(keyShift); // any key counts in a mode
    EXPECT_EQ(state().lastLifeIndex, 3);
}

} // namespace

} // namespace pelorin::fakes
