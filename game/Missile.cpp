// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

namespace pelorin {

// Moves the missile up to meet the plane and runs the hit sequence. fireMissile starts the missile
// timer. Each missileTick lifts the missile 20 px under the plane's x. Once the missile is within
// a row of the plane, hitSequence stops both timers and waits 50 ms before clearHit, then 200 ms
// before endHit launches the next plane. Each step first lets held inputs in and stops if they
// took over.
void GameRules::fireMissile()
{
    view_.setTimerEnabled(Timer::Missile, true);
    view_.setVisible(Element::Missile, 0, true);
}

void GameRules::missileTick()
{
    if (held(HeldInput::Kind::MissileTick))
        return;
    state_.missileY -= 20;
    state_.missileX = state_.planeX;
    view_.move(Element::Missile, state_.missileX, state_.missileY);
    // With the plane's y at 100 and rowHeight 32, a missile at 140 flies on, and one at 120 hits.
    if (state_.planeY + state_.rowHeight < state_.missileY)
        return;
    hitSequence();
}

void GameRules::hitSequence()
{
    view_.setVisible(Element::Missile, 0, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.setTimerEnabled(Timer::Missile, false);
    view_.setTimerEnabled(Timer::Flight, false);
    view_.clearPlayfield();
    // At the left edge of the column the plane is over, not at the plane's x.
    view_.drawSprite(Sprite::Explosion, state_.columnWidth * state_.currentColumn, static_cast<int>(state_.missileY));

    sequence_ = Sequence::Hit;
    waitThen(Step::ClearHit, 50);
}

void GameRules::clearHit()
{
    letHeldInputsIn();
    if (!goesOn(Sequence::Hit))
        return;
    view_.clearPlayfield();
    waitThen(Step::EndHit, 200);
}

void GameRules::endHit()
{
    letHeldInputsIn();
    if (!goesOn(Sequence::Hit))
        return;
    sequence_ = Sequence::None;
    launchPlane();
}

} // namespace pelorin
