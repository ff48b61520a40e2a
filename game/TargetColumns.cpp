// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TargetColumns.h"

namespace pelorin {

void shuffleColumns(int n, GameState &state, RandomSource &random)
{
    auto &order = state.targetOrder;
    for (int i = 0; i < n; ++i)
        order[i] = static_cast<std::int16_t>(i);

    random.reseedFromClock();
    for (int i = 0; i < n; ++i) {
        int r = static_cast<int>(n * random.next());
        if (r >= n)
            r = n - 1; // n * r rounded up to n
        const std::int16_t taken = order[r];
        // Taking slot r's entry into slot i shifts the entries between by one: with order
        // {0,1,2,3}, i = 2 and r = 0 give {1,2,0,3}, and i = 1 and r = 3 give {0,3,1,2}; r equal
        // to i changes nothing.
        if (r < i) {
            for (int j = r; j <= i - 1; ++j)
                order[j] = order[j + 1];
            order[i] = taken;
        } else if (r > i) {
            for (int j = r; j >= i + 1; --j)
                order[j] = order[j - 1];
            order[i] = taken;
        }
    }
}

void chooseTarget(GameState &state)
{
    state.targetColumn = state.targetOrder[state.nextTargetSlot];
    // The scan stops at slot columnCount - 1 even if that column is destroyed, so the loop always
    // ends; with 12 columns and slot 10 destroyed, slot 11 is taken and the next call starts from
    // slot 0.
    while (state.nextTargetSlot < state.columnCount - 1 && state.houseDestroyed[state.targetColumn]) {
        ++state.nextTargetSlot;
        state.targetColumn = state.targetOrder[state.nextTargetSlot];
    }
    ++state.nextTargetSlot;
    if (state.nextTargetSlot >= state.columnCount)
        state.nextTargetSlot = 0;
}

} // namespace pelorin
