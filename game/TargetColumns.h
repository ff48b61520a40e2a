#pragma once

#include "GameState.h"
#include "RandomSource.h"

namespace pelorin {

// Draws a new order of columns 0 to n-1 into colOrder: each step moves the
// element of a random slot into slot i, sliding those between by one.
// Always a permutation, though not a uniform one.
void ShuffleColumns(int n, GameState &state, RandomSource &random);

// Sets targetCol from colOrder, skipping destroyed columns within the pass,
// and advances orderPos. The last slot of a pass is taken whatever its state.
void ChooseTarget(GameState &state);

} // namespace pelorin
