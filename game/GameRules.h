// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "PracticeListener.h"
#include "RandomSource.h"
#include "ViewInterface.h"

#include <cstdint>

namespace pelorin {

// The game's rules: a mode picked from the menu, the planes' flight and crash,
// the missile, typed answers and scoring. Every handler runs on the window's
// one event thread; the crash and hit sequences pause and let events run
// inside them, so a handler may be entered again from within another.
class GameRules {
public:
    GameRules(ViewInterface &view, RandomSource &random);

    // The game values the main window sets while it loads.
    void setStartupValues();

    // Menu "开始": mode 1 to 5.
    void pickMode(int index);
    void startGame();
    void launchPlane();
    void endGame();

    // The flight tick.
    void flightTick();

    void fireMissile();
    // The missile tick.
    void missileTick();

    // A key-down of the main window. keyCode is the key's code: digits 48-57,
    // keypad digits 96-105, letters 65-90, function and other keys their own
    // numbers (window/KeyCodes). shift is unused.
    void keyDown(int keyCode, int shift);

    // Who hears what happens in the games, for the practice record; nobody
    // until one is set. The listener must outlive the rules or be unset.
    void setPracticeListener(PracticeListener *listener);

    const GameState &state() const { return state_; }
    // For tests that set up a position directly.
    GameState &mutableState() { return state_; }

    static constexpr int startInterval = 500;
    static constexpr int intervalFloor = 10;
    static constexpr int missileInterval = 1;

private:
    void movePlane();
    void crashSequence();
    void hitSequence();
    bool anyHouseStanding() const;
    // True while the game that was running when a sequence began is still the
    // one being played.
    bool stillPlaying(std::uint32_t game) const;
    void setTypedText(std::string text);

    ViewInterface &view_;
    RandomSource &random_;
    PracticeListener *practice_;
    GameState state_;
};

} // namespace pelorin
