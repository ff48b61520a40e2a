// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

#include <cstdint>
#include <random>

namespace pelorin {

// The game's random numbers. A reseed mixes a high-resolution clock reading
// with the generator's current state, so two reseeds within one clock tick
// still lead to different draws.
class ClockRandom : public RandomSource {
public:
    ClockRandom();

    void reseedFromClock() override;
    double next() override;

    // From now on, the draws of this seed whatever the clock says: a game
    // that plays the same every time, for the docs' pictures.
    void holdSeed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
    bool held_ = false;
};

} // namespace pelorin
