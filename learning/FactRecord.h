// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactSummary.h"
#include "ForgettingRate.h"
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
    // What the model says of a sum on `today`, with this child's forgetting
    // rate (FactSummary's own answers assume the model's defaults).
    double recall(FactId fact, Day today) const { return summary(fact).recall(today, forgetting_.scale()); }
    bool learned(FactId fact, Day today) const { return summary(fact).learned(today, forgetting_.scale()); }
    FactStatus status(FactId fact, Day today) const { return summary(fact).status(today, forgetting_.scale()); }
    std::optional<Day> dueDay(FactId fact, double retention) const
    {
        return summary(fact).dueDay(retention, forgetting_.scale());
    }
    const ForgettingRate &forgetting() const { return forgetting_; }
    int thresholdMs() const { return thresholdMs_; }

    // How long the child takes over a sum they know: the 90th percentile of
    // their last right answers to sums the model called known when asked
    // (or, while there are too few of those, to any sum); empty while there
    // are too few answers to say.
    std::optional<int> knownAnswerMs() const;
    static constexpr int recentAnswers = 21;
    static constexpr int fewestAnswersForPace = 5;
    // A sum counts as known for the pace when its recall was at least this.
    static constexpr double knownForPace = 0.8;

    // Learned sums in the sets on `today`.
    int learnedCount(PracticeSets sets, Day today) const;

private:
    // The last answer times, oldest overwritten first.
    struct AnswerRing {
        std::array<std::int32_t, recentAnswers> times{};
        int kept = 0;
        int next = 0;
        void add(std::int32_t ms);
        std::optional<int> percentile90() const;
    };

    const PracticeFacts *facts_;
    int thresholdMs_;
    std::vector<FactSummary> summaries_;
    ForgettingRate forgetting_;
    AnswerRing knownAnswers_;
    AnswerRing anyAnswers_;
};

} // namespace pelorin::learning
