// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace pelorin::learning::fsrs {

// FSRS-6, the memory model of the open-spaced-repetition project, from its
// published formulas: a memory has a stability (the days until recall falls
// to 90 %) and a difficulty (1 to 10), and recall fades as a power of the
// days since the last review.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Parameters {
    // The published defaults, fitted over many learners' reviews.
    std::array<double, 21> w{0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57,   2.0966,
                             0.0069, 1.5261, 0.112,  1.0178,  1.849,  0.1133, 0.3127,
                             2.2934, 0.2191, 3.0004, 0.7536,  0.3332, 0.1437, 0.2};

    // One shared set of the defaults, whose derived constants are worked out
    // once: the functions below are quickest with it.
    static const Parameters &defaults();
};

struct MemoryState {
    double stability = 0; // days
    double difficulty = 0;
};

// The chance of recall `days` after the last review.
double retrievability(double days, double stability, const Parameters &p = Parameters::defaults());
// The days after which recall has fallen to `retention`.
double intervalDays(double stability, double retention, const Parameters &p = Parameters::defaults());

// The first review of an item never met before.
MemoryState firstReview(Grade grade, const Parameters &p = Parameters::defaults());
// A later review, `days` after the previous one; a review on the same day
// (days < 1) follows the short-term rule.
MemoryState review(const MemoryState &state, double days, Grade grade, const Parameters &p = Parameters::defaults());

} // namespace pelorin::learning::fsrs
