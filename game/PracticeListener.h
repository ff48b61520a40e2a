// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace pelorin {

// What a practice record hears of the games, told by the rules as it happens.
// It only listens: nothing it does changes the game, and the rules never wait
// for it. Every call comes on the window's event thread.
class PracticeListener {
public:
    virtual ~PracticeListener() = default;

    // A game of the mode (1 to 5, or 6 for a practice round) begins. When a
    // game was still being played, gameAbandoned() comes first.
    virtual void gameStarted(int mode) = 0;
    // The game being played ends without a game over, because a new one begins.
    virtual void gameAbandoned() = 0;

    // A plane takes off carrying the question; answer is what must be typed.
    virtual void planeLaunched(const std::string &question, const std::string &answer) = 0;
    // The plane's answer was typed; score is the game's score with its reward.
    virtual void rightAnswer(std::int32_t score) = 0;
    // A key that neither completes nor begins the answer; typed is what had
    // been typed, that key included.
    virtual void wrongKey(const std::string &typed) = 0;
    // The plane reached the ground unanswered and destroyed the house.
    virtual void planeCrashed(int house) = 0;

    // The last house or the last life is lost.
    virtual void gameOver(std::int32_t score) = 0;
};

// For rules that nobody listens to.
class NoPracticeListener : public PracticeListener {
public:
    void gameStarted(int) override {}
    void gameAbandoned() override {}
    void planeLaunched(const std::string &, const std::string &) override {}
    void rightAnswer(std::int32_t) override {}
    void wrongKey(const std::string &) override {}
    void planeCrashed(int) override {}
    void gameOver(std::int32_t) override {}
};

} // namespace pelorin
