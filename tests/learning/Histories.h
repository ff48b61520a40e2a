// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/FactRecord.h"
#include "learning/FactSummary.h"
#include "learning/FactTry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin::learning::scripted {

// A sum's tries written as words:
//   "2500"  answered right 2.5 s after take-off, no wrong key
//   "w2500" answered right after a wrong key
//   "c"     crashed;  "wc" a wrong key, then crashed
//   "u"     still in the air when the game ended
//   "f", "s" right in 2 s (fluent at every threshold) and in 9 s (slow at 6 s)
// "@3" after a word puts that try on day 3; a word without it is on the day
// of the word before (day 0 at first).
inline std::vector<FactTry> tries(std::string_view text)
{
    std::vector<FactTry> result;
    std::istringstream words{std::string(text)};
    std::string word;
    Day day = 0;
    while (words >> word) {
        const auto at = word.find('@');
        if (at != std::string::npos) {
            day = std::stoi(word.substr(at + 1));
            word.resize(at);
        }
        FactTry attempt;
        attempt.day = day;
        attempt.launchedAtMs = std::int64_t(day) * 86'400'000 + std::int64_t(result.size()) * 10'000;
        if (!word.empty() && word[0] == 'w') {
            attempt.wrongKeys = 1;
            word.erase(0, 1);
        }
        if (word == "c")
            attempt.crashed = true;
        else if (word == "f")
            attempt.answerMs = 2000;
        else if (word == "s")
            attempt.answerMs = 9000;
        else if (word != "u" && !word.empty())
            attempt.answerMs = std::stoi(word);
        result.push_back(attempt);
    }
    return result;
}

inline void addTries(FactRecord &record, std::string_view question, std::string_view text)
{
    for (const FactTry &attempt : tries(text))
        ASSERT_TRUE(record.addTry(question, attempt)) << question;
}

// One sum's summary from its tries, each judged at `thresholdMs`.
inline FactSummary summaryOf(std::string_view text, int thresholdMs = defaultThresholdMs)
{
    FactSummary summary;
    for (const FactTry &attempt : tries(text))
        summary.add(attempt, judgeTry(attempt, thresholdMs));
    return summary;
}

// Single planes, for rounds played in a test.
inline FactTry right(Day day, int ms = 2000, int wrongKeys = 0)
{
    FactTry attempt;
    attempt.day = day;
    attempt.answerMs = ms;
    attempt.wrongKeys = wrongKeys;
    return attempt;
}

inline FactTry crash(Day day, int wrongKeys = 0)
{
    FactTry attempt;
    attempt.day = day;
    attempt.crashed = true;
    attempt.wrongKeys = wrongKeys;
    return attempt;
}

inline FactId factOf(std::string_view question)
{
    const auto fact = PracticeFacts::game().find(question);
    EXPECT_TRUE(fact) << question;
    return fact.value_or(0);
}

} // namespace pelorin::learning::scripted
