// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace pelorin::learning {

// How fast this child forgets, against the memory model's defaults, which
// were fitted over many learners' reviews: a scale on the days since a sum's
// last review. 2 means the child's recall after one day is what the model
// expects after two.
//
// Learned from the child's own reviews (a sum's first try of a day): each
// one is kept as its days over the sum's stability, and whether the child
// answered it, in bins; the scale is the one that best explains them, pulled
// towards 1 until there are a few hundred, so a new child gets the defaults.
class ForgettingRate {
public:
    void addReview(double days, double stability, bool recalled);
    double scale() const;
    int reviews() const { return reviews_; }
    // Until the child has had this many reviews, the defaults serve: a few
    // days of a new child's slips say little of how they forget.
    static constexpr int fewestReviews = 50;

private:
    static constexpr int binCount = 24;
    struct Bin {
        double tried = 0;
        double recalled = 0;
    };
    std::array<Bin, binCount> bins_{};
    int reviews_ = 0;
    mutable double scale_ = 1;
    mutable bool fitted_ = true;
};

} // namespace pelorin::learning
