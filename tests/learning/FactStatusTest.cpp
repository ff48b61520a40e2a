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
        StatusCase{"f f", standard, FactStatus::Learned},
        StatusCase{"f s f", standard, FactStatus::Learned},
        StatusCase{"f c f", standard, FactStatus::Learned},
        StatusCase{"f f s s", standard, FactStatus::RightButSlow}, // the fluent pair slid out of the last three
        StatusCase{"f f c c", standard, FactStatus::Missed},
        StatusCase{"s s s", standard, FactStatus::RightButSlow},
        StatusCase{"c", standard, FactStatus::Missed},
        StatusCase{"c f", standard, FactStatus::Missed},
        StatusCase{"c s s s", standard, FactStatus::RightButSlow}, // the miss is no longer among the last three
        StatusCase{"f f u", standard, FactStatus::Learned}));

INSTANTIATE_TEST_SUITE_P(
    AWrongKeyDisqualifies, StatusFromHistory,
    ::testing::Values(
        StatusCase{"w1000 w1000", standard, FactStatus::Missed},
        StatusCase{"f w1000 f", standard, FactStatus::Learned},
        StatusCase{"f w1000 w1000", standard, FactStatus::Missed},
        StatusCase{"wc", standard, FactStatus::Missed}));

INSTANTIATE_TEST_SUITE_P(
    Thresholds, StatusFromHistory,
    ::testing::Values(
        StatusCase{"3000 3000", fastThresholdMs, FactStatus::Learned}, // within means up to and including
        StatusCase{"3000 3001", fastThresholdMs, FactStatus::RightButSlow},
        StatusCase{"6000 6000", defaultThresholdMs, FactStatus::Learned},
        StatusCase{"6000 6001", defaultThresholdMs, FactStatus::RightButSlow},
        StatusCase{"6001 6001", patientThresholdMs, FactStatus::Learned},
        StatusCase{"12000 12000", patientThresholdMs, FactStatus::Learned},
        StatusCase{"12000 12001", patientThresholdMs, FactStatus::RightButSlow},
        StatusCase{"s s", fastThresholdMs, FactStatus::RightButSlow},
        StatusCase{"s s", patientThresholdMs, FactStatus::Learned}));

TEST(FactRecord, KeepsEachSumApartAndIgnoresQuestionsOutsideTheSets)
{
    FactRecord record(PracticeFacts::game());
    addTries(record, "7+8", "f f");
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
    addTries(record, "1+1", "f@0 f@0");
    addTries(record, "2+2", "f@0 f@1");
    addTries(record, "3+3", "f@1 f@1");
    addTries(record, "4+4", "f@1 f@1 c@1 c@1"); // learned and lost again the same day
    EXPECT_EQ(record.learnedOnDay(PracticeSets::all(), 0), 1);
    EXPECT_EQ(record.learnedOnDay(PracticeSets::all(), 1), 2);
    EXPECT_EQ(record.learnedOnDay(PracticeSets::only({3}), 1), 0);
}

} // namespace
