// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactRecord.h"
#include "FactTry.h"
#include "PracticeFacts.h"
#include "game/RandomSource.h"

#include <vector>

namespace pelorin::learning {

// The size and rhythm of a practice round.
struct RoundShape {
    int planes = 15;
    // Sums not yet known that one round takes on (a sum the child turns out
    // to know at first sight does not count).
    int mostNew = 6;
    // No sum flies more than this many of a round's planes: a sum the child
    // cannot get never takes over a round.
    int mostPerSum = 3;
    // A sum missed in the round comes back no sooner than this many planes
    // later: far enough that the child recalls it rather than repeats it.
    int returnAfter = 5;
    // A sum is due for review once its recall has fallen below this: a
    // little above learnedRecall, so that a learned sum is asked again
    // before it stops being learned (the simulated children recalled more
    // on days 20 and 50 with 0.93 than with 0.9 or 0.95).
    double reviewAt = 0.93;
};

// What a round may ask, sorted at its start from the player's record.
struct RoundPools {
    // Due reviews: asked before and recall below shape.reviewAt, the least
    // recalled first, the sums the child keeps losing after the others.
    std::vector<FactId> due;
    // Sums never asked, the smallest numbers first.
    std::vector<FactId> fresh;
    // Asked before and not due: the least recalled first.
    std::vector<FactId> known;
};

RoundPools sortForRound(const FactRecord &record, PracticeSets sets, Day today, RandomSource &random,
                        const RoundShape &shape = {});

} // namespace pelorin::learning
