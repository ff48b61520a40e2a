// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

namespace pelorin {

void GameRules::flightTick()
{
    if (held(HeldInput::Kind::FlightTick))
        return;
    ++state_.flightTicks;
    if (state_.targetColumn == state_.currentColumn) {
        // The ground test uses y before the step: 315 moves to 325 and
        // crashes on the next tick.
        if (state_.planeY < state_.groundY) {
            state_.planeY += 10;
            view_.move(Element::Plane, state_.planeX, state_.planeY);
        } else if (!state_.missileFired) {
            // The sequence's last step paints the plane, as a tick does.
            crashSequence();
            return;
        }
        // Otherwise the plane has been answered and waits on the ground for
        // its missile.
    } else {
        movePlane();
    }
    paintPlane();
}

void GameRules::paintPlane()
{
    view_.clearPlayfield();
    // While a missed sum is shown, no plane flies.
    if (state_.playing && !factShown())
        view_.drawSprite(Sprite::Plane, static_cast<int>(state_.planeX) - 18, static_cast<int>(state_.planeY));
}

void GameRules::movePlane()
{
    state_.planeX += 10;
    state_.planeY += 3;
    view_.move(Element::Plane, state_.planeX, state_.planeY);
    state_.stepInColumn = static_cast<std::int16_t>(state_.stepInColumn + 10);
    if (state_.stepInColumn >= state_.columnWidth) {
        ++state_.currentColumn;
        state_.stepInColumn = 0;
    }
}

void GameRules::crashSequence()
{
    practice_->planeCrashed(state_.targetColumn);
    planeMissed_ = source_ != nullptr;
    // No key may match a crashed plane's answer.
    state_.expectedAnswer.clear();
    if (source_) {
        state_.typedDigits.clear();
        view_.setCaption(Caption::Typed, "");
    }
    view_.setVisible(Element::House, state_.targetColumn, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.setTimerEnabled(Timer::Flight, false);
    view_.playSound(Sound::Crash);
    // Not cleared first: the plane from the last tick stays under the explosion.
    view_.drawSprite(Sprite::Explosion, state_.columnWidth * state_.targetColumn, state_.groundY);

    sequence_ = Sequence::Crash;
    waitThen(Step::ClearCrash, 100);
}

void GameRules::clearCrash()
{
    letHeldInputsIn();
    // A mode picked or the last life lost in the wait has replaced or ended
    // this game; the tick still ends with the plane painted.
    if (!goesOn(Sequence::Crash)) {
        paintPlane();
        return;
    }
    view_.clearPlayfield();
    // What arrives in this wait is held until the sequence's end.
    waitThen(Step::EndCrash, 100);
}

void GameRules::endCrash()
{
    sequence_ = Sequence::None;
    // A practice round is not lost to crashes: the explosion was seen, and
    // the house stands again for the next plane.
    if (source_)
        view_.setVisible(Element::House, state_.targetColumn, true);
    else
        state_.houseDestroyed[state_.targetColumn] = true;
    if (anyHouseStanding())
        launchPlane();
    else
        endGame();
    paintPlane();
    letHeldInputsIn();
}

} // namespace pelorin
