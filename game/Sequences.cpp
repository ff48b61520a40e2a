// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

#include <algorithm>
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
    case Step::EndFact:
        endFact();
        break;
    }
}

void GameRules::showFact()
{
    view_.setTimerEnabled(Timer::Flight, false);
    view_.setVisible(Element::Plane, 0, false);
    view_.showFact(fact_);
    sequence_ = Sequence::Fact;
    waitThen(Step::EndFact, factShownMs);
}

void GameRules::endFact()
{
    view_.hideFact();
    // Keys typed while the sum was shown were not meant for the next plane,
    // nor ticks of a flight that stood still; a mode picked still counts.
    std::erase_if(held_, [](const HeldInput &input) {
        return input.kind != HeldInput::Kind::ModePick && input.kind != HeldInput::Kind::PracticeStart;
    });
    letHeldInputsIn();
    if (!goesOn(Sequence::Fact))
        return;
    sequence_ = Sequence::None;
    launchPlane();
    paintPlane();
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
        case HeldInput::Kind::PracticeStart:
            if (heldSource_)
                startPracticeRound(*heldSource_, input.value);
            break;
        case HeldInput::Kind::Key:
            keyDown(input.value);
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
