// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

#include <utility>

namespace pelorin {

void GameRules::waitThen(Step step, int milliseconds)
{
    nextStep_ = step;
    view_.waitForSequenceStep(milliseconds);
}

void GameRules::sequenceStep()
{
    switch (std::exchange(nextStep_, Step::None)) {
    case Step::None:
        break;
    case Step::ClearCrash:
        clearCrash();
        break;
    case Step::EndCrash:
        endCrash();
        break;
    case Step::ClearHit:
        clearHit();
        break;
    case Step::EndHit:
        endHit();
        break;
    }
}

bool GameRules::goesOn(Sequence sequence) const
{
    return sequence_ == sequence && nextStep_ == Step::None;
}

bool GameRules::held(HeldInput::Kind kind, int value)
{
    if (nextStep_ == Step::None)
        return false;
    held_.push_back({kind, value});
    return true;
}

void GameRules::letHeldInputsIn()
{
    // An input let in may begin a sequence of its own: the rest waits for it.
    while (!held_.empty() && nextStep_ == Step::None) {
        const HeldInput input = held_.front();
        held_.pop_front();
        switch (input.kind) {
        case HeldInput::Kind::ModePick:
            pickMode(input.value);
            break;
        case HeldInput::Kind::Key:
            keyDown(input.value, 0);
            break;
        case HeldInput::Kind::FlightTick:
            flightTick();
            break;
        case HeldInput::Kind::MissileTick:
            missileTick();
            break;
        }
    }
}

} // namespace pelorin
