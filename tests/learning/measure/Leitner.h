// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/PracticeFacts.h"

#include <array>
#include <vector>

namespace pelorin::simulation {

// Leitner's card boxes: a card answered right moves up a box, a miss sends
// it back to the first; box b comes back after intervalDays[b - 1] days.
class Leitner {
public:
    static constexpr std::array<int, 5> intervalDays{1, 2, 4, 8, 16};

    explicit Leitner(int cards);

    // The day's cards, `count` of them: the due ones, the most overdue first
    // (the lower box first among equals); while they are fewer, new cards
    // enter box 1 in the catalogue's order (easiest first); when every card
    // is in a box and still fewer, the ones due soonest.
    std::vector<learning::FactId> session(int day, int count) const;
    void heard(learning::FactId card, int day, bool right);

    // 0 for a card not yet in a box, then 1 to 5.
    int box(learning::FactId card) const { return cards_[static_cast<std::size_t>(card)].box; }
    int dueDay(learning::FactId card) const;

private:
    struct Card {
        int box = 0;
        int lastDay = 0;
    };
    std::vector<Card> cards_;
};

} // namespace pelorin::simulation
