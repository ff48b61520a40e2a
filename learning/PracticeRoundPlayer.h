// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeRound.h"
#include "game/PracticeListener.h"
#include "game/ProblemSource.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace pelorin::learning {

// Plays a practice round in the rules: hands them each plane's sum, and
// hears from them how each plane went, which the round (and so the player's
// record) learns as the next plane takes off or the game ends. The rules
// take it both as their problem source and as a practice listener (beside
// the practice record).
class PracticeRoundPlayer : public ProblemSource, public PracticeListener {
public:
    struct Clock {
        // Milliseconds of play: never goes back, and stands still while the
        // game is paused, so a pause adds nothing to an answer time.
        std::function<std::int64_t()> playingMs;
        // Milliseconds since 1970 UTC.
        std::function<std::int64_t()> wallMs;
    };

    PracticeRoundPlayer(PracticeRound &round, Day today, Clock clock);

    std::optional<Problem> nextProblem() override;

    void gameStarted(int mode) override;
    void gameAbandoned() override { finishPlane(); }
    void planeLaunched(const std::string &question, const std::string &answer) override;
    void rightAnswer(std::int32_t score) override;
    void wrongKey(const std::string &typed) override;
    void planeCrashed(int house) override;
    void gameOver(std::int32_t) override { finishPlane(); }

    const PracticeRound &round() const { return round_; }

private:
    void finishPlane();

    PracticeRound &round_;
    Day today_;
    Clock clock_;
    std::optional<FactTry> plane_;
    std::int64_t launchedPlayingMs_ = 0;
};

} // namespace pelorin::learning
