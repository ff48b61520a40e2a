// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RulesFixture.h"

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

// Shared rules fixture; each test below starts a game with startGame, then drives it with key
// presses, ticks and missile flights before reading the state and the fake view.
class Answers : public RulesFixture {};

// One row of the key table: a readable name, the key code pressed, and the keyValue expected as
// text.
struct KeyCase {
    const char *name;
    int keyCode;
    const char *typed;
};

class KeyNumbers : public RulesFixture, public ::testing::WithParamInterface<KeyCase> {};

// What each key adds to the typed text (a wrong key then empties it, so
// keyValue is read).
TEST_P(KeyNumbers, KeyCodeBecomesANumber)
{
    // 1+1 is asked, so none of these keys completes the answer and keyValue keeps what the key
    // added.
    const KeyCase c = GetParam();
    startGame(2, 11, "1+1");
    press(c.keyCode);
    EXPECT_EQ(std::to_string(state().keyValue), c.typed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyNumbers,
    ::testing::Values(KeyCase{"digit 0", 48, "0"}, KeyCase{"digit 9", 57, "9"}, KeyCase{"keypad 0", 96, "0"},
                      KeyCase{"keypad 7", 103, "7"}, KeyCase{"keypad 9", 105, "9"}, KeyCase{"A", 65, "17"},
                      KeyCase{"Z", 90, "42"}, KeyCase{"Shift", 16, "-32"}, KeyCase{"F1", 112, "16"},
                      KeyCase{"Enter", 13, "-35"}, KeyCase{"Space", 32, "-16"}, KeyCase{"Backspace", 8, "-40"},
                      KeyCase{"keypad times", 106, "10"}, KeyCase{"keypad plus", 107, "11"}),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so "digit 0" becomes
        // "digit_0".
        std::string name = info.param.name;
        for (char &ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

TEST_F(Answers, KeypadDigitsAnswerLikeMainRowDigits)
{
    startGame(2, 11, "3+4");
    // Keypad codes start at 96, so code 103 adds 7 and answers 3+4 at once.
    press(96 + 7);
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(view.sounds, std::vector<Sound>{Sound::RightAnswer});
}

TEST_F(Answers, TwoDigitAnswersSettleDigitByDigit)
{
    startGame(2, 11, "5+5");
    // "1" begins the answer "10", so it is held without a sound or a lost ball.
    type("1");
    EXPECT_EQ(state().typedDigits, "1");
    EXPECT_TRUE(view.sounds.empty());
    // "12" cannot begin "10", so the typed digits empty and the last ball (index 4) goes.
    type("2");
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_EQ(state().lastLifeIndex, 3);
    EXPECT_EQ(view.sounds, std::vector<Sound>{Sound::WrongAnswer});
    EXPECT_FALSE(view.visible(Element::LifeBall, 4));

    type("10");
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(state().lastLifeIndex, 3);
}

TEST_F(Answers, LetterAIsSeventeen)
{
    startGame(4, 11, "8+9");
    // Code 65 minus 48 gives 17, which answers 8+9; fired at once, it scores (50 - 1) * 10 = 490.
    press(65);
    EXPECT_TRUE(state().missileFired);
    EXPECT_EQ(state().score, 490);
}

TEST_F(Answers, TheAwardShrinksWithEveryTick)
{
    startGame(2, 11, "1+1");
    type("2");
    EXPECT_EQ(state().score, 490);
    EXPECT_EQ(view.caption(Caption::Score), "490");
    // The answering key itself counts as one flight tick.
    EXPECT_EQ(state().flightTicks, 1);

    // A late answer: 70 ticks into the next plane's flight to column 11.
    nextPlaneAt(11, "1+2");
    missileTicksUntilHit();
    tick(70);
    type("3");
    // 70 ticks plus the answering tick make 71, so the award is (50 - 71) * 10 = -210.
    EXPECT_EQ(state().score, 490 + (50 - 71) * 10);

    // Scores below zero show with their sign.
    rules.mutableState().score = 0;
    nextPlaneAt(11, "1+3");
    missileTicksUntilHit();
    tick(70);
    type("4");
    EXPECT_EQ(view.caption(Caption::Score), "-210");
}

TEST_F(Answers, EachRightAnswerSpeedsUpToTheFloor)
{
    startGame(2, 11, "1+1");
    EXPECT_EQ(view.interval(Timer::Flight), 500);
    // The flight interval starts at 500 and drops 10 per right answer: 20 after 48 answers, 10
    // after 49, and it stays there.
    for (int answer = 1; answer <= 52; ++answer) {
        ASSERT_EQ(state().expectedAnswer, "2");
        type("2");
        nextQuestion("1+1");
        missileTicksUntilHit();
        if (answer == 48) {
            EXPECT_EQ(view.interval(Timer::Flight), 20);
        }
    }
    EXPECT_EQ(view.interval(Timer::Flight), 10);
    EXPECT_EQ(state().flightInterval, 10);

    // A new game is slow again.
    startGame(2, 3, "1+1");
    EXPECT_EQ(view.interval(Timer::Flight), 500);
}

TEST_F(Answers, TheFifthWrongAnswerEndsTheGame)
{
    startGame(3, 11, "10-1");
    // Shift adds -32, so each press is a wrong key; four of them leave only ball 0.
    for (int wrong = 1; wrong <= 4; ++wrong)
        press(keyShift);
    EXPECT_TRUE(state().playing);
    EXPECT_EQ(state().lastLifeIndex, 0);
    EXPECT_TRUE(view.visible(Element::LifeBall, 0));
    type("9");
    EXPECT_EQ(state().score, 490);

    nextQuestion("9-1");
    missileTicksUntilHit();
    // F5 is a fifth wrong key, which ends the game and records mode 3 with its score.
    press(keyF5);
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(state().lastLifeIndex, -1);
    EXPECT_FALSE(view.visible(Element::LifeBall, 0));
    EXPECT_FALSE(view.timer(Timer::Flight));
    EXPECT_EQ(view.highScores, (std::vector<std::pair<int, std::int32_t>>{{3, 490}}));
}

TEST_F(Answers, KeysCountOnlyDuringAGame)
{
    // With no game started, a digit neither counts as typed nor makes a sound.
    press(keyDigit(2));
    EXPECT_EQ(state().typedDigits, "");
    EXPECT_TRUE(view.sounds.empty());

    startGame(2, 11, "1+1");
    for (int i = 0; i < 5; ++i)
        press(keyShift);
    ASSERT_FALSE(state().playing);
    const auto soundsAtGameOver = view.sounds;
    // After game over, neither a digit nor a wrong key plays a sound or takes a ball.
    press(keyDigit(2));
    press(keyShift);
    EXPECT_EQ(view.sounds, soundsAtGameOver);
    EXPECT_EQ(state().lastLifeIndex, -1);
}

} // namespace
