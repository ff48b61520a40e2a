// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace pelorin::simulation {

// A mean over children with its 95 % confidence interval, from the normal
// approximation: mean +- 1.96 sd / sqrt(n). With 200 children the t and
// normal quantiles differ by under 1 %.
struct Estimate {
    double mean = 0;
    double halfWidth = 0; // of the 95 % interval
    double low() const { return mean - halfWidth; }
    double high() const { return mean + halfWidth; }
};

Estimate estimate(const std::vector<double> &sample);
// The paired difference a[i] - b[i], child by child.
Estimate pairedDifference(const std::vector<double> &a, const std::vector<double> &b);

} // namespace pelorin::simulation
