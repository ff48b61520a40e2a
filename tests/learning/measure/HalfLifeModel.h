// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"

#include <vector>

namespace pelorin::simulation {

// Half-life regression (Settles & Meeder, "A trainable spaced repetition
// model for language learning", ACL 2016): recall falls as
//   p = 2^(-elapsed / h),   h = 2^(theta . x) days,
// with x = (1, sqrt(1 + right), sqrt(1 + wrong), size difficulty, ability),
// elapsed the time since the sum was last met. One event per sum and day:
// the day's first try says right or wrong, as Duolingo's sessions count.
// A sum never met is not recalled.
class HalfLifeModel : public LearnerModel {
public:
    // Not fitted to children's data (there is none here): chosen so that the
    // half-life of a new sum after its first day (missed, the answer shown)
    // is half a day, and after 1, 2, 3 and 5 right days about 1.7, 4.5, 10
    // and 38 days: the gaps of the expanding schedules that work for
    // number facts, and of the size Settles and Meeder's fitted half-lives
    // take (hours to weeks). A wrong day adds a little (the answer was
    // seen), much less than a right one.
    static constexpr double bias = -6.03;
    static constexpr double perRight = 4.32;
    static constexpr double perWrong = 0.5;
    // The hardest sums keep half as long; a child one standard deviation
    // more able keeps 1.4 times as long.
    static constexpr double perSize = -1.0;
    static constexpr double perAbility = 0.5;
    // Their clipping of the half-life: 15 minutes to 274 days.
    static constexpr double shortestDays = 15.0 / (24 * 60);
    static constexpr double longestDays = 274;
    // A known sum's past: right on this many days, last met two days ago.
    static constexpr int knownRightDays = 8;

    HalfLifeModel(const PracticeFacts &facts, ChildMemory child);

    std::string_view name() const override { return "half-life"; }
    double recall(FactId fact, Seconds now) const override;
    void attempt(FactId fact, Seconds now, bool recalled) override;
    void study(FactId fact, Seconds now, Study kind) override;

    double halfLifeDays(FactId fact) const;

private:
    struct Sum {
        int right = 0;
        int wrong = 0;
        bool met = false;
        int lastCountedDay = -1'000'000;
        Seconds lastMet = 0;
        double shift = 0; // the size and ability terms
    };
    std::vector<Sum> sums_;
};

} // namespace pelorin::simulation
