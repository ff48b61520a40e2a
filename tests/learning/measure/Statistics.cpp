// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include <cmath>
#include <cstddef>

namespace pelorin::simulation {

// Computes a sample mean with a normal-approximation 95 % half-width from the n − 1 standard
// deviation; an empty sample gives zeros and a single value gives its mean with zero width.
Estimate estimate(const std::vector<double> &sample)
{
    Estimate e;
    const auto n = static_cast<double>(sample.size());
    if (sample.empty())
        return e;
    for (const double x : sample)
        e.mean += x;
    e.mean /= n;
    if (sample.size() < 2)
        return e;
    double squares = 0;
    for (const double x : sample)
        squares += (x - e.mean) * (x - e.mean);
    const double sd = std::sqrt(squares / (n - 1));
    e.halfWidth = 1.96 * sd / std::sqrt(n);
    return e;
}

Estimate pairedDifference(const std::vector<double> &a, const std::vector<double> &b)
{
    // Sized to a; if b is shorter, the remaining differences stay 0.
    std::vector<double> differences(a.size());
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        differences[i] = a[i] - b[i];
    return estimate(differences);
}

} // namespace pelorin::simulation
