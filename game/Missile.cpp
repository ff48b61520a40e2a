// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

namespace pelorin {

void GameRules::fireMissile()
{
    view_.setTimerEnabled(Timer::Missile, true);
    view_.setVisible(Element::Missile, 0, true);
}

void GameRules::missileTick()
{
    state_.missileY -= 20;
    state_.missileX = state_.planeX;
    view_.move(Element::Missile, state_.missileX, state_.missileY);
    if (state_.planeY + state_.rowHeight < state_.missileY)
        return;
    hitSequence();
}

void GameRules::hitSequence()
{
    const std::uint32_t game = state_.gamesStarted;

    view_.setVisible(Element::Missile, 0, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.setTimerEnabled(Timer::Missile, false);
    view_.setTimerEnabled(Timer::Flight, false);
    view_.clearPlayfield();
    // At the left edge of the column the plane is over, not at the plane's x.
    view_.drawSprite(Sprite::Explosion, state_.columnWidth * state_.currentColumn, static_cast<int>(state_.missileY));

    view_.pause(50);
    view_.processEvents();
    if (!stillPlaying(game))
        return;
    view_.clearPlayfield();
    view_.pause(200);
    view_.processEvents();
    if (!stillPlaying(game))
        return;

    launchPlane();
}

} // namespace pelorin
