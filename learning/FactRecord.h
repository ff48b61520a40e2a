// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactSummary.h"
#include "FactTry.h"
#include "PracticeFacts.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace pelorin::learning {

// What one player has shown of every sum, built once from the player's
// planes in the order they flew and then kept up as each plane lands: every
// query answers from the summaries, never from the history.
//
// The threshold judges each try as it is added; after a parent changes it,
// build the record again from the history.
class FactRecord {
public:
    explicit FactRecord(const PracticeFacts &facts, int thresholdMs = defaultThresholdMs);

    void addTry(FactId fact, const FactTry &attempt);
    // For a plane known only by its question; false (and nothing kept) when
    // the question is not one of the practice sums.
    bool addTry(std::string_view question, const FactTry &attempt);

    const PracticeFacts &facts() const { return *facts_; }
    const FactSummary &summary(FactId fact) const { return summaries_[static_cast<std::size_t>(fact)]; }
    FactStatus status(FactId fact) const { return summary(fact).status(); }
    int thresholdMs() const { return thresholdMs_; }

    // The median time to a right answer over the player's last answers, or
    // empty while there are too few of them to say.
    std::optional<int> recentMedianAnswerMs() const;
    static constexpr int recentAnswers = 21;
    static constexpr int fewestAnswersForPace = 5;

    // Learned sums in the sets, and those that became learned on `day`.
    int learnedCount(PracticeSets sets) const;
    int learnedOnDay(PracticeSets sets, Day day) const;

private:
    const PracticeFacts *facts_;
    int thresholdMs_;
    std::vector<FactSummary> summaries_;
    // A ring of the last answer times.
    std::array<std::int32_t, recentAnswers> answerTimes_{};
    int answerTimesKept_ = 0;
    int nextAnswerSlot_ = 0;
};

} // namespace pelorin::learning
