// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameRules.h"
#include "game/ProblemSet.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace pelorin::fakes {

// Key codes used by the tests.
inline constexpr int keyDigit(int digit) { return 48 + digit; }
inline constexpr int keyShift = 16;
inline constexpr int keyF5 = 116;

class RulesFixture : public ::testing::Test {
protected:
    RulesFixture() { rules.setStartupValues(); }

    // Index of a question in a mode's parsed problem set.
    static int problemIndex(int mode, const std::string &question)
    {
        GameState scratch;
        parseProblems(problemsForMode(mode), scratch);
        for (int i = 0; i < scratch.problemCount; ++i) {
            if (scratch.questions[i] == question)
                return i;
        }
        ADD_FAILURE() << "no question " << question << " in mode " << mode;
        return 0;
    }
    static int problemCount(int mode)
    {
        GameState scratch;
        parseProblems(problemsForMode(mode), scratch);
        return scratch.problemCount;
    }

    // Picks a mode from the menu with the first plane aimed at `column`
    // and asking `question`.
    void startGame(int mode, int column, const std::string &question)
    {
        random.addShuffleStartingWith(column);
        random.addProblemPick(problemIndex(mode, question), problemCount(mode));
        rules.pickMode(mode);
    }

    // Scripts the question of the next plane launched without a new shuffle.
    void nextQuestion(const std::string &question)
    {
        const int mode = state().mode;
        random.addProblemPick(problemIndex(mode, question), problemCount(mode));
    }

    // Scripts the next plane: aimed at `column`, asking `question`.
    void nextPlaneAt(int column, const std::string &question)
    {
        if (state().nextTargetSlot == 0)
            random.addShuffleStartingWith(column);
        else
            rules.mutableState().targetOrder[state().nextTargetSlot] = static_cast<std::int16_t>(column);
        nextQuestion(question);
    }

    void press(int keyCode) { rules.keyDown(keyCode, 0); }
    void type(const std::string &digits)
    {
        for (const char c : digits)
            press(keyDigit(c - '0'));
    }
    // Flight ticks; a crash sequence one of them begins runs to its end.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            rules.flightTick();
            sequenceRunsOut();
        }
    }
    // The wait of a sequence ends, and its next step runs; false if nothing
    // waits.
    bool waitEnds()
    {
        if (!view.waiting)
            return false;
        view.waiting = false;
        rules.sequenceStep();
        return true;
    }
    // Every wait ends with nothing arriving in it.
    void sequenceRunsOut()
    {
        while (waitEnds()) {
        }
    }
    // Missile ticks, while the missile timer runs, until the hit sequence
    // begins and stops it: the explosion is shown, and the sequence waits.
    // -1 if the missile never ran or never hit.
    int missileTicksUntilTheExplosion(int limit = 100)
    {
        if (!view.timer(Timer::Missile))
            return -1;
        for (int n = 1; n <= limit; ++n) {
            rules.missileTick();
            if (!view.timer(Timer::Missile))
                return n;
        }
        return -1;
    }
    // The same, and the hit sequence then runs to its end.
    int missileTicksUntilHit(int limit = 100)
    {
        const int ticks = missileTicksUntilTheExplosion(limit);
        sequenceRunsOut();
        return ticks;
    }

    const GameState &state() const { return rules.state(); }

    RecordingView view;
    ScriptedRandom random;
    GameRules rules{view, random};
};

} // namespace pelorin::fakes
