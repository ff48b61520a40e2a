// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameListener.h"
#include "GameState.h"
#include "PracticeListener.h"
#include "RandomSource.h"
#include "ViewInterface.h"

#include <cstdint>
#include <deque>

namespace pelorin {

// The game's rules: a mode picked from the menu, the planes' flight and crash,
// the missile, typed answers and scoring. Every handler runs on the window's
// one event thread and returns at once. The crash and hit sequences are
// steps with a wait before each (sequenceStep); a mode, key or tick that
// arrives during a wait is held, and handled at the step where the sequence
// lets events in, in the state the game is in there.
class GameRules {
public:
    GameRules(ViewInterface &view, RandomSource &random);

    // The game values the main window sets while it loads.
    void setStartupValues();

    // Menu "开始": mode 1 to 5.
    void pickMode(int index);

    // The flight tick.
    void flightTick();

    void fireMissile();
    // The missile tick.
    void missileTick();

    // A key-down of the main window. keyCode is the key's code: digits 48-57,
    // keypad digits 96-105, letters 65-90, function and other keys their own
    // numbers (window/KeyCodes). shift is unused.
    void keyDown(int keyCode, int shift);

    // The next step of a crash or hit sequence, once its wait is over.
    void sequenceStep();

    // Who hears what happens in the games, for the practice record; nobody
    // until one is set. The listener must outlive the rules or be unset.
    void setPracticeListener(PracticeListener *listener);
    // Who hears games start and end: the window. Nobody until one is set.
    void setGameListener(GameListener *listener);

    const GameState &state() const { return state_; }
    // For tests that set up a position directly.
    GameState &mutableState() { return state_; }

    static constexpr int startInterval = 500;
    static constexpr int intervalFloor = 10;
    static constexpr int missileInterval = 1;

private:
    // Something that arrived while a sequence waited.
    struct HeldInput {
        enum class Kind { ModePick, Key, FlightTick, MissileTick };
        Kind kind;
        int value = 0; // the mode or the key code
    };
    enum class Sequence { None, Crash, Hit };
    // The step after a wait: the explosion cleared away, or the sequence's end.
    enum class Step { None, ClearCrash, EndCrash, ClearHit, EndHit };

    void startGame();
    void launchPlane();
    void endGame();

    void movePlane();
    // The end of every flight tick: the plane painted where it now is.
    void paintPlane();
    void crashSequence();
    void clearCrash();
    void endCrash();
    void hitSequence();
    void clearHit();
    void endHit();
    bool anyHouseStanding() const;
    void setTypedText(std::string text);

    // True, and the input kept for later, while a sequence waits.
    bool held(HeldInput::Kind kind, int value = 0);
    // Handles what was held, in order of arrival, until a sequence waits again.
    void letHeldInputsIn();
    void waitThen(Step step, int milliseconds);
    // False once a new game, the game's end or another sequence has taken
    // the place of this sequence.
    bool goesOn(Sequence sequence) const;

    ViewInterface &view_;
    RandomSource &random_;
    PracticeListener *practice_;
    GameListener *games_;
    GameState state_;

    Sequence sequence_ = Sequence::None;
    Step nextStep_ = Step::None;
    std::deque<HeldInput> held_;
};

} // namespace pelorin
