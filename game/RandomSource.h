// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pelorin {

// Uniform random numbers for the column shuffle and the problem pick.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // A number in [0, 1).
    virtual double next() = 0;
};

} // namespace pelorin
