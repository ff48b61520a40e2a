// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelorin {

// The record of one game. Coordinates are playfield pixels: origin at the
// playfield's top-left, x to the right, y downwards.
struct GameState {
    static constexpr int columnSlots = 21;
    static constexpr int orderSlots = 61;
    static constexpr int problemSlots = 101;

    int columnWidth = 0;
    // Also the plane label's height and how close the missile must come.
    std::int16_t rowHeight = 0;
    int columnCount = 0;
    int rowCount = 0;
    // A descending plane whose y has reached this line crashes.
    std::int16_t groundY = 0;
    std::int16_t mode = 0;

    bool playing = false;
    // 32 bits: a long game's score passes 32767, and the top ten shows it whole.
    std::int32_t score = 0;
    // The rightmost life ball still shown; the game is over below 0.
    std::int16_t lastLifeIndex = 0;

    std::array<bool, columnSlots> houseDestroyed{};
    // The order in which columns are targeted in this pass, and the next slot.
    std::array<std::int16_t, orderSlots> targetOrder{};
    std::int16_t nextTargetSlot = 0;

    std::array<std::string, problemSlots> questions;
    std::array<std::string, problemSlots> answers;
    std::int16_t problemCount = 0;

    // The plane's answer, compared as text with the digits typed.
    std::string expectedAnswer;
    int targetColumn = 0;
    int currentColumn = 0;
    // Pixels flown inside the current column.
    std::int16_t stepInColumn = 0;
    // Flight ticks since the launch or the last right answer; each costs the
    // answer 10 points. 16 bits, like the award it feeds: a plane never flies
    // long enough to overflow it.
    std::int16_t flightTicks = 0;
    // A right answer has launched the missile at this plane.
    bool missileFired = false;
    // The number the last key gave: 0 to 9 for digits, something else for
    // any other key.
    std::int16_t keyValue = 0;

    // Top-left of the plane label.
    float planeX = 0;
    float planeY = 0;
    // Top-left of the missile label; its x follows the plane on every missile tick.
    float missileX = 0;
    float missileY = 0;

    // Digits typed so far for the current plane; never shown on screen.
    std::string typedDigits;
    int flightInterval = 0;
};

} // namespace pelorin
