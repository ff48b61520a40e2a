// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace pelorin::fakes {

// A fingerprint of everything the rules did to the world, in order: two
// FNV-1a hashes, one of every call and one of the game alone, without the
// calls that time a sequence's waits or tell the window that a game started
// or ended. Two runs whose game hashes agree showed the same frames,
// captions, timers, sounds and top tens in the same order.
class ViewTrace {
public:
    // What the player sees and hears, and the practice record's story: both hashes.
    void game(int call, std::initializer_list<std::int64_t> values = {}, std::string_view text = {})
    {
        add(call, values, true);
        mix(text, true);
    }
    // A sequence's waits and the window's notices: only in the hash of every call.
    void outsideGame(int call, std::initializer_list<std::int64_t> values = {}) { add(call, values, false); }

    static std::int64_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

    std::uint64_t gameHash() const { return game_; }
    std::uint64_t everyCallHash() const { return all_; }
    long long gameCalls() const { return gameCalls_; }
    long long everyCall() const { return allCalls_; }

private:
    static constexpr std::uint64_t offset = 0xcbf29ce484222325ull;
    static constexpr std::uint64_t prime = 0x100000001b3ull;

    void add(int call, std::initializer_list<std::int64_t> values, bool game)
    {
        ++allCalls_;
        gameCalls_ += game ? 1 : 0;
        mix(static_cast<std::uint8_t>(call), game);
        for (const std::int64_t value : values)
            mixNumber(value, game);
    }
    void mix(std::string_view text, bool game)
    {
        mixNumber(static_cast<std::int64_t>(text.size()), game);
        for (const char c : text)
            mix(static_cast<std::uint8_t>(c), game);
    }
    void mixNumber(std::int64_t value, bool game)
    {
        for (int i = 0; i < 8; ++i)
            mix(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)), game);
    }
    void mix(std::uint8_t byte, bool game)
    {
        all_ = (all_ ^ byte) * prime;
        if (game)
            game_ = (game_ ^ byte) * prime;
    }

    std::uint64_t game_ = offset;
    std::uint64_t all_ = offset;
    long long gameCalls_ = 0;
    long long allCalls_ = 0;
};

} // namespace pelorin::fakes
