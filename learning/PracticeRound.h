// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactRecord.h"
#include "FactTry.h"
#include "PracticeFacts.h"
#include "RoundPlan.h"
#include "game/RandomSource.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelorin::learning {

// What a round did, for the panel at its end.
struct RoundSummary {
    int planes = 0; // finished planes: answered, missed or crashed
    int rightAnswers = 0;
    int misses = 0;  // a wrong key or a crash
    int crashes = 0; // of the misses, the planes nobody answered
    // Sums met for the first time.
    int newSums = 0;
    // Sums that were not learned when the round began and are now.
    int learned = 0;
    // Sums whose review was due and that the round asked.
    int reviewed = 0;
};

// A practice round ("练难题") as it is played: it chooses each plane's sum as
// the round goes, from what the child has just done, in this order:
// - the due reviews, the least recalled first, with new sums taken on while
//   the reviews still fit in the round, each after a sum the child knows,
//   and never in the last planes, where its return would not fit;
// - a sum missed in the round (or met new and worked out slowly), once the
//   child has typed its answer from the panel, no sooner than
//   shape.returnAfter planes later: a spaced return, which the simulated
//   children showed is worth less than a review or a new sum, so it takes
//   the round's spare planes only;
// - the known sums nearest to being due.
// No sum flies more than shape.mostPerSum planes of a round.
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

    const PracticeFacts &facts() const { return record_.facts(); }
    const FactRecord &record() const { return record_; }
    // The flight timer's interval for every plane of the round.
    int flightIntervalMs() const { return flightIntervalMs_; }
    int planesLaunched() const { return planesLaunched_; }
    // The planes the round means to fly.
    int length() const { return shape_.planes; }
    // True while the sum still has to come back in this round.
    bool owesReturn(FactId fact) const;
    // Planes of this round that carried the sum.
    int planesOf(FactId fact) const { return flown_[static_cast<std::size_t>(fact)]; }
    RoundSummary summary() const;

private:
    struct Return {
        FactId fact;
        int plane; // the plane (counted from 0) from which it may come back
    };
    enum class Kind { Return, Review, New, Known };

    std::optional<FactId> returnDue() const;
    std::optional<FactId> chooseNext();
    bool newFits() const;
    std::optional<FactId> takeFrom(std::vector<FactId> &pool);
    std::optional<FactId> anyOther() const;
    std::optional<FactId> launch(FactId fact, Kind kind);
    void comeBack(FactId fact, int after);

    FactRecord &record_;
    RandomSource &random_;
    RoundShape shape_;
    Day today_;
    int flightIntervalMs_;
    std::vector<FactId> pool_;
    RoundPools pools_;
    std::vector<Return> returns_;

    std::optional<FactId> inFlight_;
    std::optional<FactId> lastLaunched_;
    Kind lastKind_ = Kind::Known;
    int planesLaunched_ = 0;
    int newTaken_ = 0;
    // nextFact() found no sum that may fly.
    bool ended_ = false;

    // Per sum of the catalogue.
    std::vector<std::uint8_t> flown_;
    std::vector<bool> newToday_;
    std::vector<bool> missedToday_;
    std::vector<bool> learnedAtStart_;
    std::vector<bool> dueAtStart_;
    RoundSummary counts_;
};

} // namespace pelorin::learning
