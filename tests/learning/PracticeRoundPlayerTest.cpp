// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round played in the rules: the sums they ask come from the
// round, and each plane's outcome, timed on the playing clock, reaches the
// player's record.
#include "learning/Pace.h"
#include "learning/PracticeRoundPlayer.h"

#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace pelorin::fakes {

namespace {

using namespace pelorin::learning;

class RoundInTheRules : public RulesFixture {
protected:
    RoundInTheRules()
    {
        rules.setPracticeListener(&player);
        random.fallback = 0.0;
    }

    void startRound()
    {
        random.addShuffleStartingWith(5);
        rules.startPracticeRound(player, round.flightIntervalMs());
    }
    FactId inFlight() const { return *PracticeFacts::game().find(view.caption(Caption::Question)); }
    void answerAfter(int ms)
    {
        playingMs += ms;
        const Fact &sum = PracticeFacts::game()[inFlight()];
        type(sum.answer);
        missileTicksUntilHit();
    }

    FactRecord record{PracticeFacts::game()};
    Day today = 20;
    std::int64_t playingMs = 0;
    PracticeRound round{record, PracticeSets::only({2}), today, random};
    PracticeRoundPlayer player{round, today,
                               {[this] { return playingMs; }, [] { return std::int64_t{1'800'000'000'000}; }}};
};

TEST_F(RoundInTheRules, TheRoundsSumsFlyAndTheirOutcomesReachTheRecord)
{
    startRound();
    ASSERT_TRUE(state().playing);
    EXPECT_EQ(view.interval(Timer::Flight), Pace::slowestIntervalMs); // a new player's pace
    const FactId first = inFlight();
    EXPECT_EQ(round.planesLaunched(), 1);
    EXPECT_EQ(round.planesOf(first), 1);
    answerAfter(2500);
    const FactId second = inFlight();
    EXPECT_EQ(record.summary(first).tries(), 1);
    EXPECT_EQ(record.summary(first).lastAnswerMs(), 2500);
    EXPECT_EQ(record.summary(first).lastTriedOn(), today);
    EXPECT_EQ(record.summary(first).lastTriedAtMs(), 1'800'000'000'000); // the wall clock at take-off

    // A wrong key, then right: a miss, shown, and owed back in the round.
    press(keyDigit(PracticeFacts::game()[second].answer == "9" ? 8 : 9));
    type(PracticeFacts::game()[second].answer);
    missileTicksUntilTheExplosion();
    waitEnds();
    waitEnds();
    EXPECT_TRUE(view.factShown);
    waitEnds();
    EXPECT_EQ(record.status(second, today), FactStatus::Missed);
    EXPECT_TRUE(round.owesReturn(second));
}

TEST_F(RoundInTheRules, EveryPlaneRightEndsTheRoundWithItsSummary)
{
    startRound();
    int planes = 0;
    while (state().playing && planes < 40) {
        answerAfter(2000);
        ++planes;
    }
    EXPECT_FALSE(state().playing);
    EXPECT_EQ(view.roundsEnded, 1);
    EXPECT_EQ(planes, RoundShape{}.planes);
    EXPECT_EQ(round.summary().planes, RoundShape{}.planes);
    EXPECT_EQ(round.summary().rightAnswers, RoundShape{}.planes);
    EXPECT_TRUE(view.highScores.empty());
}

TEST_F(RoundInTheRules, APlaneInTheAirWhenTheGameEndsIsNoTry)
{
    startRound();
    const FactId first = inFlight();
    for (int i = 0; i < 5; ++i)
        press(keyShift); // ignored: no life lost
    EXPECT_TRUE(state().playing);
    random.addShuffleStartingWith(0);
    random.addProblemPick(0, problemCount(2));
    rules.pickMode(2); // a game replaces the round
    EXPECT_EQ(record.summary(first).tries(), 0);
}

} // namespace

} // namespace pelorin::fakes
