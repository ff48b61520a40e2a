// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Simulated six-year-olds play one practice round a day for 20 days; the same
// children (the same draws) then practise as long on a uniform random draw,
// Leitner boxes and FSRS-6 flashcards. Each learner model from the memory
// literature says how many sums each child recalls on days 20 and 50. It
// prints figures (Markdown tables, for docs/LEARNING.md) and asserts nothing.
// Usage: learner-simulation [--model actr|half-life|fading] [--seeds N] [N]
#include "LearnerModel.h"
#include "Schedules.h"
#include "SimulatedChild.h"
#include "Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

using namespace pelorin::simulation;

namespace {

// Row 0 of bySchedule is the game's round, and the other rows follow allSchedules. Each row holds
// one Outcome per child, in child order.
struct Results {
    ModelKind model;
    std::vector<std::vector<Outcome>> bySchedule; // [schedule][child]
};

// Each child's seed is its number, from 1 up. The same draws therefore feed the game and every
// baseline. playGame must run first because it fills `days`, which each baseline then reads, so
// that it shows as many sums a day as the game did for that child.
Results run(ModelKind model, int children)
{
    const PracticeFacts &facts = PracticeFacts::game();
    Results results{model, std::vector<std::vector<Outcome>>(std::size(allSchedules))};
    for (int child = 1; child <= children; ++child) {
        const auto seed = static_cast<std::uint64_t>(child);
        GameDays days;
        results.bySchedule[0].push_back(playGame(model, facts, seed, days));
        for (std::size_t s = 1; s < std::size(allSchedules); ++s)
            results.bySchedule[s].push_back(playBaseline(allSchedules[s], model, facts, seed, days));
    }
    return results;
}

// Pulls one field out of every outcome through a pointer to member and turns it into a double, so
// that int and double fields can both go to estimate.
template<typename Field>
std::vector<double> column(const std::vector<Outcome> &outcomes, Field field)
{
    std::vector<double> values;
    for (const Outcome &o : outcomes)
        values.push_back(static_cast<double>(o.*field));
    return values;
}

// Plain mode prints "mean ± halfWidth". Signed mode prints the mean and the interval's ends, each
// with an explicit sign, so that a negative difference is easy to see.
std::string interval(const Estimate &e, bool sign = false)
{
    char text[64];
    std::snprintf(text, sizeof text, sign ? "%+.1f [%+.1f, %+.1f]" : "%.1f ± %.1f", e.mean,
                  sign ? e.low() : e.halfWidth, e.high());
    return text;
}

// Sums an int field over all children. The per-child figures below divide this total by the number
// of children.
double total(const std::vector<Outcome> &outcomes, int Outcome::*field)
{
    double sum = 0;
    for (const Outcome &o : outcomes)
        sum += o.*field;
    return sum;
}

// The sources array is indexed by the enum's integer value, so its order must follow ModelKind's
// declaration: Actr, HalfLife, Fading.
void print(const Results &results)
{
    const auto &game = results.bySchedule[0];
    const double n = static_cast<double>(game.size());
    static constexpr const char *sources[] = {"ACT-R with the spacing effect (Pavlik & Anderson 2005)",
                                              "half-life regression (Settles & Meeder 2016)",
                                              "fading: exponential forgetting, the hold-out"};
    std::printf("\n## %s\n\n", sources[static_cast<int>(results.model)]);
    std::printf("| schedule of the same length | day 20 | day 50 | minutes | sums met | planes |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (std::size_t s = 0; s < std::size(allSchedules); ++s) {
        const auto &o = results.bySchedule[s];
        std::printf("| %s | %s | %s | %.1f | %.1f | %.1f |\n", std::string(scheduleName(allSchedules[s])).c_str(),
                    interval(estimate(column(o, &Outcome::recalledOnDay20))).c_str(),
                    interval(estimate(column(o, &Outcome::recalledOnDay50))).c_str(),
                    estimate(column(o, &Outcome::minutes)).mean, estimate(column(o, &Outcome::sumsMet)).mean,
                    estimate(column(o, &Outcome::planes)).mean);
    }
    std::printf("\n| the game's round minus | day 20 | day 50 | minutes |\n|---|---|---|---|\n");
    // Starts at 1 to skip comparing the game with itself. Each difference is paired by child (game
    // minus baseline), which the shared seeds make meaningful.
    for (std::size_t s = 1; s < std::size(allSchedules); ++s) {
        const auto &o = results.bySchedule[s];
        std::printf("| %s | %s | %s | %s |\n", std::string(scheduleName(allSchedules[s])).c_str(),
                    interval(pairedDifference(column(game, &Outcome::recalledOnDay20),
                                              column(o, &Outcome::recalledOnDay20)),
                             true)
                        .c_str(),
                    interval(pairedDifference(column(game, &Outcome::recalledOnDay50),
                                              column(o, &Outcome::recalledOnDay50)),
                             true)
                        .c_str(),
                    interval(pairedDifference(column(game, &Outcome::minutes), column(o, &Outcome::minutes)), true)
                        .c_str());
    }
    // Both shares guard a zero denominator and print 0 % when no planes flew or no sums were
    // called learned.
    const double planes = total(game, &Outcome::planes);
    const double learned = total(game, &Outcome::calledLearned);
    std::printf("\nThe game's round, per child: %.1f misses, %.1f crashes (%.1f of them on sums recalled too "
                "slowly); %.0f %% of its planes on sums known on day 0.\n",
                total(game, &Outcome::misses) / n, total(game, &Outcome::crashes) / n,
                total(game, &Outcome::crashesRecalled) / n,
                planes > 0 ? 100 * total(game, &Outcome::planesOnKnownAtStart) / planes : 0.0);
    std::printf("Its \"learned\": %.1f sums per child after the last round; of them %.0f %% recalled with "
                "p >= 0.9 on day 20, %.0f %% with p >= 0.9 within the fluent time (6 s).\n",
                learned / n, learned > 0 ? 100 * total(game, &Outcome::learnedRecalled) / learned : 0.0,
                learned > 0 ? 100 * total(game, &Outcome::learnedFluent) / learned : 0.0);
}

// Every model side by side: day 20 / day 50 and minutes, per schedule.
void printSummary(const std::vector<Results> &all)
{
    // One column per model that was run, then one minutes column. The separator loop runs
    // all.size() + 1 times to cover the model columns plus minutes, after the schedule column's
    // own "---|".
    std::printf("\n## Summary: expected sums recalled on day 20 / day 50, and minutes of practice\n\n");
    std::printf("| schedule of the same length |");
    for (const Results &r : all)
        std::printf(" %s |", std::string(modelName(r.model)).c_str());
    std::printf(" minutes |\n|---|");
    for (std::size_t i = 0; i <= all.size(); ++i)
        std::printf("---|");
    std::printf("\n");
    for (std::size_t s = 0; s < std::size(allSchedules); ++s) {
        std::printf("| %s |", std::string(scheduleName(allSchedules[s])).c_str());
        // Minutes are pooled over every model's children, giving one mean per schedule.
        std::vector<double> minutes;
        for (const Results &r : all) {
            const auto &o = r.bySchedule[s];
            std::printf(" %.1f / %.1f |", estimate(column(o, &Outcome::recalledOnDay20)).mean,
                        estimate(column(o, &Outcome::recalledOnDay50)).mean);
            const auto m = column(o, &Outcome::minutes);
            minutes.insert(minutes.end(), m.begin(), m.end());
        }
        std::printf(" %.1f |\n", estimate(minutes).mean);
    }
}

// Accepts two spellings each for ACT-R and half-life. An empty result tells main that the name is
// unknown.
std::vector<ModelKind> pickModels(const std::string &name)
{
    if (name == "actr" || name == "act-r")
        return {ModelKind::Actr};
    if (name == "half-life" || name == "hlr")
        return {ModelKind::HalfLife};
    if (name == "fading")
        return {ModelKind::Fading};
    return {};
}

} // namespace

// Defaults to 200 children and all three models. A count that atoi cannot read gives 0, and the
// max raises it to 1. A bare number and --seeds set the same count. A flag without its value, or
// any other dash argument, prints usage and exits with 2.
int main(int argc, char **argv)
{
    int children = 200;
    std::vector<ModelKind> models(std::begin(allModels), std::end(allModels));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--model" && i + 1 < argc) {
            models = pickModels(argv[++i]);
            if (models.empty()) {
                std::fprintf(stderr, "unknown model %s (actr, half-life, fading)\n", argv[i]);
                return 2;
            }
        } else if (arg == "--seeds" && i + 1 < argc) {
            children = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            children = std::max(1, std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr, "usage: learner-simulation [--model actr|half-life|fading] [--seeds N] [N]\n");
            return 2;
        }
    }
    std::printf("%d simulated children per learner model; one round a day at 17:00 on days 0-19, tested on\n"
                "days 20 and 50: the expected sums recalled (of 162), mean ± 95 %% interval. Every baseline\n"
                "flies (or shows) as many sums a day as the game's round did for the same child.\n",
                children);
    // The models run side by side, one thread each; the machine has two cores.
    std::vector<std::future<Results>> running;
    // Each model runs on its own thread. get() blocks, so tables print in the order the models
    // were chosen, not in the order they finish.
    for (const ModelKind model : models)
        running.push_back(std::async(std::launch::async, run, model, children));
    std::vector<Results> all;
    for (auto &r : running) {
        all.push_back(r.get());
        print(all.back());
    }
    // The summary comes last because it needs every model's results.
    printSummary(all);
    return 0;
}
