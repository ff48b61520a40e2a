// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Practice.h"

#include "GameRoundAdapter.h"

#include <algorithm>
#include <cmath>

namespace pelorin::simulation {

// Runs one child's practice. fly and card each draw the child's answer against the learner model,
// report the attempt to the model, add the study the child gets from a shown or read answer, and
// pass the child's time to count, which updates the tally and advances the clock. That clock, set
// by startSitting, gives both the model's times and each try's day.
int Tally::sumsMet() const
{
    return static_cast<int>(std::ranges::count(met, true));
}

// Seeds 3s + 1, 3s + 2 and 3s + 3 keep the child's, the column's and the schedule's streams apart
// for one child seed s, and the same for every schedule.
Practice::Practice(ModelKind model, const PracticeFacts &facts, std::uint64_t childSeed)
    : facts_(facts)
    , model_(makeModel(model, facts, ChildTraits::fromSeed(childSeed).memory))
    , child_(ChildTraits::fromSeed(childSeed), childSeed * 3 + 1)
    , columnRandom_(childSeed * 3 + 2)
    , scheduleRandom_(childSeed * 3 + 3)
{
    tally_.met.assign(static_cast<std::size_t>(facts.size()), false);
}

void Practice::count(FactId fact, double seconds)
{
    ++tally_.planes;
    tally_.childSeconds += seconds;
    tally_.met[static_cast<std::size_t>(fact)] = true;
    tally_.planesOnKnownAtStart += knownAtStart(facts_[fact]) ? 1 : 0;
    clock_ += seconds;
}

learning::FactTry Practice::fly(FactId fact, int flightIntervalMs)
{
    // The min keeps a draw that would scale to columns inside the last column.
    const int column = std::min(static_cast<int>(columnRandom_.next() * columns), columns - 1);
    const int crashMs = crashAfterMs(column, flightIntervalMs);
    const Answer answer = child_.answer(fact, clock_, *model_);
    model_->attempt(fact, clock_, answer.response == Response::Recalled);

    learning::FactTry attempt;
    // Whole days elapsed on the clock since day 0: a clock 1.7 days in gives firstDay + 1.
    attempt.day = firstDay + static_cast<learning::Day>(std::floor(clock_ / daySeconds));
    attempt.launchedAtMs = static_cast<std::int64_t>((firstDay * daySeconds + clock_) * 1000);
    int ms = 0;
    bool missed = false;
    // The deadline is checked first, so a slow answer crashes whether it was recalled, counted or
    // wrong.
    if (answer.ms > crashMs) {
        // Still recalling, counting or about to press a key when the plane came down.
        attempt.crashed = true;
        ms = crashMs;
        missed = true;
        ++tally_.crashes;
        tally_.crashesRecalled += answer.response == Response::Recalled ? 1 : 0;
    } else if (answer.response == Response::Wrong || answer.slip) {
        attempt.wrongKeys = 1;
        ms = answer.ms;
        missed = true;
    } else {
        attempt.answerMs = answer.ms;
        ms = answer.ms;
        if (answer.response == Response::Counted)
            model_->study(fact, clock_ + ms / 1000.0, Study::Weak);
    }
    if (missed) {
        ++tally_.misses;
        // The full study falls after the panel: a wrong key at 3500 ms studies at clock + 5.5 s.
        model_->study(fact, clock_ + (ms + child::panelMs) / 1000.0, Study::Full);
        ms += child::panelMs + child_.typeShownAnswerMs();
    }
    count(fact, ms / 1000.0);
    return attempt;
}

Answer Practice::card(FactId fact)
{
    const Answer answer = child_.answer(fact, clock_, *model_);
    model_->attempt(fact, clock_, answer.response == Response::Recalled);
    int ms = answer.ms;
    if (answer.response != Response::Recalled) {
        // The card is turned and its answer read: a full study after a wrong
        // answer; after counting, the child has already worked it out.
        ++tally_.misses;
        model_->study(fact, clock_ + ms / 1000.0, answer.response == Response::Wrong ? Study::Full : Study::Weak);
        ms += child::readCardAnswerMs;
    }
    count(fact, ms / 1000.0);
    return answer;
}

} // namespace pelorin::simulation
