#include "GameRules.h"

namespace pelorin {

void GameRules::Timer1_Timer()
{
    ++state_.ticks;
    if (state_.targetCol == state_.curCol) {
        // The ground test uses y before the step: 315 moves to 325 and
        // crashes on the next tick.
        if (state_.planeY < state_.groundY) {
            state_.planeY += 10;
            view_.move(Element::LabM, state_.planeX, state_.planeY);
        } else if (!state_.shot) {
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
    view_.move(Element::LabM, state_.planeX, state_.planeY);
    state_.stepX = static_cast<std::int16_t>(state_.stepX + 10);
    if (state_.stepX >= state_.colW) {
        ++state_.curCol;
        state_.stepX = 0;
    }
}

void GameRules::crashSequence()
{
    const std::uint32_t game = state_.gamesStarted;

    // No key may match a crashed plane's answer.
    state_.sAnswer.clear();
    view_.setVisible(Element::PicWa, state_.targetCol, false);
    view_.setVisible(Element::LabM, 0, false);
    view_.setTimerEnabled(Timer::Timer1, false);
    view_.playSound(101);
    // Not cleared first: the plane from the last tick stays under the explosion.
    view_.drawSprite(Sprite::Explosion, state_.colW * state_.targetCol, state_.groundY);

    view_.pause(100);
    view_.processEvents();
    // A mode picked or the last life lost in the pause has replaced or ended
    // this game; what is left of the sequence belongs to it no more.
    if (!stillPlaying(game))
        return;
    view_.clearPlayfield();
    view_.pause(100);

    state_.colState[state_.targetCol].assign(1, '1'); // "1": destroyed
    if (anyHouseStanding())
        NextPlane();
    else
        GameOver();
}

} // namespace pelorin
