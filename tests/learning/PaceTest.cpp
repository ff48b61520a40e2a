// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast a practice round's planes fly: 1.5 times the child's median
// answer time before the nearest house, within the game's slowest and a
// sensible fastest.
#include "Histories.h"

#include "learning/FactRecord.h"
#include "learning/Pace.h"
#include "learning/PracticeRound.h"

#include "RulesFixture.h"

#include <gtest/gtest.h>

using namespace pelorin;
using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

class CrashTicks : public fakes::RulesFixture, public ::testing::WithParamInterface<int> {};

// The pace is worked out from the planes' path; the rules must agree.
TEST_P(CrashTicks, AsTheRulesFly)
{
    const int column = GetParam();
    startGame(2, column, "1+1");
    nextQuestion("1+2");
    int ticks = 0;
    while (view.houseHides.empty() && ticks < 200) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, ticksToCrash(column));
}

INSTANTIATE_TEST_SUITE_P(Columns, CrashTicks, ::testing::Values(0, 1, 5, 11));

struct PaceCase {
    std::optional<int> medianMs;
    int intervalMs;
};

class PaceFromMedian : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceFromMedian, Interval)
{
    const PaceCase &c = GetParam();
    EXPECT_EQ(Pace::flightIntervalMs(c.medianMs), c.intervalMs);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, PaceFromMedian,
    ::testing::Values(
        PaceCase{std::nullopt, 500}, // a new player: the game's slowest
        PaceCase{6600, 300},         // 9.9 s before the nearest house: 33 ticks of 300 ms
        PaceCase{6601, 301},         // never less than 1.5 times
        PaceCase{11000, 500},
        PaceCase{30000, 500}, // no slower than the game starts
        PaceCase{2200, 100},
        PaceCase{800, 100}, // no faster than 100 ms a tick
        PaceCase{0, 100}));

TEST(Pace, GivesTheTimeAskedForBeforeTheNearestHouse)
{
    EXPECT_EQ(Pace::timeToAnswerMs(Pace::slowestIntervalMs), 16500);
    EXPECT_GE(Pace::timeToAnswerMs(Pace::flightIntervalMs(4000)), 6000);
    EXPECT_LT(Pace::timeToAnswerMs(Pace::flightIntervalMs(4000)), 6000 + ticksToCrash(0));
}

TEST(Pace, TheMedianOfTheLastAnswers)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "1+1", "1000 2000 3000 4000");
    EXPECT_EQ(record.recentMedianAnswerMs(), std::nullopt); // too few to say
    addTries(record, "1+2", "w9000 c u");                     // crashes and unfinished planes have no time
    EXPECT_EQ(record.recentMedianAnswerMs(), 3000);
    addTries(record, "1+3", "5000");
    EXPECT_EQ(record.recentMedianAnswerMs(), 3500);
    // Only the last 21 count.
    addTries(record, "1+4", "8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000 8000");
    EXPECT_EQ(record.recentMedianAnswerMs(), 8000);
}

TEST(Pace, ARoundKeepsOnePaceFromTheRecordAsItBegan)
{
    fakes::ScriptedRandom random;
    FactRecord newPlayer(PracticeFacts::game());
    EXPECT_EQ(PracticeRound(newPlayer, PracticeSets::all(), 0, random).flightIntervalMs(), 500);

    FactRecord record(PracticeFacts::game());
    addTries(record, "1+1", "4400 4400 4400 4400 4400");
    PracticeRound round(record, PracticeSets::all(), 0, random);
    EXPECT_EQ(round.flightIntervalMs(), 200);
    while (const auto fact = round.nextFact()) {
        FactTry quick;
        quick.answerMs = 1000;
        round.planeFinished(quick);
    }
    EXPECT_EQ(round.flightIntervalMs(), 200); // right answers do not speed the round up
    EXPECT_EQ(record.recentMedianAnswerMs(), 1000);
}

} // namespace
