// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

namespace pelorin {

void GameRules::flightTick()
{
    ++state_.flightTicks;
    if (state_.targetColumn == state_.currentColumn) {
        // The ground test uses y before the step: 315 moves to 325 and
        // crashes on the next tick.
        if (state_.planeY < state_.groundY) {
            state_.planeY += 10;
            view_.move(Element::Plane, state_.planeX, state_.planeY);
        } else if (!state_.missileFired) {
            crashSequence();
        }
        // Otherwise the plane has been answered and waits on the ground for
        // its missile.
    } else {
        movePlane();
    }

    view_.clearPlayfield();
    if (state_.playing)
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
    const std::uint32_t game = state_.gamesStarted;

    practice_->planeCrashed(state_.targetColumn);
    // No key may match a crashed plane's answer.
    state_.expectedAnswer.clear();
    view_.setVisible(Element::House, state_.targetColumn, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.setTimerEnabled(Timer::Flight, false);
    view_.playSound(Sound::Crash);
    // Not cleared first: the plane from the last tick stays under the explosion.
    view_.drawSprite(Sprite::Explosion, state_.columnWidth * state_.targetColumn, state_.groundY);

    view_.pause(100);
    view_.processEvents();
    // A mode picked or the last life lost in the pause has replaced or ended
    // this game; what is left of the sequence belongs to it no more.
    if (!stillPlaying(game))
        return;
    view_.clearPlayfield();
    view_.pause(100);

    state_.houseDestroyed[state_.targetColumn] = true;
    if (anyHouseStanding())
        launchPlane();
    else
        endGame();
}

} // namespace pelorin
