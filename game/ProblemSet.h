// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "RandomSource.h"

#include <string_view>

namespace pelorin {

// The problems of a mode (1 to 5), as shipped under assets/problems.
// Returns an empty view for a mode that does not exist.
std::string_view problemsForMode(int mode);

// Parses "q=a,q=a,...," into questions, answers and problemCount. Only entries that
// a comma follows count: the text after the last comma is never taken.
void parseProblems(std::string_view row, GameState &state);

// Reseeds from the clock and picks an index in 0 to problemCount-1.
int pickProblem(const GameState &state, RandomSource &random);

} // namespace pelorin
