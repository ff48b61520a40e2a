// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a parent sees of a sum on a day: never asked, missed, right but slow
// (only when the last right answer came over the threshold), practising, or
// learned (recalled in time with a chance of at least learnedRecall, which
// fades with the days without practice).
#include "Histories.h"

#include "learning/FactRecord.h"

#include <gtest/gtest.h>

using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

constexpr int standard = defaultThresholdMs;

struct StatusCase {
    const char *history;
    int thresholdMs;
    Day today;
    FactStatus status;
};

void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << '"' << c.history << "\" at " << c.thresholdMs << " ms on day " << c.today;
}

class StatusFromHistory : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusFromHistory, Status)
{
    const StatusCase &c = GetParam();
    FactRecord record(PracticeFacts::game(), c.thresholdMs);
    addTries(record, "7+8", c.history);
    EXPECT_EQ(record.status(factOf("7+8"), c.today), c.status);
    EXPECT_EQ(record.summary(factOf("7+8")).learned(c.today), c.status == FactStatus::Learned);
}

INSTANTIATE_TEST_SUITE_P(
    NeverAsked, StatusFromHistory,
    ::testing::Values(StatusCase{"", standard, 0, FactStatus::NeverAsked},
                      StatusCase{"u u", standard, 0, FactStatus::NeverAsked}, // planes left in the air are no tries
                      StatusCase{"u@3", standard, 10, FactStatus::NeverAsked}));

// Right in time at first sight: the child knew it before the game asked.
// It stays learned while its recall holds, and fades without practice.
INSTANTIATE_TEST_SUITE_P(
    KnownAtFirstSight, StatusFromHistory,
    ::testing::Values(StatusCase{"f", standard, 0, FactStatus::Learned},
                      StatusCase{"f@0", standard, 3, FactStatus::Learned},
                      StatusCase{"f@0 u@1", standard, 1, FactStatus::Learned},
                      StatusCase{"f@0", standard, 100, FactStatus::Practising},
                      StatusCase{"f@0 f@1 f@2", standard, 400, FactStatus::Practising}));

// 慢 only when the last two right answers (or the only one) came over the
// threshold: one slow answer after a quick one is an off moment.
INSTANTIATE_TEST_SUITE_P(
    SlowOnlyOverTheThreshold, StatusFromHistory,
    ::testing::Values(StatusCase{"5100", standard, 0, FactStatus::Learned},
                      StatusCase{"5100@0", standard, 100, FactStatus::Practising},
                      StatusCase{"5100@0 5900@1 4000@2", standard, 200, FactStatus::Practising},
                      StatusCase{"6001", standard, 0, FactStatus::RightButSlow},
                      StatusCase{"6001@0", standard, 100, FactStatus::RightButSlow},
                      StatusCase{"f@0 s@1", standard, 1, FactStatus::Learned},
                      StatusCase{"f@0 s@1 s@2", standard, 2, FactStatus::RightButSlow},
                      StatusCase{"s@0 f@1 s@2", standard, 2, FactStatus::Learned},
                      StatusCase{"s@0 5900@1", standard, 30, FactStatus::Practising},
                      StatusCase{"c@0 s@1", standard, 1, FactStatus::RightButSlow},
                      StatusCase{"s@0 c@1 u@2", standard, 2, FactStatus::Missed}));

// Within the threshold means up to and including it.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, StatusFromHistory,
    ::testing::Values(StatusCase{"3000", fastThresholdMs, 0, FactStatus::Learned},
                      StatusCase{"3001", fastThresholdMs, 0, FactStatus::RightButSlow},
                      StatusCase{"6000", defaultThresholdMs, 0, FactStatus::Learned},
                      StatusCase{"6001", defaultThresholdMs, 0, FactStatus::RightButSlow},
                      StatusCase{"6001", patientThresholdMs, 0, FactStatus::Learned},
                      StatusCase{"12000", patientThresholdMs, 0, FactStatus::Learned},
                      StatusCase{"12001", patientThresholdMs, 0, FactStatus::RightButSlow},
                      StatusCase{"s", fastThresholdMs, 0, FactStatus::RightButSlow},
                      StatusCase{"s", patientThresholdMs, 0, FactStatus::Learned}));

// A wrong key or a crash on the last try: missed, however fast, until a
// right answer comes.
INSTANTIATE_TEST_SUITE_P(
    MissedLast, StatusFromHistory,
    ::testing::Values(StatusCase{"c", standard, 0, FactStatus::Missed},
                      StatusCase{"c@0", standard, 30, FactStatus::Missed},
                      StatusCase{"wc", standard, 0, FactStatus::Missed},
                      StatusCase{"w1000", standard, 0, FactStatus::Missed},
                      // A slip: a wrong digit, then the answer in time.
                      StatusCase{"f@0 w1000@1", standard, 1, FactStatus::Learned},
                      StatusCase{"f@0 wc@1", standard, 1, FactStatus::Missed},
                      StatusCase{"f@0 c", standard, 0, FactStatus::Missed},
                      StatusCase{"f@0 f@5 c@9", standard, 9, FactStatus::Missed},
                      StatusCase{"f@0 c@5 u@6", standard, 6, FactStatus::Missed},
                      StatusCase{"c@0 f@1", standard, 3, FactStatus::Practising}));

// Learned while recall holds: through the day before its review is due,
// and no longer from that day on. A miss or a slow answer last is never
// learned, however recently the sum was practised.
struct FadingCase {
    const char *history;
    bool everLearned;
};

void PrintTo(const FadingCase &c, std::ostream *out)
{
    *out << '"' << c.history << '"';
}

class LearnedFades : public ::testing::TestWithParam<FadingCase> {};

TEST_P(LearnedFades, UntilItsReviewIsDue)
{
    const FactSummary summary = summaryOf(GetParam().history);
    const Day last = *summary.lastTriedOn();
    const Day due = *summary.dueDay(learnedRecall);
    ASSERT_GT(due, last);
    EXPECT_EQ(summary.learned(last), GetParam().everLearned);
    EXPECT_EQ(summary.learned(due - 1), GetParam().everLearned);
    EXPECT_FALSE(summary.learned(due));
    EXPECT_FALSE(summary.learned(due + 1000));
    EXPECT_GE(summary.recall(due - 1), learnedRecall);
    EXPECT_LT(summary.recall(due), learnedRecall);
    // Recall only falls while the sum waits.
    for (Day day = last; day < due + 30; ++day)
        EXPECT_LE(summary.recall(day + 1), summary.recall(day)) << day;
}

INSTANTIATE_TEST_SUITE_P(Table, LearnedFades,
                         ::testing::Values(FadingCase{"f", true}, FadingCase{"f@0 f@3", true},
                                           FadingCase{"f@0 f@16 f@50", true}, FadingCase{"5900@0 5900@10", true},
                                           FadingCase{"s@0 f@1", true}, FadingCase{"c@0 f@1", false},
                                           FadingCase{"c@0 c@1 f@2 f@4", true}, FadingCase{"s", false},
                                           FadingCase{"f@0 f@3 s@6", true}, FadingCase{"f@0 f@3 s@6 s@7", false},
                                           FadingCase{"f@0 f@3 c@6", false},
                                           FadingCase{"f@0 f@3 w1500@6", true}, FadingCase{"f@0 f@3 wc@6", false}));

// Recall on the day of the last review is 1 whatever the stability: a sum
// missed today and then answered right once, a few planes after its answer
// was shown, must not count as learned today (its recall the next day is
// about 0.7).
TEST(FactRecord, NotLearnedOnTheDayItWasMissed)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "7+8", "c@0 c 5000");
    EXPECT_NE(record.status(factOf("7+8"), 0), FactStatus::Learned);
}

TEST(FactRecord, JudgesEachTryAtItsThreshold)
{
    FactRecord fast(PracticeFacts::game(), fastThresholdMs);
    FactRecord standardRecord(PracticeFacts::game());
    addTries(fast, "7+8", "5000");
    addTries(standardRecord, "7+8", "5000");
    EXPECT_EQ(fast.status(factOf("7+8"), 0), FactStatus::RightButSlow);
    EXPECT_EQ(standardRecord.status(factOf("7+8"), 0), FactStatus::Learned);
    EXPECT_EQ(fast.summary(factOf("7+8")).fluentTries(), 0);
    EXPECT_EQ(standardRecord.summary(factOf("7+8")).fluentTries(), 1);
}

TEST(FactRecord, KeepsEachSumApartAndIgnoresQuestionsOutsideTheSets)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "7+8", "f@0 f@1");
    addTries(record, "15-8", "c");
    EXPECT_FALSE(record.addTry("8-2+1", tries("f")[0]));
    EXPECT_FALSE(record.addTry("", tries("f")[0]));
    record.addTry(FactId{-1}, tries("f")[0]);
    record.addTry(FactId{PracticeFacts::game().size()}, tries("f")[0]);
    EXPECT_EQ(record.status(factOf("7+8"), 1), FactStatus::Learned);
    EXPECT_EQ(record.status(factOf("15-8"), 1), FactStatus::Missed);
    EXPECT_EQ(record.status(factOf("8+7"), 1), FactStatus::NeverAsked);
    EXPECT_EQ(record.summary(factOf("7+8")).tries(), 2);
    EXPECT_EQ(record.summary(factOf("15-8")).misses(), 1);
    int tried = 0;
    for (FactId fact = 0; fact < PracticeFacts::game().size(); ++fact)
        tried += record.summary(fact).tries();
    EXPECT_EQ(tried, 3);
}

TEST(FactRecord, CountsTheSumsLearnedInTheSetsOnADay)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "1+1", "f@0");   // 10以内加法
    addTries(record, "2-1", "f@0");   // 10以内减法
    addTries(record, "7+8", "s@0");   // 20以内加法, slow
    addTries(record, "15-8", "c@0");  // 20以内减法, missed
    struct Case {
        PracticeSets sets;
        Day today;
        int learned;
    };
    const Case cases[] = {
        {PracticeSets::all(), 0, 2},        {PracticeSets::only({2}), 0, 1}, {PracticeSets::only({3}), 0, 1},
        {PracticeSets::only({4, 5}), 0, 0}, {PracticeSets::all(), 1000, 0},  {PracticeSets::none(), 0, 2}, // none: all four
    };
    for (const Case &c : cases)
        EXPECT_EQ(record.learnedCount(c.sets, c.today), c.learned) << "day " << c.today;
    // Learned much later, when the others have faded.
    addTries(record, "3+3", "f@100");
    EXPECT_EQ(record.learnedCount(PracticeSets::all(), 100), 1);
    EXPECT_EQ(record.learnedCount(PracticeSets::only({3}), 100), 0);
}

TEST(FactSummary, CountsTriesMissesAndLapses)
{
    struct Case {
        const char *history;
        int tries;
        int fluent;
        int misses;
        int lapses; // unanswered first tries on a day after the sum's first
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"u c u f s w1000", 4, 1, 2, 0},
        {"c@0 c c", 3, 0, 3, 0},
        {"f@0 c@1 c c", 4, 1, 3, 1},
        {"c@0 c@1 f@2 c@3 c@9", 5, 1, 4, 3},
        // A wrong digit and then the answer is a slip, no lapse; with none after it, one.
        {"f@0 w1000@1 wc@2", 3, 1, 2, 1},
    };
    for (const Case &c : cases) {
        const FactSummary summary = summaryOf(c.history);
        SCOPED_TRACE(c.history);
        EXPECT_EQ(summary.asked(), c.tries > 0);
        EXPECT_EQ(summary.tries(), c.tries);
        EXPECT_EQ(summary.fluentTries(), c.fluent);
        EXPECT_EQ(summary.misses(), c.misses);
        EXPECT_EQ(summary.lapses(), c.lapses);
    }
}

TEST(FactSummary, RemembersItsLastTry)
{
    const FactSummary summary = summaryOf("f@3 7000@5 7500@6 u@7");
    EXPECT_EQ(summary.lastTriedOn(), 6);
    EXPECT_EQ(summary.lastAnswerMs(), 7500);
    EXPECT_TRUE(summary.lastRightWasSlow());
    EXPECT_FALSE(summary.lastMissed());

    const FactSummary crashed = summaryOf("f@3 c@5");
    EXPECT_EQ(crashed.lastAnswerMs(), std::nullopt);
    EXPECT_TRUE(crashed.lastMissed());
    EXPECT_FALSE(crashed.lastRightWasSlow());

    const FactSummary never = summaryOf("u");
    EXPECT_EQ(never.lastTriedOn(), std::nullopt);
    EXPECT_EQ(never.lastAnswerMs(), std::nullopt);
    EXPECT_EQ(never.recall(0), 0.0);
    EXPECT_EQ(never.dueDay(), std::nullopt);
    EXPECT_FALSE(never.dueOn(1000));
}

} // namespace
