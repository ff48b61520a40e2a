// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"

#include <chrono>
#include <cstdint>

namespace pelorin {

ClockRandom::ClockRandom()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

void ClockRandom::reseedFromClock()
{
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t state1 = engine_();
    const std::uint64_t state2 = engine_();
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(state1), static_cast<std::uint32_t>(state1 >> 32),
                       static_cast<std::uint32_t>(state2), static_cast<std::uint32_t>(state2 >> 32)};
    engine_.seed(seed);
}

double ClockRandom::next()
{
    // The top 53 bits scaled by 2^-53: every double in [0, 1) on the grid,
    // never 1 (std::generate_canonical may round up to 1).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace pelorin
