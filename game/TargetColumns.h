// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "RandomSource.h"

namespace pelorin {

// Draws a new order of columns 0 to n-1 into targetOrder: each step moves the
// element of a random slot into slot i, sliding those between by one.
// Always a permutation, though not a uniform one.
void shuffleColumns(int n, GameState &state, RandomSource &random);

// Sets targetColumn from targetOrder, skipping destroyed columns within the pass,
// and advances nextTargetSlot. The last slot of a pass is taken whatever its state.
void chooseTarget(GameState &state);

} // namespace pelorin
