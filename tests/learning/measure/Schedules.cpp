// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schedules.h"

#include "FsrsFlashcards.h"
#include "GameRoundAdapter.h"
#include "Leitner.h"
#include "Practice.h"

#include "learning/FactTry.h"

#include <algorithm>

namespace pelorin::simulation {

namespace {

// Runs one child through the practice days under one schedule and scores the result. playGame lets
// the game's round pick and fly the planes and records each day's plane count and flight interval
// in days; playBaseline replays those counts and intervals under the uniform, Leitner or FSRS
// schedule for the same child seed, so every schedule gets the same load. tested turns the model's
// recall on the two test days and the practice tally into an Outcome.
Outcome tested(const Practice &practice, const PracticeFacts &facts)
{
    Outcome outcome;
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        // Recall is read at the test times with no further attempt or study, so day 50 shows 30
        // days of forgetting without practice.
        outcome.recalledOnDay20 += practice.model().recall(fact, testDays[0] * daySeconds + sittingStart);
        outcome.recalledOnDay50 += practice.model().recall(fact, testDays[1] * daySeconds + sittingStart);
    }
    const Tally &tally = practice.tally();
    outcome.minutes = tally.childSeconds / 60;
    outcome.sumsMet = tally.sumsMet();
    outcome.planes = tally.planes;
    outcome.misses = tally.misses;
    outcome.crashes = tally.crashes;
    outcome.crashesRecalled = tally.crashesRecalled;
    outcome.planesOnKnownAtStart = tally.planesOnKnownAtStart;
    return outcome;
}

} // namespace

std::string_view scheduleName(Schedule schedule)
{
    switch (schedule) {
    case Schedule::Game:
        return "the game's round";
    case Schedule::Uniform:
        return "uniform random draw";
    case Schedule::Leitner:
        return "Leitner, 5 boxes (1/2/4/8/16 days)";
    case Schedule::Fsrs:
        return "FSRS-6 flashcards at retention 0.9";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

Outcome playGame(ModelKind model, const PracticeFacts &facts, std::uint64_t child, GameDays &days)
{
    Practice practice(model, facts, child);
    GameRoundAdapter game(facts);
    // Reset so a reused GameDays holds only this run's days, one entry per practice day.
    days = {};
    for (int day = 0; day < practiceDays; ++day) {
        practice.startSitting(day);
        const auto played = game.playRound(firstDay + day, practice.scheduleRandom(),
                                           [&](FactId fact, int intervalMs) { return practice.fly(fact, intervalMs); });
        days.planes.push_back(played.planes);
        days.flightIntervalMs.push_back(played.flightIntervalMs);
    }
    Outcome outcome = tested(practice, facts);
    const Seconds test = testDays[0] * daySeconds + sittingStart;
    // One share for the whole child, from its speed alone, scales every learned sum's recall.
    const double fluentShare = practice.child().recalledWithinShare(learning::defaultThresholdMs);
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        if (!game.callsLearned(fact, firstDay + testDays[0]))
            continue;
        const double p = practice.model().recall(fact, test);
        ++outcome.calledLearned;
        outcome.learnedRecalled += p >= 0.9 ? 1 : 0;
        // A sum at p 0.95 with a fluent share of 0.9 gives 0.855: recalled but not fluent.
        outcome.learnedFluent += p * fluentShare >= 0.9 ? 1 : 0;
    }
    return outcome;
}

Outcome playBaseline(Schedule schedule, ModelKind model, const PracticeFacts &facts, std::uint64_t child,
                     const GameDays &days)
{
    Practice practice(model, facts, child);
    // Both are built whatever the schedule; only the chosen one is used.
    Leitner leitner(facts.size());
    FsrsFlashcards flashcards(facts.size());
    for (int day = 0; day < practiceDays; ++day) {
        practice.startSitting(day);
        // days must hold practiceDays entries, as playGame leaves them.
        const int planes = days.planes[static_cast<std::size_t>(day)];
        const int intervalMs = days.flightIntervalMs[static_cast<std::size_t>(day)];
        switch (schedule) {
        case Schedule::Uniform:
            for (int i = 0; i < planes; ++i) {
                const auto fact = std::min(static_cast<FactId>(practice.scheduleRandom().next() * facts.size()),
                                           facts.size() - 1);
                practice.fly(fact, intervalMs);
            }
            break;
        case Schedule::Leitner:
            for (const FactId fact : leitner.session(day, planes)) {
                const learning::FactTry attempt = practice.fly(fact, intervalMs);
                // A try counts as right for Leitner unless judgeTry calls it Missed.
                leitner.heard(fact, day, learning::judgeTry(attempt, learning::defaultThresholdMs)
                                             != learning::TryResult::Missed);
            }
            break;
        case Schedule::Fsrs:
            flashcards.playSession(practice, planes);
            break;
        case Schedule::Game:
            // Nothing is practised here, so Game scores the untouched model.
            break;
        }
    }
    return tested(practice, facts);
}

} // namespace pelorin::simulation
