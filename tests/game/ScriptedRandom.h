// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace pelorin::fakes {

// Hands out the numbers a test scripted, then a fixed fallback.
class ScriptedRandom : public RandomSource {
public:
    void reseedFromClock() override { ++reseeds; }
    double next() override
    {
        if (script.empty())
            return fallback;
        const double value = script.front();
        script.pop_front();
        return value;
    }

    void add(std::initializer_list<double> values) { script.insert(script.end(), values); }

    // The draws of one column shuffle that put `first` in slot 0 and leave the
    // other columns in ascending order behind it.
    void addShuffleStartingWith(int first, int columns = 12)
    {
        script.push_back((first + 0.5) / columns);
        for (int i = 1; i < columns; ++i)
            script.push_back((i + 0.5) / columns);
    }
    // The draw that picks problem `index` of `count`.
    void addProblemPick(int index, int count) { script.push_back((index + 0.5) / count); }

    std::deque<double> script;
    double fallback = 0.0;
    int reseeds = 0;
};

// A reproducible stream (splitmix64), for golden-seed and soak tests.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    void reseedFromClock() override {}
    double next() override { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }
    std::uint64_t nextBits()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

} // namespace pelorin::fakes
