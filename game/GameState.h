#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pelorin {

// The record of one game. Widths follow the original program where they
// change behaviour (16-bit tick and life counters, 32-bit score).
// Coordinates are playfield pixels: origin at the playfield's top-left,
// x to the right, y downwards.
struct GameState {
    static constexpr int columnSlots = 21;
    static constexpr int orderSlots = 61;
    static constexpr int problemSlots = 101;

    int colW = 0;
    std::int16_t rowH = 0;
    int colN = 0;
    int rowN = 0;
    std::int16_t groundY = 0;
    std::int16_t grade = 0;

    bool playing = false;
    std::int32_t score = 0;
    std::int16_t lifeIdx = 0;

    // "" while the house stands, "1" once it is destroyed.
    std::array<std::string, columnSlots> colState;
    std::array<std::int16_t, orderSlots> colOrder{};
    std::int16_t orderPos = 0;

    std::array<std::string, problemSlots> questions;
    std::array<std::string, problemSlots> answers;
    std::int16_t probN = 0;

    std::string sAnswer;
    int targetCol = 0;
    int curCol = 0;
    std::int16_t stepX = 0;
    std::int16_t ticks = 0;
    bool shot = false;
    std::int16_t keyNum = 0;

    // Top-left of the plane label.
    float planeX = 0;
    float planeY = 0;
    // Top-left of the missile label; its x follows the plane on every missile tick.
    float missileX = 0;
    float missileY = 0;

    // Digits typed so far for the current plane (shown nowhere: the hidden LabKey).
    std::string typedText;
    int flightInterval = 0;

    // Counts games started, so that a crash or hit sequence can tell whether
    // a new game began while it paused.
    std::uint32_t gamesStarted = 0;
};

} // namespace pelorin
