// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

namespace pelorin::tools {

// Sine and exponential from plain arithmetic only: the system maths library
// picks different code for different processors, and the sounds must come
// out the same bytes on every machine.
namespace SynthMath {

inline constexpr double pi = 3.14159265358979323846;

// sin(2 pi turns).
inline double sineOfTurns(double turns)
{
    double t = turns - std::floor(turns); // [0, 1)
    if (t > 0.5)
        t -= 1.0; // (-0.5, 0.5]
    // Fold into [-0.25, 0.25] where the series converges fast.
    if (t > 0.25)
        t = 0.5 - t;
    else if (t < -0.25)
        t = -0.5 - t;
    const double x = 2.0 * pi * t;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

// e^x for moderate x.
inline double exponential(double x)
{
    // e^x = (e^(x / 2^k))^(2^k) with x / 2^k small enough for the series.
    int halvings = 0;
    while (x > 0.5 || x < -0.5) {
        x *= 0.5;
        ++halvings;
    }
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 12; ++n) {
        term *= x / double(n);
        sum += term;
    }
    for (int i = 0; i < halvings; ++i)
        sum *= sum;
    return sum;
}

// A small fixed noise source in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_ % 2000001u) / 1000000.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

} // namespace SynthMath
} // namespace pelorin::tools
