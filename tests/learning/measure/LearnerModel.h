// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/PracticeFacts.h"

#include <memory>
#include <string_view>

namespace pelorin::simulation {

using learning::FactId;
using learning::PracticeFacts;

// Seconds since midnight of the simulation's first day.
using Seconds = double;
inline constexpr Seconds daySeconds = 86'400;

// What sets one simulated child's memory apart from another's.
struct ChildMemory {
    // Above 0, the child learns and keeps sums more easily; each model turns
    // it into its own terms. About N(0, 1) over children.
    double ability = 0;
};

// How much a study event teaches: the answer shown and typed once (Full),
// or worked out on the fingers, which gives the answer but not a retrieval
// of it (Weak).
enum class Study { Full, Weak };

// A model of one child's memory of every sum, from the published memory
// literature. It hears every meeting with a sum and says how likely the child
// is to recall it at a given moment. Times come in order, never backwards.
class LearnerModel {
public:
    virtual ~LearnerModel() = default;
    virtual std::string_view name() const = 0;
    // The chance that the child recalls the sum at `now`.
    virtual double recall(FactId fact, Seconds now) const = 0;
    // A try at recalling the sum from memory, which came or did not.
    virtual void attempt(FactId fact, Seconds now, bool recalled) = 0;
    // The child saw or worked out the answer.
    virtual void study(FactId fact, Seconds now, Study kind) = 0;
};

enum class ModelKind { Actr, HalfLife, Fading };
inline constexpr ModelKind allModels[] = {ModelKind::Actr, ModelKind::HalfLife, ModelKind::Fading};

std::unique_ptr<LearnerModel> makeModel(ModelKind kind, const PracticeFacts &facts, ChildMemory child);
std::string_view modelName(ModelKind kind);

// The sums a six-year-old mostly knows before the first round: one more and
// one less with single-digit numbers (n+1, 1+n, n-1, answers 2 to 9) and the
// doubles up to 5+5; 27 of the game's 162 sums.
bool knownAtStart(const learning::Fact &sum);

// From 0 for the sums with the smallest numbers to 1 for those up to 18:
// children recall sums with larger numbers less readily (the problem-size
// effect), so every model makes them a little harder.
double sizeDifficulty(const learning::Fact &sum);

} // namespace pelorin::simulation
