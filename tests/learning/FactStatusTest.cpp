// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sum's status from its tries: learned when fluent in two of the last three.
#include "Histories.h"

#include "learning/FactRecord.h"

#include <gtest/gtest.h>

using namespace pelorin::learning;
using namespace pelorin::learning::scripted;

namespace {

struct StatusCase {
    const char *history;
    int thresholdMs;
    FactStatus status;
};

void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << '"' << c.history << "\" at " << c.thresholdMs << " ms";
}

class StatusFromHistory : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusFromHistory, Status)
{
    const StatusCase &c = GetParam();
    FactRecord record(PracticeFacts::game(), c.thresholdMs);
    addTries(record, "7+8", c.history);
    EXPECT_EQ(record.status(factOf("7+8")), c.status);
    EXPECT_EQ(record.summary(factOf("7+8")).learned(), c.status == FactStatus::Learned);
}

constexpr int standard = defaultThresholdMs;

INSTANTIATE_TEST_SUITE_P(
    TwoOfTheLastThree, StatusFromHistory,
    ::testing::Values(
        StatusCase{"", standard, FactStatus::NeverAsked},
        StatusCase{"u u", standard, FactStatus::NeverAsked}, // planes left in the air are no tries
        StatusCase{"f", standard, FactStatus::RightButSlow},  // once is not yet twice
        StatusCase{"f@0 f@1", standard, FactStatus::Learned},
        StatusCase{"f@0 s@1 f@2", standard, FactStatus::Learned},
        StatusCase{"f@0 c@1 f@2", standard, FactStatus::Learned},
        StatusCase{"f@0 f@1 s@2 s@3", standard, FactStatus::RightButSlow}, // the fluent pair slid out of the last three
        StatusCase{"f@0 f@1 c@2 c@3", standard, FactStatus::Missed},
        StatusCase{"s@0 s@1 s@2", standard, FactStatus::RightButSlow},
        StatusCase{"c", standard, FactStatus::Missed},
        StatusCase{"c@0 f@1", standard, FactStatus::Missed},
        StatusCase{"c@0 s@1 s@2 s@3", standard, FactStatus::RightButSlow}, // the miss is no longer among the last three
        StatusCase{"f@0 f@1 u", standard, FactStatus::Learned}));

// A day counts once: by its first try, or as a miss if the sum was missed that day.
INSTANTIATE_TEST_SUITE_P(
    OneTryADay, StatusFromHistory,
    ::testing::Values(
        StatusCase{"f f", standard, FactStatus::RightButSlow},
        StatusCase{"f f f f", standard, FactStatus::RightButSlow},
        StatusCase{"c f f f", standard, FactStatus::Missed}, // missed, then shown and answered minutes later
        StatusCase{"c@0 f f f f@1", standard, FactStatus::Missed},
        StatusCase{"c@0 f f f f@1 f@2", standard, FactStatus::Learned},
        StatusCase{"f@0 c", standard, FactStatus::Missed}, // a miss later in the day still counts
        StatusCase{"f@0 f@1 c@1", standard, FactStatus::Missed},
        StatusCase{"s@0 f f@1", standard, FactStatus::RightButSlow}, // the day's first try decides
        StatusCase{"f@0 f@1 f@1 f@1 s@2 s@3", standard, FactStatus::RightButSlow}));

INSTANTIATE_TEST_SUITE_P(
    AWrongKeyDisqualifies, StatusFromHistory,
    ::testing::Values(
        StatusCase{"w1000@0 w1000@1", standard, FactStatus::Missed},
        StatusCase{"f@0 w1000@1 f@2", standard, FactStatus::Learned},
        StatusCase{"f@0 w1000@1 w1000@2", standard, FactStatus::Missed},
        StatusCase{"wc", standard, FactStatus::Missed}));

INSTANTIATE_TEST_SUITE_P(
    Thresholds, StatusFromHistory,
    ::testing::Values(
        StatusCase{"3000@0 3000@1", fastThresholdMs, FactStatus::Learned}, // within means up to and including
        StatusCase{"3000@0 3001@1", fastThresholdMs, FactStatus::RightButSlow},
        StatusCase{"6000@0 6000@1", defaultThresholdMs, FactStatus::Learned},
        StatusCase{"6000@0 6001@1", defaultThresholdMs, FactStatus::RightButSlow},
        StatusCase{"6001@0 6001@1", patientThresholdMs, FactStatus::Learned},
        StatusCase{"12000@0 12000@1", patientThresholdMs, FactStatus::Learned},
        StatusCase{"12000@0 12001@1", patientThresholdMs, FactStatus::RightButSlow},
        StatusCase{"s@0 s@1", fastThresholdMs, FactStatus::RightButSlow},
        StatusCase{"s@0 s@1", patientThresholdMs, FactStatus::Learned}));

TEST(FactRecord, KeepsEachSumApartAndIgnoresQuestionsOutsideTheSets)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "7+8", "f@0 f@1");
    addTries(record, "15-8", "c");
    EXPECT_FALSE(record.addTry("8-2+1", tries("f")[0]));
    EXPECT_EQ(record.status(factOf("7+8")), FactStatus::Learned);
    EXPECT_EQ(record.status(factOf("15-8")), FactStatus::Missed);
    EXPECT_EQ(record.status(factOf("8+7")), FactStatus::NeverAsked);
    EXPECT_EQ(record.summary(factOf("7+8")).tries(), 2);
    EXPECT_EQ(record.summary(factOf("15-8")).misses(), 1);
    EXPECT_EQ(record.learnedCount(PracticeSets::all()), 1);
    EXPECT_EQ(record.learnedCount(PracticeSets::only({5})), 0);
}

TEST(FactRecord, CountsTheSumsLearnedOnADay)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "1+1", "f@-1 f@0");
    addTries(record, "2+2", "f@0 f@1");
    addTries(record, "3+3", "f@1 f@1");         // one day: not yet learned
    addTries(record, "4+4", "f@0 f@1 c@1 c@1"); // learned and lost again the same day
    addTries(record, "5+5", "f@0 f@1 f@1 f@1");
    EXPECT_EQ(record.learnedOnDay(PracticeSets::all(), 0), 1);
    EXPECT_EQ(record.learnedOnDay(PracticeSets::all(), 1), 2);
    EXPECT_EQ(record.learnedOnDay(PracticeSets::only({3}), 1), 0);
}

} // namespace
