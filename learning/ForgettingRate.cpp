// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForgettingRate.h"

#include "Fsrs.h"

#include <algorithm>
#include <cmath>

namespace pelorin::learning {

namespace {

// Bins of days over stability, by halves of a doubling from 1/64 to 64.
constexpr double lowestRatio = 1.0 / 64;
constexpr double binsPerDoubling = 2;

// The scales tried, by quarters of a doubling from 1/4 to 16.
constexpr int scaleSteps = 25;
double scaleAt(int step)
{
    return std::exp2(-2.0 + step / 4.0);
}

// How firmly the fit holds to the defaults, as a weight on the squared
// doubling of the scale: about a hundred reviews' worth. Held more loosely,
// a week of a slow child's crashes and slips doubled the scale and emptied
// the learned sums the child had.
constexpr double priorWeight = 3;

} // namespace

void ForgettingRate::addReview(double days, double stability, bool recalled)
{
    if (stability <= 0 || days <= 0)
        return;
    const double place = std::log2(days / stability / lowestRatio) * binsPerDoubling;
    const int bin = std::clamp(static_cast<int>(place), 0, binCount - 1);
    bins_[static_cast<std::size_t>(bin)].tried += 1;
    bins_[static_cast<std::size_t>(bin)].recalled += recalled ? 1 : 0;
    ++reviews_;
    fitted_ = false;
}

double ForgettingRate::scale() const
{
    if (reviews_ < fewestReviews)
        return 1;
    if (fitted_)
        return scale_;
    double best = -INFINITY;
    for (int step = 0; step < scaleSteps; ++step) {
        const double scale = scaleAt(step);
        // A normal prior on the doubling of the scale, of about priorWeight reviews.
        double fit = -priorWeight * std::log2(scale) * std::log2(scale);
        for (int bin = 0; bin < binCount; ++bin) {
            const Bin &counts = bins_[static_cast<std::size_t>(bin)];
            if (counts.tried == 0)
                continue;
            const double ratio = lowestRatio * std::exp2((bin + 0.5) / binsPerDoubling);
            const double recall = std::clamp(fsrs::retrievability(scale * ratio, 1.0), 1e-4, 1 - 1e-4);
            fit += counts.recalled * std::log(recall) + (counts.tried - counts.recalled) * std::log(1 - recall);
        }
        if (fit > best) {
            best = fit;
            scale_ = scale;
        }
    }
    fitted_ = true;
    return scale_;
}

} // namespace pelorin::learning
