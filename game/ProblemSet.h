#pragma once

#include "GameState.h"
#include "RandomSource.h"

#include <string_view>

namespace pelorin {

// The problem rows, as shipped under assets/problems: row 100 + mode.
// Returns an empty view for a row that does not exist.
std::string_view problemRow(int row);

// Parses "q=a,q=a,...," into questions, answers and probN. Only entries that
// a comma follows count: the text after the last comma is never taken.
void ParseProblems(std::string_view row, GameState &state);

// Reseeds from the clock and picks an index in 0 to probN-1.
int PickProblem(const GameState &state, RandomSource &random);

} // namespace pelorin
