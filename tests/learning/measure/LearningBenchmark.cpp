// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the practice round costs with a record of 1,000,000 planes: building
// the player's summaries once, starting a round (its plan and first sum),
// and each plane after that (the outcome heard, the next sum chosen).
#include "learning/PracticeRound.h"

#include "ScriptedRandom.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace pelorin;
using namespace pelorin::learning;

namespace {

constexpr int recordPlanes = 1'000'000;
constexpr Day recordDays = 730;

// Two years of planes over the four sets, most answered right, some slow,
// some missed, in the order they flew.
std::vector<std::pair<FactId, FactTry>> recordedPlanes()
{
    fakes::SeededRandom random(42);
    const int sums = PracticeFacts::game().size();
    std::vector<std::pair<FactId, FactTry>> planes;
    planes.reserve(recordPlanes);
    for (int i = 0; i < recordPlanes; ++i) {
        FactTry attempt;
        attempt.day = static_cast<Day>(std::int64_t(i) * recordDays / recordPlanes);
        attempt.launchedAtMs = std::int64_t(attempt.day) * 86'400'000 + i % 86'400 * 1000;
        const double outcome = random.next();
        if (outcome < 0.1)
            attempt.crashed = true;
        else if (outcome < 0.2)
            attempt.wrongKeys = 1;
        else
            attempt.answerMs = 1000 + static_cast<int>(random.next() * 9000);
        const auto fact = std::min(static_cast<FactId>(random.next() * sums), sums - 1);
        planes.emplace_back(fact, attempt);
    }
    return planes;
}

const std::vector<std::pair<FactId, FactTry>> &history()
{
    static const auto planes = recordedPlanes();
    return planes;
}

std::unique_ptr<FactRecord> recordOfAMillionPlanes()
{
    auto record = std::make_unique<FactRecord>(PracticeFacts::game());
    for (const auto &[fact, attempt] : history())
        record->addTry(fact, attempt);
    return record;
}

void BuildSummariesFromAMillionPlanes(benchmark::State &state)
{
    history();
    for (auto _ : state)
        benchmark::DoNotOptimize(recordOfAMillionPlanes());
    state.SetItemsProcessed(state.iterations() * recordPlanes);
}
BENCHMARK(BuildSummariesFromAMillionPlanes)->Unit(benchmark::kMillisecond);

// The first sum of a round: the plan is made from the summaries.
void FirstSumOfARound(benchmark::State &state)
{
    const auto record = recordOfAMillionPlanes();
    fakes::SeededRandom random(1);
    for (auto _ : state) {
        PracticeRound round(*record, PracticeSets::all(), recordDays, random);
        benchmark::DoNotOptimize(round.nextFact());
    }
}
BENCHMARK(FirstSumOfARound)->Unit(benchmark::kMicrosecond);

// Each later plane: the last one's outcome (a miss every fourth plane, so
// returns are owed) and the next sum.
void NextSumInARound(benchmark::State &state)
{
    auto record = recordOfAMillionPlanes();
    fakes::SeededRandom random(2);
    auto round = std::make_unique<PracticeRound>(*record, PracticeSets::all(), recordDays, random);
    round->nextFact();
    int plane = 0;
    FactTry right;
    right.day = recordDays;
    right.answerMs = 3000;
    FactTry missed = right;
    missed.wrongKeys = 1;
    for (auto _ : state) {
        round->planeFinished(++plane % 4 == 0 ? missed : right);
        auto next = round->nextFact();
        if (!next) {
            state.PauseTiming();
            round = std::make_unique<PracticeRound>(*record, PracticeSets::all(), recordDays, random);
            next = round->nextFact();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(next);
    }
}
BENCHMARK(NextSumInARound)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
