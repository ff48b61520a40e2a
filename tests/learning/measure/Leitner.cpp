// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Leitner.h"

#include <algorithm>
#include <tuple>

namespace pelorin::simulation {

using learning::FactId;

// Schedules cards by Leitner boxes. heard moves a card up one box on a right answer, capped at the
// last box, or back to box 1 on a miss, and records the day; dueDay derives a card's return day
// from its box and that day; session reads both to fill a day. Every card starts outside the
// boxes, at box 0 and day 0.
Leitner::Leitner(int cards) : cards_(static_cast<std::size_t>(cards)) {}

int Leitner::dueDay(FactId card) const
{
    const Card &c = cards_[static_cast<std::size_t>(card)];
    // A card outside the boxes reads as box 1, so it is due on lastDay + 1; box 3 heard on day 5
    // is due on 5 + 4 = 9.
    return c.lastDay + intervalDays[static_cast<std::size_t>(std::max(c.box, 1) - 1)];
}

std::vector<FactId> Leitner::session(int day, int count) const
{
    std::vector<FactId> inBoxes, fresh;
    for (FactId card = 0; card < static_cast<FactId>(cards_.size()); ++card)
        (box(card) > 0 ? inBoxes : fresh).push_back(card);
    // Soonest due first: the most overdue lead, and the not-yet-due ones
    // follow in the order they fall due.
    std::ranges::stable_sort(inBoxes, [&](FactId a, FactId b) {
        return std::tuple(dueDay(a), box(a)) < std::tuple(dueDay(b), box(b));
    });
    std::vector<FactId> chosen;
    for (const FactId card : inBoxes) {
        if (dueDay(card) <= day && static_cast<int>(chosen.size()) < count)
            chosen.push_back(card);
    }
    for (const FactId card : fresh) {
        if (static_cast<int>(chosen.size()) < count)
            chosen.push_back(card);
    }
    for (const FactId card : inBoxes) {
        if (dueDay(card) > day && static_cast<int>(chosen.size()) < count)
            chosen.push_back(card);
    }
    return chosen;
}

void Leitner::heard(FactId card, int day, bool right)
{
    Card &c = cards_[static_cast<std::size_t>(card)];
    const int box = std::max(c.box, 1);
    // A new card answered right goes straight to box 2, since box 0 first reads as 1.
    c.box = right ? std::min(box + 1, static_cast<int>(intervalDays.size())) : 1;
    c.lastDay = day;
}

} // namespace pelorin::simulation
