// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FactRecord.h"
#include "FactTry.h"
#include "PracticeFacts.h"
#include "game/RandomSource.h"

#include <vector>

namespace pelorin::learning {

// The size of a practice round.
struct RoundShape {
    int planes = 15;
    // The returns of missed sums come on top of the planned planes, but a
    // round never flies more planes than this.
    int longestRound = 20;
    // Sums not yet learned that a round takes on.
    int mostNew = 3;
    // The known sums asked around each new one.
    int knownsPerNew = 3;
    // A sum missed in the round returns until it has been answered right this often in it.
    int rightsAfterMiss = 3;
    // A missed sum returns this many planes later, or one more.
    int returnAfter = 2;
};

enum class PlaneRole {
    Review, // learned, and its review is due (also when it stands in as a known sum)
    New,    // not yet learned: missed, slow or never asked
    Known,  // learned and not due, or the nearest the child has to one
};

struct PlannedPlane {
    FactId fact = 0;
    PlaneRole role = PlaneRole::Known;
    bool operator==(const PlannedPlane &) const = default;
};

// The planes a round means to fly, in order, before any miss brings a sum
// back:
// - the due reviews (with the sums not yet learned that were fluent on their
//   last day), the longest overdue first, that do not fit in the known
//   places of the blocks below;
// - then up to mostNew sums not yet learned, each in a block of its own
//   (new, known, known, new, known), so that it is met among sums the child
//   knows and asked twice. As many blocks as leave a plane for every due
//   review in the round, and one while there is a sum to take on. The sums
//   missed most recently come first, then those answered slowly, then the
//   never asked, the smallest numbers first (in the sets' order among equals);
// - then known sums up to the round's size.
// Known sums are learned ones: the rest of the due reviews first, so that
// no due review waits for a sum that is not due, then the others, the one
// asked longest ago first, then the sums fluent today but not yet learned.
// A child who knows too few (a new player) gets sums answered right but
// slowly, then never-asked ones, which find out what the child already knows.
std::vector<PlannedPlane> planRound(const FactRecord &record, PracticeSets sets, Day today,
                                    RandomSource &random, const RoundShape &shape = {});

} // namespace pelorin::learning
