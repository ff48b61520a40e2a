// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pelorin::learning {

// A sum of one of the four sets the practice round draws from, such as
// "7+8" with the answer "15". The question text, as the planes carry it and
// the record keeps it, names the sum for good.
struct Fact {
    std::string question;
    std::string answer;
    int set = 0; // the mode that asks it, 2 to 5
};

// The largest number a sum holds, its answer included: 15 for "7+8", 12 for
// "12-5". A child knows the sums with small numbers first.
int largestNumber(const Fact &sum);

// A sum's place in its catalogue; stable for the catalogue's life.
using FactId = int;

// Some of the four sets: 10以内加法 (2), 10以内减法 (3), 20以内加法 (4),
// 20以内减法 (5). The demonstration (mode 1) is not one of them.
class PracticeSets {
public:
    static constexpr int firstSet = 2;
    static constexpr int lastSet = 5;

    static PracticeSets all() { return PracticeSets(0b1111); }
    static PracticeSets none() { return PracticeSets(0); }
    static PracticeSets only(std::initializer_list<int> sets);

    bool has(int set) const { return set >= firstSet && set <= lastSet && (bits_ >> (set - firstSet)) & 1u; }
    bool empty() const { return bits_ == 0; }
    PracticeSets with(int set) const;

    bool operator==(const PracticeSets &) const = default;

private:
    explicit PracticeSets(std::uint8_t bits) : bits_(bits) {}
    std::uint8_t bits_;
};

// The sums that can be practised, in the sets' own order (easiest first
// within a set, as the modes list them).
class PracticeFacts {
public:
    // The four sets the game ships.
    static const PracticeFacts &game();
    // Sets given as (mode, problem row) in the game's row format
    // "q=a,q=a,...,", for tests and tools. A question already listed is
    // kept once, in its first set.
    static PracticeFacts fromRows(const std::vector<std::pair<int, std::string_view>> &rows);

    int size() const { return static_cast<int>(facts_.size()); }
    const Fact &operator[](FactId id) const { return facts_[static_cast<std::size_t>(id)]; }
    const std::vector<Fact> &all() const { return facts_; }
    std::optional<FactId> find(std::string_view question) const;
    // The sums of the sets, in order. No sets chosen means all four.
    std::vector<FactId> inSets(PracticeSets sets) const;

private:
    std::vector<Fact> facts_;
    std::unordered_map<std::string, FactId> byQuestion_;
};

} // namespace pelorin::learning
