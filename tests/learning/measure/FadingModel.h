// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"

#include <vector>

namespace pelorin::simulation {

// The hold-out: a plain exponential forgetting curve, p = e^(-elapsed / S),
// with the stability S growing most when a sum is recalled after a long gap
// (the "desirable difficulty" of retrieval, as in Bjork's work and the
// stability growth of SuperMemo-like models), halved by a lapse, and a
// shown answer holding for about a day. Recalls soon after a meeting add
// almost nothing. It is not tuned against the schedules: it is here so that
// the round is not built for the two models above.
class FadingModel : public LearnerModel {
public:
    // Growth of S on a recall: S *= 1 + growth * (1 - p).
    static constexpr double growth = 3.0;
    // A failed retrieval keeps this share of S.
    static constexpr double lapseKeeps = 0.5;
    // A shown answer holds at least this long (days); a worked-out one half.
    static constexpr double studiedDays = 1.0;
    static constexpr double workedOutDays = 0.5;
    // Long-known sums: S in days, last met two days before the first round.
    static constexpr double knownDays = 150;
    // A child one standard deviation more able grows S 1.3 times as fast;
    // the largest sums 0.7 times.
    static constexpr double perAbility = 0.26;
    static constexpr double largestSumGrowth = 0.7;

    FadingModel(const PracticeFacts &facts, ChildMemory child);

    std::string_view name() const override { return "fading"; }
    double recall(FactId fact, Seconds now) const override;
    void attempt(FactId fact, Seconds now, bool recalled) override;
    void study(FactId fact, Seconds now, Study kind) override;

private:
    struct Sum {
        double stability = 0; // days; 0 for a sum never met
        Seconds last = 0;
        double gain = growth; // growth, for this child and sum
    };
    std::vector<Sum> sums_;
};

} // namespace pelorin::simulation
