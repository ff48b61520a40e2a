// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

#include "Modes.h"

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

bool GameRules::goesOn(Sequence sequence) const
{
    return sequence_ == sequence && nextStep_ == Step::None;
}

bool GameRules::held(HeldInput::Kind kind, int value)
{
    if (nextStep_ == Step::None)
        return false;
    if (studying()) {
        // A game picked from the menu begins at once: the child may take a
        // while to copy the sum, or never. No plane flies meanwhile, so a
        // tick is dropped.
        const bool game = kind == HeldInput::Kind::PracticeStart
            || (kind == HeldInput::Kind::ModePick && findMode(value));
        if (!game)
            return true;
        leaveStudy();
        return false;
    }
    held_.push_back({kind, value});
    return true;
}

void GameRules::dropHeldKeysAndTicks()
{
    std::erase_if(held_, [](const HeldInput &input) {
        return input.kind != HeldInput::Kind::ModePick && input.kind != HeldInput::Kind::PracticeStart;
    });
}

void GameRules::letHeldInputsIn()
{
    // An input let in may begin a sequence of its own: the rest waits for
    // it. The study is the one wait that takes its inputs as they come.
    while (!held_.empty() && (nextStep_ == Step::None || studying())) {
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
