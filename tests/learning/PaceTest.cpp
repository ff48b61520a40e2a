// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast a practice round's planes fly: a plane for the nearest house
// gives the child Pace::timeGiven times the 90th percentile of their right
// answers to sums they know, within the game's slowest and a sensible
// fastest.
#include "Histories.h"

#include "learning/FactRecord.h"
#include "learning/Pace.h"
#include "learning/PracticeRound.h"

#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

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

class PaceFromKnownTime : public ::testing::TestWithParam<int> {};

TEST_P(PaceFromKnownTime, TheFewestTicksThatGiveTheTimeAskedFor)
{
    const int knownMs = GetParam();
    const int interval = Pace::flightIntervalMs(knownMs);
    const double wanted = Pace::timeGiven * knownMs;
    EXPECT_GE(interval, Pace::fastestIntervalMs);
    EXPECT_LE(interval, Pace::slowestIntervalMs);
    if (interval < Pace::slowestIntervalMs) {
        // A plane never outruns a sum the child knows...
        EXPECT_GE(Pace::timeToAnswerMs(interval), wanted);
    }
    if (interval > Pace::fastestIntervalMs) {
        // ...and gives no more than a tick's worth beyond.
        EXPECT_LT(Pace::timeToAnswerMs(interval - 1), wanted);
    }
    // A slower child never gets a faster plane.
    EXPECT_LE(Pace::flightIntervalMs(knownMs - 1), interval);
    EXPECT_GE(Pace::flightIntervalMs(knownMs + 1), interval);
}

INSTANTIATE_TEST_SUITE_P(Times, PaceFromKnownTime,
                         ::testing::Values(1, 800, 2000, 2640, 2641, 3000, 4000, 5100, 6000, 9000, 12000, 13200, 13201,
                                           20000, 60000));

TEST(Pace, ANewPlayerFliesAtTheGamesSlowest)
{
    EXPECT_EQ(Pace::flightIntervalMs(std::nullopt), Pace::slowestIntervalMs);
    EXPECT_EQ(Pace::flightIntervalMs(0), Pace::fastestIntervalMs);
    EXPECT_EQ(Pace::flightIntervalMs(1'000'000), Pace::slowestIntervalMs);
    EXPECT_EQ(Pace::timeToAnswerMs(Pace::slowestIntervalMs), Pace::slowestIntervalMs * ticksToCrash(0));
}

// The time a child takes over the sums they know: the 90th percentile of
// their last right answers to sums known when asked.
class KnownAnswerTime : public ::testing::Test {
protected:
    // Answers to a sum the child already knows on day 0: its first plane
    // (a sum never asked is not known) and then `answers`.
    void knownSum(const char *question, const std::string &answers)
    {
        addTries(record, question, "f@0");
        addTries(record, question, answers);
    }
    static std::string times(int count, int ms)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::to_string(ms) + " ";
        return text;
    }

    FactRecord record{PracticeFacts::game()};
    static constexpr int fewest = FactRecord::fewestAnswersForPace;
    static constexpr int kept = FactRecord::recentAnswers;
};

TEST_F(KnownAnswerTime, NoneWhileThereAreTooFewAnswers)
{
    EXPECT_EQ(record.knownAnswerMs(), std::nullopt);
    addTries(record, "1+1", "c u wc c@1 u@1"); // no answer, no time
    EXPECT_EQ(record.knownAnswerMs(), std::nullopt);
    addTries(record, "1+2", times(fewest - 1, 3000));
    EXPECT_EQ(record.knownAnswerMs(), std::nullopt);
    addTries(record, "1+2", "3000");
    EXPECT_EQ(record.knownAnswerMs(), 3000);
}

TEST_F(KnownAnswerTime, TheNinetiethPercentileOfTheLastAnswers)
{
    // A tenth of slow answers among the last ones do not move it; one more does.
    const int slow = kept / 10;
    knownSum("1+1", times(kept - slow, 2000) + times(slow, 9000));
    EXPECT_EQ(record.knownAnswerMs(), 2000);
    addTries(record, "1+1", "9000");
    EXPECT_EQ(record.knownAnswerMs(), 9000);
    // Only the last ones count.
    addTries(record, "1+1", times(kept, 4000));
    EXPECT_EQ(record.knownAnswerMs(), 4000);
    addTries(record, "1+1", "1000 1000");
    EXPECT_EQ(record.knownAnswerMs(), 4000);
}

TEST_F(KnownAnswerTime, IgnoresSumsNotKnownWhenAsked)
{
    knownSum("1+1", times(fewest, 2000));
    // Sums met for the first time, worked out slowly: not known when asked.
    for (const char *question : {"7+8", "8+7", "9+6", "6+9", "9+9", "8+8", "7+7"})
        addTries(record, question, "9000");
    // Nor is one practised long ago and faded since.
    addTries(record, "1+3", "f@0 9500@400 9500@800");
    EXPECT_EQ(record.knownAnswerMs(), 2000);
}

TEST_F(KnownAnswerTime, IgnoresWrongKeysAndCrashes)
{
    knownSum("1+1", times(fewest, 2000));
    addTries(record, "1+1", "w9000 w9000 c wc");
    EXPECT_EQ(record.knownAnswerMs(), 2000);
}

TEST_F(KnownAnswerTime, AnySumsRightAnswersWhileTooFewAreKnown)
{
    for (const char *question : {"7+8", "8+7", "9+6", "6+9"})
        addTries(record, question, "8000");
    knownSum("1+1", times(fewest - 1, 2000));
    // Four first answers at 8 s and 1+1's answers at 2 s: while one known
    // answer is missing, the 90th percentile of them all.
    EXPECT_EQ(record.knownAnswerMs(), 8000);
    addTries(record, "1+1", "2000");
    EXPECT_EQ(record.knownAnswerMs(), 2000);
}

TEST(Pace, ARoundKeepsOnePaceFromTheRecordAsItBegan)
{
    fakes::ScriptedRandom random;
    FactRecord newPlayer(PracticeFacts::game());
    EXPECT_EQ(PracticeRound(newPlayer, PracticeSets::all(), 0, random).flightIntervalMs(), Pace::slowestIntervalMs);

    // Every sum of the set known, at 4.4 s.
    FactRecord record(PracticeFacts::game());
    for (const FactId fact : PracticeFacts::game().inSets(PracticeSets::only({2})))
        addTries(record, PracticeFacts::game()[fact].question, "f@0");
    addTries(record, "1+1", "4400 4400 4400 4400 4400");
    ASSERT_EQ(record.knownAnswerMs(), 4400);
    const RoundShape longRound{.planes = 2 * FactRecord::recentAnswers};
    PracticeRound round(record, PracticeSets::only({2}), 0, random, longRound);
    const int interval = Pace::flightIntervalMs(4400);
    EXPECT_EQ(round.flightIntervalMs(), interval);
    while (round.nextFact())
        round.planeFinished(right(0, 1000));
    EXPECT_EQ(record.knownAnswerMs(), 1000);
    EXPECT_EQ(round.flightIntervalMs(), interval); // quick answers do not speed this round up
    // The next round takes the child's new time.
    EXPECT_EQ(PracticeRound(record, PracticeSets::only({2}), 0, random).flightIntervalMs(), Pace::flightIntervalMs(1000));
}

} // namespace
