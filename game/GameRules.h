// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameListener.h"
#include "GameState.h"
#include "PracticeListener.h"
#include "ProblemSource.h"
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

    // Menu "开始" › "练难题": a game whose sums come from `source`, which must
    // outlive the round. The game's own planes, houses, life balls, missile
    // and scoring, but only digit keys answer, the planes keep one pace
    // (flightIntervalMs) and a missed plane's whole sum is shown for
    // factShownMs before the next one. The round ends when the source has no
    // more sums, or as a game ends; it has no top ten.
    void startPracticeRound(ProblemSource &source, int flightIntervalMs);
    bool practising() const { return source_ != nullptr; }
    // The mode number the practice record keeps a practice round under.
    static constexpr int practiceMode = 6;
    static constexpr int factShownMs = 2000;

    // The flight tick.
    void flightTick();

    void fireMissile();
    // The missile tick.
    void missileTick();

    // A key-down of the main window, by the game's key number
    // (window/KeyCodes): main-row digits 48-57, keypad digits 96-105, letters
    // 65-90, F1-F12 112-123 and so on. Every key types the number it gives
    // (digits 0 to 9, A 17, Enter -35, ...), so a letter can complete an answer.
    void keyDown(int keyCode);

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
        enum class Kind { ModePick, PracticeStart, Key, FlightTick, MissileTick };
        Kind kind;
        int value = 0; // the mode, the key code, or the practice round's pace
    };
    enum class Sequence { None, Crash, Hit, Fact };
    // The step after a wait: the explosion cleared away, or the sequence's
    // end; the sum shown after a miss taken away.
    enum class Step { None, ClearCrash, EndCrash, ClearHit, EndHit, EndFact };

    void startGame();
    void launchPlane();
    void showFact();
    void endFact();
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

    // While a practice round is played.
    ProblemSource *source_ = nullptr;
    ProblemSource *heldSource_ = nullptr; // a round started while a sequence waited
    int practiceIntervalMs_ = startInterval;
    bool planeMissed_ = false;
    // The sum of the plane in flight, with its answer: "7+8=15".
    std::string fact_;
};

} // namespace pelorin
