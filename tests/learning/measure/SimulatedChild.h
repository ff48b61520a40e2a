// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"

#include "ScriptedRandom.h"

#include <cstdint>

namespace pelorin::simulation {

// A six-year-old at the keys. All times in milliseconds, for a child of
// speed 1; a child's speed factor scales them (above 1 is slower).
namespace child {
// A recalled sum is typed in about 1.5 to 4 s: lognormal around the median.
inline constexpr double recallMedianMs = 2400;
inline constexpr double recallSpread = 0.25; // sd of its logarithm
// Now and then a recalled sum's first key is a slip of the finger: a wrong
// key although the child knew it (on a plane only; a flashcard is not typed).
inline constexpr double slipShare = 0.05;
// A sum not recalled is counted on the fingers (right, slowly) or answered
// wrongly; the wrong key comes sooner.
inline constexpr double wrongShare = 0.4;
inline constexpr int countingFromMs = 8000, countingToMs = 15000;
inline constexpr int wrongKeyFromMs = 2000, wrongKeyToMs = 5000;
// After a miss the game shows the whole sum (the panel), and the child types
// the shown answer once.
inline constexpr int panelMs = 2000;
inline constexpr int typeShownAnswerMs = 3000;
// A flashcard's answer, read after the card failed.
inline constexpr int readCardAnswerMs = 2000;
// Children's speed factors: lognormal, sd of the logarithm.
inline constexpr double speedSpread = 0.2;
} // namespace child

// What sets a child apart, drawn once from the child's seed so that every
// schedule plays the same child.
struct ChildTraits {
    double speed = 1;
    ChildMemory memory;
    static ChildTraits fromSeed(std::uint64_t seed);
};

enum class Response {
    Recalled, // typed from memory
    Counted,  // not recalled, worked out on the fingers: right but slow
    Wrong,    // not recalled, a wrong key
};

struct Answer {
    Response response = Response::Recalled;
    int ms = 0; // until the right answer, or the wrong key
    bool slip = false; // recalled, but the first key typed was wrong
};

class SimulatedChild {
public:
    SimulatedChild(ChildTraits traits, std::uint64_t seed) : traits_(traits), random_(seed) {}

    // How the child answers the sum now. Always draws the same count of
    // random numbers, so schedules stay in step on the same child's stream.
    Answer answer(FactId fact, Seconds now, const LearnerModel &memory);
    // Child-scaled time of typing the shown answer after a miss.
    int typeShownAnswerMs() const;
    // The share of recalled sums typed within `thresholdMs`.
    double recalledWithinShare(int thresholdMs) const;
    const ChildTraits &traits() const { return traits_; }

private:
    double normal();

    ChildTraits traits_;
    fakes::SeededRandom random_;
};

} // namespace pelorin::simulation
