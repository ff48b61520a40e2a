// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProblemSet.h"

#include <string>

namespace pelorin {

namespace {

// Texts longer than 8 characters break onto a second line after the 8th.
// No shipped problem is that long.
std::string wrapAtEight(std::string_view text)
{
    std::string wrapped(text);
    if (wrapped.size() > 8)
        wrapped.insert(8, 1, '\r');
    return wrapped;
}

} // namespace

void parseProblems(std::string_view row, GameState &state)
{
    state.problemCount = 0;
    std::string_view rest = row;
    auto comma = rest.find(',');
    while (comma != std::string_view::npos && state.problemCount < GameState::problemSlots) {
        const std::string_view head = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
        comma = rest.find(',');

        const auto equals = head.find('=');
        if (equals == std::string_view::npos)
            continue; // not a problem; no shipped row has one
        state.questions[state.problemCount] = wrapAtEight(head.substr(0, equals));
        state.answers[state.problemCount] = wrapAtEight(head.substr(equals + 1));
        ++state.problemCount;
    }
}

int pickProblem(const GameState &state, RandomSource &random)
{
    random.reseedFromClock();
    const int index = static_cast<int>(random.next() * state.problemCount);
    // r * problemCount can round up to problemCount when r is within an ulp of 1.
    return index < state.problemCount ? index : (state.problemCount > 0 ? state.problemCount - 1 : 0);
}

} // namespace pelorin
