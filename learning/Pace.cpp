// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pace.h"

#include <algorithm>
#include <cmath>

namespace pelorin::learning {

int Pace::flightIntervalMs(std::optional<int> knownAnswerMs)
{
    if (!knownAnswerMs)
        return slowestIntervalMs;
    // The nearest house is 33 ticks away, so a known time of 4950 ms gives ceil(4950 / 33) = 150
    // ms; rounding up never shortens the time given.
    const double wanted = std::ceil(timeGiven * *knownAnswerMs / ticksToCrash(0));
    return static_cast<int>(std::clamp(wanted, double(fastestIntervalMs), double(slowestIntervalMs)));
}

} // namespace pelorin::learning
