// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice round in the rules: sums from a source, one pace, only digit
// keys, the digits typed shown under the plane, a round that wrong digits and
// crashes never end nor cost a ball, and an end with no top ten. The study
// after a miss has its own tests (PracticeStudyTest.cpp).
#include "PracticeRoundFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelorin::fakes {

namespace {

using PracticeRound = PracticeRoundFixture;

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

// Wrong digits in a practice round and in a mode: the round loses nothing,
// the mode its balls and at the fifth its game.
struct WrongDigits {
    const char *name;
    bool practice;
    int keys;
    int ballsLeft;
    bool stillPlaying;
};

class WrongDigitsTable : public PracticeRound, public ::testing::WithParamInterface<WrongDigits> {};

TEST_P(WrongDigitsTable, CostBallsOnlyOutsideAPracticeRound)
{
    const WrongDigits &row = GetParam();
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    if (row.practice)
        start(source);
    else
        startGame(2, 5, "3+4");
    const std::string answer = state().expectedAnswer;
    for (int i = 0; i < row.keys; ++i)
        press(wrongDigitFor(answer));

    EXPECT_EQ(state().playing, row.stillPlaying);
    EXPECT_EQ(state().lastLifeIndex, row.ballsLeft - 1);
    for (int ball = 0; ball < 5; ++ball)
        EXPECT_EQ(view.visible(Element::LifeBall, ball), ball < row.ballsLeft) << "ball " << ball;
    EXPECT_EQ(view.roundsEnded + static_cast<int>(view.highScores.size()), row.stillPlaying ? 0 : 1);
    // Each wrong digit is heard, and each is told to the record.
    EXPECT_EQ(soundsOf(Sound::WrongAnswer), row.keys);
    EXPECT_EQ(std::ranges::count(listener.events, "wrong " + std::to_string((answer[0] - '0' + 1) % 10)),
              row.keys);
    if (!row.stillPlaying)
        return;
    // The plane flies on and can still be shot down.
    EXPECT_TRUE(view.visible(Element::Plane));
    EXPECT_TRUE(view.timer(Timer::Flight));
    EXPECT_EQ(state().typedDigits, "");
    type(answer);
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(listener.events.back().substr(0, 6), "right ");
}

INSTANTIATE_TEST_SUITE_P(Table, WrongDigitsTable,
                         ::testing::Values(WrongDigits{"PracticeOne", true, 1, 5, true},
                                           WrongDigits{"PracticeFive", true, 5, 5, true},
                                           WrongDigits{"PracticeTen", true, 10, 5, true},
                                           WrongDigits{"ModeOne", false, 1, 4, true},
                                           WrongDigits{"ModeFive", false, 5, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PracticeRound, AWrongDigitMissesTheSumThoughThePlaneIsShotDown)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    press(keyDigit(3));
    answerUntilNextWait("15"); // still shot down, and still a miss
    ASSERT_EQ(view.facts, std::vector<std::string>{"7+8=15"});
    EXPECT_TRUE(view.factShown);
    EXPECT_TRUE(rules.studying());
    EXPECT_EQ(view.waits.back(), GameRules::studyTimeoutMs);
    EXPECT_FALSE(view.visible(Element::Plane));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_EQ(source.asked, 1); // the next sum waits for the fact to go
}

TEST_F(PracticeRound, DigitsAfterTheAnswerAreNoWrongKey)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    type("15");
    type("5"); // a key held a moment too long, as the missile rises
    missileTicksUntilHit();
    EXPECT_EQ(soundsOf(Sound::WrongAnswer), 0);
    EXPECT_TRUE(std::ranges::none_of(listener.events, [](const std::string &e) { return e.starts_with("wrong"); }));
    EXPECT_TRUE(view.facts.empty());
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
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

TEST_F(PracticeRound, CrashesNeverEndTheRoundAndEveryHouseStandsAgain)
{
    // More planes than houses, every one of them crashing.
    ScriptedSource source{{"1+1", "2"}, {"1+2", "3"}, {"1+3", "4"}, {"1+4", "5"}, {"1+5", "6"},
                          {"1+6", "7"}, {"1+7", "8"}, {"1+8", "9"}, {"2+1", "3"}, {"2+2", "4"},
                          {"2+3", "5"}, {"2+4", "6"}, {"2+5", "7"}, {"2+6", "8"}, {"2+7", "9"}};
    start(source);
    for (int plane = 0; plane < 15; ++plane) {
        ASSERT_TRUE(state().playing) << "plane " << plane;
        for (int i = 0; i < 200 && !view.waiting; ++i)
            rules.flightTick();
        // The explosion where the house was: the child sees the crash.
        const int house = state().targetColumn;
        EXPECT_FALSE(view.visible(Element::House, house));
        EXPECT_NE(std::ranges::find(view.playfield, SpriteDraw{Sprite::Explosion, 50 * house, state().groundY}),
                  view.playfield.end());
        waitEnds();
        waitEnds();
        // Then it stands again, before the sum is shown and the next plane.
        EXPECT_TRUE(view.visible(Element::House, house)) << "house " << house;
        EXPECT_FALSE(state().houseDestroyed[house]);
        ASSERT_TRUE(rules.studying());
        waitEnds();
    }
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_EQ(source.asked, 16);
    for (int house = 0; house < 12; ++house)
        EXPECT_TRUE(view.visible(Element::House, house)) << "house " << house;
    EXPECT_EQ(std::ranges::count_if(listener.events, [](const std::string &e) { return e.starts_with("crashed"); }),
              15);
    EXPECT_EQ(std::ranges::count_if(listener.events, [](const std::string &e) { return e.starts_with("over"); }), 1);
}

TEST_F(PracticeRound, AModesCrashesStillDestroyItsHouses)
{
    startGame(2, 7, "3+4");
    crash();
    EXPECT_FALSE(view.visible(Element::House, 7));
    EXPECT_TRUE(state().houseDestroyed[7]);
}

// The digits typed under the plane, step by step through a round.
struct TypedStep {
    const char *what;
    std::string keys;
    std::string shown;
};

TEST_F(PracticeRound, TheDigitsTypedAreShownUnderThePlane)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}, {"6+6", "12"}};
    start(source);
    EXPECT_EQ(view.captions.at(Caption::Typed), "");
    const std::vector<TypedStep> steps{
        {"the first digit", "1", "1"},
        {"a wrong digit clears them", "3", ""},
        {"begun again", "1", "1"},
        {"the right answer clears them", "5", ""},
    };
    for (const TypedStep &step : steps) {
        type(step.keys);
        EXPECT_EQ(view.caption(Caption::Typed), step.shown) << step.what;
    }
    missileTicksUntilHit();
    // A miss: the sum is shown and copied, then the next plane, with nothing typed.
    type("15");
    waitEnds();
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    EXPECT_EQ(view.caption(Caption::Typed), "");
    // A crash takes them with the plane.
    type("1");
    EXPECT_EQ(view.caption(Caption::Typed), "1");
    crash();
    EXPECT_EQ(view.caption(Caption::Typed), "");
    waitEnds();
    EXPECT_EQ(view.caption(Caption::Question), "6+6");
    EXPECT_EQ(view.caption(Caption::Typed), "");
}

TEST_F(PracticeRound, AModeShowsNoTypedDigits)
{
    startGame(4, 3, "7+8");
    type("1");
    press(keyShift);
    startGame(4, 3, "7+8");
    answer("15");
    EXPECT_FALSE(view.captions.contains(Caption::Typed));
}

TEST_F(PracticeRound, AModePickedWhileTheSumIsShownBeginsAtOnce)
{
    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    start(source);
    crash();
    ASSERT_TRUE(view.factShown);
    random.addShuffleStartingWith(0);
    random.addProblemPick(0, problemCount(2));
    rules.pickMode(2);
    // Without waiting for the child to copy the sum.
    EXPECT_FALSE(view.factShown);
    EXPECT_FALSE(rules.practising());
    EXPECT_FALSE(rules.studying());
    EXPECT_EQ(state().mode, 2);
    EXPECT_TRUE(view.visible(Element::Plane));
    EXPECT_TRUE(view.timer(Timer::Flight));
    EXPECT_EQ(view.interval(Timer::Flight), GameRules::startInterval);
    // The study's wait, when it ends, does nothing to the new game.
    const std::string question = view.caption(Caption::Question);
    waitEnds();
    EXPECT_EQ(view.caption(Caption::Question), question);
    EXPECT_FALSE(view.factShown);
    EXPECT_TRUE(view.timer(Timer::Flight));
    // Nor are the new game's keys held.
    press(keyShift);
    EXPECT_EQ(state().lastLifeIndex, 3);
    EXPECT_EQ(view.roundsEnded, 0);
    EXPECT_EQ(source.asked, 1);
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
