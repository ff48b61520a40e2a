// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The study after a miss in a practice round: the whole sum is shown and the
// child types its answer once, copying it, before the next plane. It is
// practice, not a try: the practice listener hears nothing of it.
#include "GameRules.h"

namespace pelorin {

void GameRules::showFact()
{
    view_.setTimerEnabled(Timer::Flight, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.showFact(fact_);
    // Keys typed before the sum was shown were meant for the plane, and
    // ticks for its flight.
    dropHeldKeysAndTicks();
    state_.typedDigits.clear();
    sequence_ = Sequence::Study;
    waitThen(Step::EndFact, studyTimeoutMs);
}

void GameRules::copyDigit(int keyCode)
{
    // Only digits answer, as in the rest of the round.
    if (!isDigitKey(keyCode))
        return;
    const std::string digit = std::to_string(keyNumber(keyCode));
    state_.typedDigits += digit;
    if (state_.typedDigits == factAnswer_) {
        view_.showFactTyped(state_.typedDigits, true);
        view_.playSound(Sound::RightAnswer);
        sequence_ = Sequence::Copied;
        // In place of the study's long wait.
        waitThen(Step::EndFact, copiedShownMs);
        return;
    }
    // A digit that does not fit starts the copy again, with no sound of
    // failure: nothing is lost by copying. The digit may itself begin the
    // answer (1, 1 for 15 leaves the second 1).
    if (!factAnswer_.starts_with(state_.typedDigits))
        state_.typedDigits = factAnswer_.starts_with(digit) ? digit : std::string();
    view_.showFactTyped(state_.typedDigits, false);
}

void GameRules::endFact()
{
    view_.hideFact();
    // Keys typed while the copied sum was shown were not meant for the next
    // plane, nor ticks of a flight that stood still; a game picked still counts.
    dropHeldKeysAndTicks();
    letHeldInputsIn();
    if (!goesOn(Sequence::Study) && !goesOn(Sequence::Copied))
        return;
    sequence_ = Sequence::None;
    launchPlane();
    paintPlane();
}

void GameRules::leaveStudy()
{
    view_.hideFact();
    sequence_ = Sequence::None;
    // The study's wait, when it ends, finds nothing left to do.
    nextStep_ = Step::None;
}

} // namespace pelorin
