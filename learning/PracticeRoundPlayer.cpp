// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRoundPlayer.h"

namespace pelorin::learning {

// Holds the round by reference, so the round must outlive the player; the clock is moved in and
// read at each launch and answer.
PracticeRoundPlayer::PracticeRoundPlayer(PracticeRound &round, Day today, Clock clock)
    : round_(round)
    , today_(today)
    , clock_(std::move(clock))
{
}

// The plane before is handed to the round first, so the round has learned how it went before it
// picks the next fact; empty once the round has no fact left.
std::optional<Problem> PracticeRoundPlayer::nextProblem()
{
    finishPlane();
    const auto fact = round_.nextFact();
    if (!fact)
        return std::nullopt;
    const Fact &sum = round_.facts()[*fact];
    return Problem{sum.question, sum.answer};
}

void PracticeRoundPlayer::gameStarted(int /*mode*/)
{
    plane_.reset();
}

void PracticeRoundPlayer::planeLaunched(const std::string &, const std::string &)
{
    FactTry attempt;
    attempt.day = today_;
    attempt.launchedAtMs = clock_.wallMs();
    plane_ = attempt;
    // Taken on the playing clock, so the answer time later measured from it leaves out any pause.
    launchedPlayingMs_ = clock_.playingMs();
}

void PracticeRoundPlayer::rightAnswer(std::int32_t)
{
    // Only the first right answer is timed; once answerMs holds a value, later calls leave it.
    if (plane_ && !plane_->answerMs)
        plane_->answerMs = static_cast<std::int32_t>(clock_.playingMs() - launchedPlayingMs_);
}

void PracticeRoundPlayer::wrongKey(const std::string &)
{
    if (plane_)
        ++plane_->wrongKeys;
}

void PracticeRoundPlayer::planeCrashed(int)
{
    if (plane_)
        plane_->crashed = true;
}

// Each try reaches the round once: it is cleared after handing over, so a game over after the last
// nextProblem does not count it again.
void PracticeRoundPlayer::finishPlane()
{
    if (!plane_)
        return;
    round_.planeFinished(*plane_);
    plane_.reset();
}

} // namespace pelorin::learning
