// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"

#include <vector>

namespace pelorin::simulation {

// ACT-R's declarative memory with the spacing effect (Pavlik & Anderson,
// "Practice and forgetting effects on vocabulary memory: an activation-based
// model of the spacing effect", Cognitive Science 29, 2005).
//
// Every meeting leaves a trace whose strength decays as a power of its age:
//   m = beta + ln(sum_i w_i * t_i^(-d_i)),   d_i = c * e^(m_i) + a,
// where m_i is the sum's activation (without beta) when trace i was laid: a
// trace laid while the sum is still strong decays faster, so massed meetings
// help for minutes and spaced ones for days. Recall is
//   p = 1 / (1 + e^((tau - m) / s)).
// Time between sittings counts at h of its length (their psychological time).
class ActrModel : public LearnerModel {
public:
    // The values Pavlik and Anderson report for their fit (c, a, tau, s, h).
    static constexpr double decayScale = 0.217;  // c
    static constexpr double decayFloor = 0.177;  // a
    static constexpr double threshold = -0.704;  // tau
    static constexpr double noise = 0.255;       // s
    static constexpr double betweenSittings = 0.025; // h
    // A pause longer than this is a new sitting.
    static constexpr Seconds longestPauseInSitting = 600;
    // Trace weights. A retrieval and a shown answer typed once are full
    // traces (their study-test trials); a sum worked out on the fingers
    // links question and answer less firmly. A failed retrieval leaves no
    // trace of its own: the answer seen after it does.
    static constexpr double recalledWeight = 1.0;
    static constexpr double fullStudyWeight = 1.0;
    static constexpr double weakStudyWeight = 0.5;
    // Children's and sums' differences shift activation (their beta terms):
    // one standard deviation of ability, and the largest numbers' penalty.
    static constexpr double abilityShift = 0.1;
    static constexpr double largestSumShift = -0.15;

    ActrModel(const PracticeFacts &facts, ChildMemory child);

    std::string_view name() const override { return "ACT-R"; }
    double recall(FactId fact, Seconds now) const override;
    void attempt(FactId fact, Seconds now, bool recalled) override;
    void study(FactId fact, Seconds now, Study kind) override;

    // Activation without the child's and the sum's shift, at a moment on the
    // model's own clock (psychological seconds).
    double traceActivation(FactId fact, double psychological) const;

private:
    struct Trace {
        double at; // psychological seconds
        double decay;
        double weight;
    };
    double psychologicalTime(Seconds now) const;
    void addTrace(FactId fact, Seconds now, double weight);

    std::vector<std::vector<Trace>> traces_;
    std::vector<double> shift_; // beta, per sum
    Seconds lastReal_ = 0;
    double lastPsychological_ = 0;
};

} // namespace pelorin::simulation
