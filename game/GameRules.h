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

// The number a key (a game's key code, window/KeyCodes) types: 0 to 9 for
// the main row's and the keypad's digits, some other number for every other
// key.
std::int16_t keyNumber(int keyCode);
bool isDigitKey(int keyCode);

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
    // outlive the round. The game's own planes, houses, missile and scoring,
    // but a round a child cannot lose: only digit keys answer, the digits
    // typed are shown under the plane, a wrong digit costs no ball (the plane
    // flies on and can still be answered, though the sum is missed), a crashed
    // plane's house stands again, and the planes keep one pace
    // (flightIntervalMs). After a missed plane its whole sum is shown and the
    // child copies its answer once (the study) before the next plane. The
    // round ends when the source has no more sums; it has no top ten.
    void startPracticeRound(ProblemSource &source, int flightIntervalMs);
    bool practising() const { return source_ != nullptr; }
    // The mode number the practice record keeps a practice round under.
    static constexpr int practiceMode = 6;
    // A child who copies nothing for this long has walked away or is stuck:
    // the round goes on without them. Play time: a pause holds it.
    static constexpr int studyTimeoutMs = 12000;
    // The copied sum stays in sight this long, with its sign of a job done.
    static constexpr int copiedShownMs = 1200;
    // Copying the missed sum: its panel is up and takes the digits typed.
    bool studying() const { return sequence_ == Sequence::Study; }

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
    // Study: the sum shown after a miss, waiting for the child to copy its
    // answer; Copied: the answer copied, the sum still shown a moment.
    enum class Sequence { None, Crash, Hit, Study, Copied };
    // The step after a wait: the explosion cleared away, or the sequence's
    // end; the sum shown after a miss taken away.
    enum class Step { None, ClearCrash, EndCrash, ClearHit, EndHit, EndFact };

    void startGame();
    void launchPlane();
    void showFact();
    void copyDigit(int keyCode);
    void endFact();
    // A game picked from the menu while a sum is copied.
    void leaveStudy();
    bool factShown() const { return sequence_ == Sequence::Study || sequence_ == Sequence::Copied; }
    // A practice round's wrong digit: the sum is missed, nothing is lost.
    void practiceWrongKey();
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

    // True, and the input kept for later, while a sequence waits. While a
    // sum is copied nothing is kept: a tick is dropped, a game picked begins.
    bool held(HeldInput::Kind kind, int value = 0);
    // Handles what was held, in order of arrival, until a sequence waits again.
    void letHeldInputsIn();
    // Keys and ticks held for a plane that is gone.
    void dropHeldKeysAndTicks();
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
    // The sum of the plane in flight, with its answer: "7+8=15"; the answer
    // alone, which a crash takes from the plane but the study still needs.
    std::string fact_;
    std::string factAnswer_;
};

} // namespace pelorin
