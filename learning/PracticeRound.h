// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactRecord.h"
#include "FactTry.h"
#include "PracticeFacts.h"
#include "game/RandomSource.h"
#include "RoundPlan.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelorin::learning {

// What a round did, for the panel at its end.
struct RoundSummary {
    int planes = 0; // finished planes: answered, missed or crashed
    int rightAnswers = 0;
    int misses = 0;
    // Sums that were not learned when the round began and are now.
    int learned = 0;
    // Sums whose review was due and that the round asked.
    int reviewed = 0;
};

// A practice round ("练难题") as it is played: it hands out each plane's sum
// and hears how the plane went, so that a sum missed in the round comes back
// returnAfter or one more planes later, again and again until it has been
// answered right rightsAfterMiss times in the round. The returns come on top
// of the plan's planes, which all fly; the returns still owed after them go
// on, with known sums between them, up to the longest round.
//
// Each try is added to the record as it is heard, so the record stays the
// player's whole story.
class PracticeRound {
public:
    PracticeRound(FactRecord &record, PracticeSets sets, Day today, RandomSource &random,
                  const RoundShape &shape = {});

    // The sum of the next plane, or empty when the round is over. A plane
    // whose outcome never came is let go as unfinished.
    std::optional<FactId> nextFact();
    // How the plane carrying the last sum handed out went.
    void planeFinished(const FactTry &attempt);
    bool over() const;

    // The flight timer's interval for every plane of the round.
    int flightIntervalMs() const { return flightIntervalMs_; }
    const std::vector<PlannedPlane> &plan() const { return plan_; }
    int planesLaunched() const { return planesLaunched_; }
    // True while the sum still has to come back in this round.
    bool owesReturn(FactId fact) const;
    RoundSummary summary() const;

private:
    struct Return {
        FactId fact;
        int plane; // the plane (counted from 0) from which it may come back
    };

    std::optional<FactId> returnDue() const;
    std::optional<FactId> nextPlanned();
    std::optional<FactId> filler();
    std::optional<FactId> launch(FactId fact);
    void comeBackLater(FactId fact);

    FactRecord &record_;
    RandomSource &random_;
    RoundShape shape_;
    Day today_;
    int flightIntervalMs_;
    std::vector<FactId> pool_;
    std::vector<PlannedPlane> plan_;
    std::size_t nextPlanned_ = 0;
    std::vector<Return> returns_;

    std::optional<FactId> inFlight_;
    std::optional<FactId> lastLaunched_;
    int planesLaunched_ = 0;

    // Per sum of the catalogue.
    std::vector<std::uint8_t> rightsInRound_;
    std::vector<bool> asked_;
    std::vector<bool> learnedAtStart_;
    std::vector<bool> dueAtStart_;
    RoundSummary counts_;
};

} // namespace pelorin::learning
