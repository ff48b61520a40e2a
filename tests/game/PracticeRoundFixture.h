// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordingPracticeListener.h"
#include "RulesFixture.h"

#include "game/ProblemSource.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <string>

namespace pelorin::fakes {

// A round's sums, handed out in the order given.
class ScriptedSource : public ProblemSource {
public:
    ScriptedSource(std::initializer_list<Problem> problems) : problems_(problems) {}
    std::optional<Problem> nextProblem() override
    {
        ++asked;
        if (problems_.empty())
            return std::nullopt;
        Problem next = problems_.front();
        problems_.pop_front();
        return next;
    }
    int asked = 0;

private:
    std::deque<Problem> problems_;
};

// A practice round in the rules, with its listener.
class PracticeRoundFixture : public RulesFixture {
protected:
    static constexpr int pace = 300;

    PracticeRoundFixture() { rules.setPracticeListener(&listener); }

    void start(ProblemSource &source, int column = 5)
    {
        random.addShuffleStartingWith(column);
        rules.startPracticeRound(source, pace);
    }
    // The plane in flight is answered and shot down.
    void answer(const std::string &digits)
    {
        type(digits);
        missileTicksUntilHit();
    }
    // The plane in flight is answered and shot down; the hit sequence's two
    // waits end, and what comes next may wait in turn.
    void answerUntilNextWait(const std::string &digits)
    {
        type(digits);
        missileTicksUntilTheExplosion();
        waitEnds();
        waitEnds();
    }
    // Ticks until the plane in flight crashes; the crash sequence's two
    // waits end.
    void crash()
    {
        for (int i = 0; i < 200 && !view.waiting; ++i)
            rules.flightTick();
        waitEnds();
        waitEnds();
    }
    // A digit that neither is nor begins the answer.
    static int wrongDigitFor(const std::string &answer) { return keyDigit((answer.at(0) - '0' + 1) % 10); }
    int soundsOf(Sound sound) const { return static_cast<int>(std::ranges::count(view.sounds, sound)); }

    RecordingPracticeListener listener;
};

} // namespace pelorin::fakes
