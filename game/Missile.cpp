#include "GameRules.h"

namespace pelorin {

void GameRules::FireMissile()
{
    view_.setTimerEnabled(Timer::Timer3, true);
    view_.setVisible(Element::LabBob, 0, true);
}

void GameRules::Timer3_Timer()
{
    state_.missileY -= 20;
    state_.missileX = state_.planeX;
    view_.move(Element::LabBob, state_.missileX, state_.missileY);
    if (state_.planeY + state_.rowH < state_.missileY)
        return;
    hitSequence();
}

void GameRules::hitSequence()
{
    const std::uint32_t game = state_.gamesStarted;

    view_.setVisible(Element::LabBob, 0, false);
    view_.setVisible(Element::LabM, 0, false);
    view_.setTimerEnabled(Timer::Timer3, false);
    view_.setTimerEnabled(Timer::Timer1, false);
    view_.clearPlayfield();
    // At the left edge of the column the plane is over, not at the plane's x.
    view_.drawSprite(Sprite::Explosion, state_.colW * state_.curCol, static_cast<int>(state_.missileY));

    view_.pause(50);
    view_.processEvents();
    if (!stillPlaying(game))
        return;
    view_.clearPlayfield();
    view_.pause(200);
    view_.processEvents();
    if (!stillPlaying(game))
        return;

    NextPlane();
}

} // namespace pelorin
