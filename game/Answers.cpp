// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

namespace pelorin {

bool isDigitKey(int keyCode)
{
    return (keyCode >= 48 && keyCode <= 57) || (keyCode >= 96 && keyCode <= 105);
}

std::int16_t keyNumber(int keyCode)
{
    // Main-row digits (48-57) and keypad digits (96-105) both give 0 to 9;
    // every other key gives some other number by the same rule: A gives 17,
    // which answers 8+9, and Shift -32, which never answers anything.
    const auto code = static_cast<std::int16_t>(keyCode);
    return static_cast<std::int16_t>(code <= 90 ? code - 48 : code - 96);
}

void GameRules::keyDown(int keyCode)
{
    // The child copies a missed sum's answer: its keys are not held.
    if (studying()) {
        copyDigit(keyCode);
        return;
    }
    if (held(HeldInput::Kind::Key, keyCode))
        return;
    if (!state_.playing)
        return;
    // In a practice round a stray key costs nothing: only digits answer.
    if (source_ && !isDigitKey(keyCode))
        return;
    // A practice plane shot down or crashed takes no more digits: one that
    // slips in as the missile rises or the explosion shows is no wrong answer.
    if (source_ && (state_.missileFired || state_.expectedAnswer.empty()))
        return;

    state_.keyValue = keyNumber(keyCode);
    state_.typedDigits += std::to_string(state_.keyValue);

    if (state_.typedDigits == state_.expectedAnswer) {
        if (state_.missileFired) {
            // This plane is already answered: one plane, one reward.
            state_.typedDigits.clear();
            return;
        }
        view_.playSound(Sound::RightAnswer);
        // A practice round keeps the child's own pace.
        if (!source_ && state_.flightInterval > intervalFloor) {
            state_.flightInterval -= 10;
            view_.setTimerInterval(Timer::Flight, state_.flightInterval);
        }
        state_.missileFired = true;
        state_.typedDigits.clear();
        if (source_)
            view_.setCaption(Caption::Typed, "");
        state_.score += (50 - state_.flightTicks) * 10;
        view_.setCaption(Caption::Score, std::to_string(state_.score));
        practice_->rightAnswer(state_.score);
        state_.flightTicks = 1;
        fireMissile();
        return;
    }

    if (state_.expectedAnswer.starts_with(state_.typedDigits)) {
        // A prefix: wait for the next digit, and let the child see the first.
        if (source_)
            view_.setCaption(Caption::Typed, state_.typedDigits);
        return;
    }

    practice_->wrongKey(state_.typedDigits);
    if (source_) {
        practiceWrongKey();
        return;
    }
    state_.typedDigits.clear();
    view_.setVisible(Element::LifeBall, state_.lastLifeIndex, false);
    --state_.lastLifeIndex;
    view_.playSound(Sound::WrongAnswer);
    if (state_.lastLifeIndex < 0)
        endGame();
}

void GameRules::practiceWrongKey()
{
    // No ball and no end: a child who cannot lose keeps trying. The plane
    // flies on and may still be shot down, but the sum counts as missed, so
    // it is shown to be copied once the plane is gone.
    planeMissed_ = true;
    state_.typedDigits.clear();
    view_.setCaption(Caption::Typed, "");
    view_.playSound(Sound::WrongAnswer);
}

} // namespace pelorin
