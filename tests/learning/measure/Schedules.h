// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerModel.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace pelorin::simulation {

// One round a day on days 0 to 19, then tests on days 20 and 50 with no
// practice between, at the sitting's time of day.
inline constexpr int practiceDays = 20;
inline constexpr int testDays[] = {20, 50};

enum class Schedule { Game, Uniform, Leitner, Fsrs };
inline constexpr Schedule allSchedules[] = {Schedule::Game, Schedule::Uniform, Schedule::Leitner, Schedule::Fsrs};
std::string_view scheduleName(Schedule schedule);

// What one child ended with under one schedule.
struct Outcome {
    double recalledOnDay20 = 0; // expected sums recalled: the sum of p(recall)
    double recalledOnDay50 = 0;
    double minutes = 0;
    int sumsMet = 0;
    int planes = 0;
    int misses = 0;
    int crashes = 0;
    int crashesRecalled = 0;
    int planesOnKnownAtStart = 0;
    // The game's round only: the sums it calls learned after the last round,
    // those the child recalls with p >= 0.9 on day 20, and those recalled
    // with p >= 0.9 within the fluent time.
    int calledLearned = 0;
    int learnedRecalled = 0;
    int learnedFluent = 0;
};

// The game's round, day by day, as the baselines copy it: the planes it flew
// and its flight interval.
struct GameDays {
    std::vector<int> planes;
    std::vector<int> flightIntervalMs;
};

Outcome playGame(ModelKind model, const PracticeFacts &facts, std::uint64_t child, GameDays &days);
// Uniform and Leitner fly planes at the game's flight interval of the day;
// FSRS shows flashcards; each the game's count of the day.
Outcome playBaseline(Schedule schedule, ModelKind model, const PracticeFacts &facts, std::uint64_t child,
                     const GameDays &days);

} // namespace pelorin::simulation
