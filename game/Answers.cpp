#include "GameRules.h"

namespace pelorin {

void GameRules::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (!state_.playing)
        return;

    // Main-row digits (48-57) and keypad digits (96-105) both give 0 to 9;
    // every other key gives some other number by the same rule, so it can
    // never complete an answer.
    const auto code = static_cast<std::int16_t>(keyCode);
    state_.keyNum = static_cast<std::int16_t>(code <= 90 ? code - 48 : code - 96);
    setTypedText(state_.typedText + std::to_string(state_.keyNum));

    if (state_.typedText == state_.sAnswer) {
        if (state_.shot) {
            // This plane is already answered: one plane, one reward.
            setTypedText({});
            return;
        }
        view_.playSound(104);
        if (state_.flightInterval > intervalFloor) {
            state_.flightInterval -= 10;
            view_.setTimerInterval(Timer::Timer1, state_.flightInterval);
        }
        state_.shot = true;
        setTypedText({});
        state_.score += (50 - state_.ticks) * 10;
        view_.setCaption(Caption::Label1, std::to_string(state_.score));
        state_.ticks = 1;
        FireMissile();
        return;
    }

    if (state_.sAnswer.starts_with(state_.typedText))
        return; // a prefix: wait for the next digit

    setTypedText({});
    view_.setVisible(Element::PicBall, state_.lifeIdx, false);
    --state_.lifeIdx;
    view_.playSound(103);
    if (state_.lifeIdx < 0)
        GameOver();
}

} // namespace pelorin
