// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study after a miss in a practice round: the whole sum shown, and the
// child copying its answer once before the next plane. The digits go into
// it, a right copy ends it after a moment, a wrong digit starts it again, a
// child who types nothing is not waited for, and the record hears nothing.
#include "PracticeRoundFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pelorin::fakes {

namespace {

class Study : public PracticeRoundFixture {
protected:
    // A round whose first plane, 7+8, is missed with a wrong digit and then
    // shot down: the study of 7+8=15 begins.
    void missTheFirstSum()
    {
        start(source);
        press(keyDigit(3));
        answerUntilNextWait("15");
        ASSERT_TRUE(rules.studying());
        eventsBefore = listener.events;
    }
    void pressAll(const std::vector<int> &keys)
    {
        for (const int key : keys)
            press(key);
    }

    ScriptedSource source{{"7+8", "15"}, {"9+4", "13"}};
    std::vector<std::string> eventsBefore;
};

TEST_F(Study, TheDigitsTypedGoIntoItAndTheRightCopyEndsItAfterAMoment)
{
    missTheFirstSum();
    EXPECT_EQ(view.facts, std::vector<std::string>{"7+8=15"});
    const int rightSounds = soundsOf(Sound::RightAnswer);
    type("1");
    EXPECT_EQ(view.factTyped.back(), std::make_pair(std::string("1"), false));
    EXPECT_TRUE(rules.studying());
    type("5");
    EXPECT_EQ(view.factTyped.back(), std::make_pair(std::string("15"), true));
    EXPECT_EQ(soundsOf(Sound::RightAnswer), rightSounds + 1);
    // The sum stays in sight a moment, then the next plane.
    EXPECT_FALSE(rules.studying());
    EXPECT_TRUE(view.factShown);
    EXPECT_EQ(view.waits.back(), GameRules::copiedShownMs);
    EXPECT_EQ(source.asked, 1);
    EXPECT_TRUE(waitEnds());
    EXPECT_FALSE(view.factShown);
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    EXPECT_TRUE(view.visible(Element::Plane));
    EXPECT_TRUE(view.timer(Timer::Flight));
    // The record heard only of the next plane: copying is no try.
    std::vector<std::string> expected = eventsBefore;
    expected.push_back("launched 9+4=13");
    EXPECT_EQ(listener.events, expected);
    // No ball, no score for it.
    EXPECT_EQ(state().lastLifeIndex, 4);
}

// Keys typed while the sum is shown, and what is then shown typed under it.
struct Copying {
    const char *name;
    std::vector<int> keys;
    std::string shown;
    bool copied;
};

class CopyingTable : public Study, public ::testing::WithParamInterface<Copying> {};

TEST_P(CopyingTable, ShowsWhatWasTyped)
{
    const Copying &row = GetParam();
    missTheFirstSum();
    const int wrongSounds = soundsOf(Sound::WrongAnswer);
    pressAll(row.keys);
    const auto shown = view.factTyped.empty() ? std::make_pair(std::string(), false) : view.factTyped.back();
    EXPECT_EQ(shown.first, row.shown);
    EXPECT_EQ(shown.second, row.copied);
    EXPECT_EQ(rules.studying(), !row.copied);
    // A slip while copying is no failure: no sound of one, nothing told.
    EXPECT_EQ(soundsOf(Sound::WrongAnswer), wrongSounds);
    EXPECT_EQ(listener.events, eventsBefore);
    EXPECT_EQ(state().lastLifeIndex, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CopyingTable,
    ::testing::Values(Copying{"Right", {keyDigit(1), keyDigit(5)}, "15", true},
                      Copying{"Keypad", {96 + 1, 96 + 5}, "15", true},
                      Copying{"FirstDigit", {keyDigit(1)}, "1", false},
                      Copying{"WrongDigitClears", {keyDigit(1), keyDigit(3)}, "", false},
                      Copying{"WrongFirstDigit", {keyDigit(7)}, "", false},
                      Copying{"WrongThenRight", {keyDigit(8), keyDigit(1), keyDigit(5)}, "15", true},
                      Copying{"ADoubledDigitBeginsAgain", {keyDigit(1), keyDigit(1), keyDigit(5)}, "15", true},
                      Copying{"StrayKeysTypeNothing", {keyShift, 32, 13, 65, keyF5}, "", false},
                      Copying{"StrayKeysBetweenDigits", {keyDigit(1), 65, 13, keyDigit(5)}, "15", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Study, AChildWhoTypesNothingIsNotWaitedFor)
{
    missTheFirstSum();
    EXPECT_EQ(view.waits.back(), GameRules::studyTimeoutMs);
    type("1");
    EXPECT_TRUE(waitEnds());
    EXPECT_FALSE(view.factShown);
    EXPECT_FALSE(rules.studying());
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_TRUE(view.timer(Timer::Flight));
    std::vector<std::string> expected = eventsBefore;
    expected.push_back("launched 9+4=13");
    EXPECT_EQ(listener.events, expected);
}

TEST_F(Study, NoPlaneFliesWhileTheSumIsCopied)
{
    missTheFirstSum();
    const auto positions = view.positions;
    const int clears = view.clears;
    rules.flightTick();
    rules.missileTick();
    EXPECT_EQ(view.positions, positions);
    EXPECT_EQ(view.clears, clears);
    EXPECT_FALSE(view.visible(Element::Plane));
    EXPECT_TRUE(rules.studying());
    // Nor do those ticks come back once it is copied.
    type("15");
    waitEnds();
    EXPECT_EQ(state().planeX, 0);
    EXPECT_EQ(state().planeY, 0);
}

TEST_F(Study, KeysAfterTheCopyAreNotMeantForTheNextPlane)
{
    missTheFirstSum();
    type("15");
    // In the moment the copied sum stays: held, then dropped, ticks too.
    type("13");
    rules.flightTick();
    EXPECT_TRUE(waitEnds());
    EXPECT_EQ(view.caption(Caption::Question), "9+4");
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_FALSE(state().missileFired);
    EXPECT_EQ(state().planeX, 0);
}

TEST_F(Study, KeysTypedAtTheCrashAreNotTakenForTheCopy)
{
    start(source);
    for (int i = 0; i < 200 && !view.waiting; ++i)
        rules.flightTick();
    // Too late for the plane: held while the explosion shows, and after.
    type("15");
    waitEnds();
    type("15");
    waitEnds();
    ASSERT_TRUE(rules.studying());
    EXPECT_TRUE(view.factTyped.empty());
    EXPECT_EQ(state().typedDigits, "");
    type("15");
    EXPECT_EQ(view.factTyped.back(), std::make_pair(std::string("15"), true));
}

TEST_F(Study, APracticeRoundPickedWhileTheSumIsCopiedBeginsAtOnce)
{
    missTheFirstSum();
    ScriptedSource next{{"5+5", "10"}};
    random.addShuffleStartingWith(2);
    rules.startPracticeRound(next, pace);
    EXPECT_FALSE(rules.studying());
    EXPECT_FALSE(view.factShown);
    EXPECT_EQ(view.caption(Caption::Question), "5+5");
    EXPECT_TRUE(view.timer(Timer::Flight));
    // Its keys answer its plane.
    type("10");
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(source.asked, 1);
}

TEST_F(Study, TheLastSumMissedIsCopiedBeforeTheRoundEnds)
{
    ScriptedSource one{{"7+8", "15"}};
    start(one);
    crash();
    ASSERT_TRUE(rules.studying());
    EXPECT_TRUE(state().playing);
    EXPECT_EQ(view.roundsEnded, 0);
    type("15");
    waitEnds();
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_FALSE(view.factShown);
    EXPECT_FALSE(view.timer(Timer::Flight));
}

} // namespace

} // namespace pelorin::fakes
