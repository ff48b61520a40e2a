// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeFacts.h"

#include "game/GameState.h"
#include "game/ProblemSet.h"

#include <algorithm>
#include <memory>

namespace pelorin::learning {

PracticeSets PracticeSets::only(std::initializer_list<int> sets)
{
    PracticeSets chosen = none();
    // Each set goes through with(), so numbers outside 2 to 5 are dropped and a repeated set
    // changes nothing.
    for (const int set : sets)
        chosen = chosen.with(set);
    return chosen;
}

PracticeSets PracticeSets::with(int set) const
{
    if (set < firstSet || set > lastSet)
        return *this;
    // Set 2 takes the lowest bit and set 5 the fourth: with(4) on none() gives 0b0100.
    return PracticeSets(static_cast<std::uint8_t>(bits_ | (1u << (set - firstSet))));
}

const PracticeFacts &PracticeFacts::game()
{
    // Parsed once, on the first call; every later call returns the same catalogue.
    static const PracticeFacts facts = [] {
        std::vector<std::pair<int, std::string_view>> rows;
        for (int mode = PracticeSets::firstSet; mode <= PracticeSets::lastSet; ++mode)
            rows.emplace_back(mode, problemsForMode(mode));
        return fromRows(rows);
    }();
    return facts;
}

PracticeFacts PracticeFacts::fromRows(const std::vector<std::pair<int, std::string_view>> &rows)
{
    PracticeFacts facts;
    // The rules' own parser, so that a sum is named exactly as its plane names it.
    auto parsed = std::make_unique<GameState>();
    for (const auto &[set, row] : rows) {
        // One GameState is reused: each row is parsed into it, and only its first problemCount
        // questions and answers are read.
        parseProblems(row, *parsed);
        for (int i = 0; i < parsed->problemCount; ++i) {
            const std::string &question = parsed->questions[static_cast<std::size_t>(i)];
            const auto id = static_cast<FactId>(facts.facts_.size());
            // The id is the index the sum will take; a question already mapped fails to insert and
            // is skipped, so ids stay dense and the first set keeps it.
            if (!facts.byQuestion_.emplace(question, id).second)
                continue;
            facts.facts_.push_back({question, parsed->answers[static_cast<std::size_t>(i)], set});
        }
    }
    return facts;
}

int largestNumber(const Fact &sum)
{
    int largest = 0;
    for (const std::string_view text : {std::string_view(sum.question), std::string_view(sum.answer)}) {
        int number = 0;
        for (const char c : text) {
            // Digits build a number and any other character ends it: "12-5" reaches 1, 12, then
            // restarts at 5, so 12 is kept.
            if (c >= '0' && c <= '9') {
                number = number * 10 + (c - '0');
                largest = std::max(largest, number);
            } else {
                number = 0;
            }
        }
    }
    return largest;
}

std::optional<FactId> PracticeFacts::find(std::string_view question) const
{
    const auto found = byQuestion_.find(std::string(question));
    if (found == byQuestion_.end())
        return std::nullopt;
    return found->second;
}

std::vector<FactId> PracticeFacts::inSets(PracticeSets sets) const
{
    if (sets.empty())
        sets = PracticeSets::all();
    std::vector<FactId> ids;
    // Walking ids upward keeps the catalogue's order.
    for (FactId id = 0; id < size(); ++id) {
        if (sets.has(facts_[static_cast<std::size_t>(id)].set))
            ids.push_back(id);
    }
    return ids;
}

} // namespace pelorin::learning
