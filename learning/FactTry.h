// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace pelorin::learning {

// A day of the player's own calendar: days since 1970-01-01 in local time.
// The caller decides when a day begins; nothing here reads a clock.
using Day = std::int32_t;

// The fluency threshold a parent picks for a child, in milliseconds.
inline constexpr int fastThresholdMs = 3000;
inline constexpr int defaultThresholdMs = 6000;
inline constexpr int patientThresholdMs = 12000;

// One plane that carried the sum.
struct FactTry {
    Day day = 0;
    std::int64_t launchedAtMs = 0; // since 1970 UTC
    int wrongKeys = 0;
    // From take-off to the right answer; empty when it was never answered.
    std::optional<std::int32_t> answerMs;
    bool crashed = false;
};

enum class TryResult {
    Fluent,     // right, no wrong key, within the threshold
    Slow,       // right, no wrong key, over the threshold
    Missed,     // a wrong key or a crash
    Unfinished, // the game ended with the plane in the air: not a try
};

inline TryResult judgeTry(const FactTry &attempt, int thresholdMs)
{
    if (attempt.wrongKeys > 0 || attempt.crashed)
        return TryResult::Missed;
    if (!attempt.answerMs)
        return TryResult::Unfinished;
    return *attempt.answerMs <= thresholdMs ? TryResult::Fluent : TryResult::Slow;
}

} // namespace pelorin::learning
