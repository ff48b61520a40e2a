// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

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

private:
    std::mt19937_64 engine_;
};

} // namespace pelorin
