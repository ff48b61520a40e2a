// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A simulated child plays three practice rounds a day for 20 days, once with
// the rounds the learning core plans and once with sums picked uniformly at
// random (as many planes in each round as the planned one flew), and the sums
// it knows at the end are counted. Either round ends early as a game ends.
// Two models of the child's memory are run, since which one is nearer a child
// decides the outcome. It prints figures and asserts nothing.
// Usage: learner-simulation [--endless] [seeds] [days]
#include "learning/Pace.h"
#include "learning/PracticeRound.h"

#include "ScriptedRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace pelorin;
using namespace pelorin::learning;

namespace {

constexpr double daySeconds = 86'400;
constexpr double roundStarts[] = {8 * 3600, 13 * 3600, 18 * 3600}; // seconds into the day
constexpr double planeSeconds = 10;

// Sums with small numbers that the child knows on the first day.
bool knownFromTheStart(const Fact &sum)
{
    return (sum.set == 2 && std::stoi(sum.answer) <= 5) || (sum.set == 3 && std::stoi(sum.question) <= 5);
}

// The chance that the child recalls a sum, and what meeting it does.
class Memory {
public:
    virtual ~Memory() = default;
    virtual double recall(FactId fact, double seconds) const = 0;
    // The sum was met: recalled, or worked out or shown after a miss.
    virtual void met(FactId fact, double seconds, bool recalled) = 0;
    // The time between two sittings (for models that count it apart).
    virtual void pause(double) {}
};

// Recall fades as exp(-elapsed / stability). A sum recalled after a longer
// gap (a lower chance) gains more stability than one recalled while fresh;
// one not recalled is seen whole and holds for about a day.
class FadingMemory : public Memory {
public:
    explicit FadingMemory(const PracticeFacts &facts) : sums_(static_cast<std::size_t>(facts.size()))
    {
        for (FactId fact = 0; fact < facts.size(); ++fact) {
            if (knownFromTheStart(facts[fact]))
                sums_[static_cast<std::size_t>(fact)] = {30 * daySeconds, 0};
        }
    }
    double recall(FactId fact, double seconds) const override
    {
        const Sum &sum = sums_[static_cast<std::size_t>(fact)];
        return sum.stability > 0 ? std::exp(-(seconds - sum.last) / sum.stability) : 0;
    }
    void met(FactId fact, double seconds, bool recalled) override
    {
        Sum &sum = sums_[static_cast<std::size_t>(fact)];
        const double chance = recall(fact, seconds);
        if (recalled)
            sum.stability = sum.stability * (1 + 4 * (1 - chance)) + 0.2 * daySeconds;
        else
            sum.stability = std::max(sum.stability * 0.7, daySeconds);
        sum.last = seconds;
    }

private:
    struct Sum {
        double stability = 0; // 0 for a sum never met
        double last = 0;
    };
    std::vector<Sum> sums_;
};

// Every meeting leaves a trace that decays as a power of its age; a trace
// laid while the sum is still strong decays faster, so massed meetings help
// for minutes and spaced ones for days. Time between sittings counts at a
// fraction of its length. (The spacing model of Pavlik and Anderson, with
// parameters of the size they report.)
class TraceMemory : public Memory {
public:
    explicit TraceMemory(const PracticeFacts &facts) : traces_(static_cast<std::size_t>(facts.size()))
    {
        for (FactId fact = 0; fact < facts.size(); ++fact) {
            if (!knownFromTheStart(facts[fact]))
                continue;
            // Met ten times over the weeks before, a sitting apart.
            for (int i = 0; i < 10; ++i)
                traces_[static_cast<std::size_t>(fact)].push_back({-(10 - i) * 3 * sittingGap, 0.2});
        }
    }
    double recall(FactId fact, double) const override
    {
        const double strength = activation(fact, clock_);
        return 1 / (1 + std::exp((threshold - strength) / noise));
    }
    void met(FactId fact, double, bool) override
    {
        const double strength = activation(fact, clock_);
        traces_[static_cast<std::size_t>(fact)].push_back({clock_, decayScale * std::exp(strength) + decayFloor});
        clock_ += planeSeconds;
    }
    void pause(double seconds) override { clock_ += seconds * betweenSittings; }

private:
    static constexpr double decayFloor = 0.177;
    static constexpr double decayScale = 0.217;
    static constexpr double threshold = -0.704;
    static constexpr double noise = 0.255;
    static constexpr double betweenSittings = 0.025;
    static constexpr double sittingGap = 5 * 3600 * betweenSittings;

    struct Trace {
        double at;
        double decay;
    };
    double activation(FactId fact, double now) const
    {
        double sum = 0;
        for (const Trace &trace : traces_[static_cast<std::size_t>(fact)])
            sum += std::pow(std::max(now - trace.at, 1.0), -trace.decay);
        return sum > 0 ? std::log(sum) : -10;
    }
    std::vector<std::vector<Trace>> traces_;
    double clock_ = 0;
};

// The child at the keys: a sum recalled is typed in 1.5 to 4 s; one not
// recalled is counted out in 7 to 12 s, half the time with a wrong key.
class Child {
public:
    Child(std::unique_ptr<Memory> memory, std::uint64_t seed) : memory_(std::move(memory)), random_(seed) {}

    FactTry answer(FactId fact, double seconds, int timeGivenMs)
    {
        FactTry attempt;
        attempt.day = static_cast<Day>(std::floor(seconds / daySeconds));
        attempt.launchedAtMs = static_cast<std::int64_t>(seconds * 1000);
        const bool recalled = random_.next() < memory_->recall(fact, seconds);
        int ms = 0;
        if (recalled) {
            ms = 1500 + static_cast<int>(random_.next() * 2500);
        } else {
            attempt.wrongKeys = random_.next() < 0.5 ? 1 : 0;
            ms = 7000 + static_cast<int>(random_.next() * 5000);
        }
        memory_->met(fact, seconds, recalled);
        if (ms > timeGivenMs)
            attempt.crashed = true;
        else
            attempt.answerMs = ms;
        return attempt;
    }
    const Memory &memory() const { return *memory_; }
    void pause(double seconds) { memory_->pause(seconds); }

private:
    std::unique_ptr<Memory> memory_;
    fakes::SeededRandom random_;
};

// A round ends as a game ends: on the wrong key that finds no life ball left,
// or when the crashes have taken every house. Off (--endless), every round
// flies all its planes whatever the child does.
class GameOver {
public:
    static constexpr int lifeBalls = 5;
    static constexpr int houses = 12;
    static inline bool endless = false;

    // Hears a plane; true when the game is over.
    bool ends(const FactTry &attempt)
    {
        wrongKeys_ += attempt.wrongKeys;
        crashes_ += attempt.crashed ? 1 : 0;
        return !endless && (wrongKeys_ >= lifeBalls || crashes_ >= houses);
    }

private:
    int wrongKeys_ = 0;
    int crashes_ = 0;
};

struct Outcome {
    int knownSums = 0;   // recalled with a chance of 90 % or more the next morning
    double recalled = 0; // the sums recalled the next morning, on average
    int learnedSums = 0; // learned by the record's own rule
    int learnedKnown = 0; // of those, the ones the child recalls with a chance of 90 % or more
    double learnedHeld = 0; // of those, the ones the child recalls, on average
    int askedSums = 0;
    int planes = 0;
};

using PlanesPerRound = std::vector<int>;
enum class Picks { Planned, Random };

std::unique_ptr<Memory> memoryOf(char model)
{
    if (model == 'f')
        return std::make_unique<FadingMemory>(PracticeFacts::game());
    return std::make_unique<TraceMemory>(PracticeFacts::game());
}

// Plays the days; planned rounds write how many planes each flew into
// `flown`, random ones fly as many.
Outcome play(char model, Picks picks, std::uint64_t seed, int days, PlanesPerRound &flown)
{
    const PracticeFacts &facts = PracticeFacts::game();
    Child child(memoryOf(model), seed);
    FactRecord record(facts);
    fakes::SeededRandom random(seed * 7919 + 1);
    Outcome outcome;
    std::size_t roundIndex = 0;
    double lastEnd = 0;
    for (Day day = 0; day < days; ++day) {
        for (const double start : roundStarts) {
            double now = day * daySeconds + start;
            child.pause(now - lastEnd);
            const int timeGiven = Pace::timeToAnswerMs(Pace::flightIntervalMs(record.recentMedianAnswerMs()));
            int planes = 0;
            GameOver game;
            if (picks == Picks::Planned) {
                PracticeRound round(record, PracticeSets::all(), day, random);
                while (const auto fact = round.nextFact()) {
                    const FactTry attempt = child.answer(*fact, now, timeGiven);
                    round.planeFinished(attempt);
                    now += planeSeconds;
                    ++planes;
                    if (game.ends(attempt))
                        break;
                }
                flown.push_back(planes);
            } else {
                while (planes < flown[roundIndex]) {
                    const auto fact = std::min(static_cast<FactId>(random.next() * facts.size()), facts.size() - 1);
                    const FactTry attempt = child.answer(fact, now, timeGiven);
                    record.addTry(fact, attempt);
                    now += planeSeconds;
                    ++planes;
                    if (game.ends(attempt))
                        break;
                }
            }
            ++roundIndex;
            outcome.planes += planes;
            lastEnd = now;
        }
    }
    const double morning = days * daySeconds + roundStarts[0];
    child.pause(morning - lastEnd);
    for (FactId fact = 0; fact < facts.size(); ++fact) {
        const double chance = child.memory().recall(fact, morning);
        outcome.knownSums += chance >= 0.9 ? 1 : 0;
        outcome.recalled += chance;
        outcome.learnedSums += record.summary(fact).learned() ? 1 : 0;
        outcome.learnedKnown += record.summary(fact).learned() && chance >= 0.9 ? 1 : 0;
        outcome.learnedHeld += record.summary(fact).learned() ? chance : 0;
        outcome.askedSums += record.summary(fact).asked() ? 1 : 0;
    }
    return outcome;
}

void compare(char model, const char *title, int seeds, int days)
{
    std::printf("\n== %s\n", title);
    std::printf("%5s | %-46s | %-46s\n", "", "planned rounds", "random sums");
    const auto header = [] {
        std::printf(" %5s %6s %7s %5s %5s %5s %6s |", "known", "recall", "learned", "held", "sure", "asked", "planes");
    };
    std::printf("%5s |", "seed");
    header();
    header();
    std::printf("\n");
    const auto row = [](const Outcome &o, double seeds) {
        std::printf(" %5.1f %6.1f %7.1f %5.1f %5.1f %5.1f %6.0f |", o.knownSums / seeds, o.recalled / seeds,
                    o.learnedSums / seeds, o.learnedHeld / seeds, o.learnedKnown / seeds, o.askedSums / seeds,
                    o.planes / seeds);
    };
    Outcome planned, random;
    const auto add = [](Outcome &total, const Outcome &one) {
        total.knownSums += one.knownSums;
        total.recalled += one.recalled;
        total.learnedSums += one.learnedSums;
        total.learnedKnown += one.learnedKnown;
        total.learnedHeld += one.learnedHeld;
        total.askedSums += one.askedSums;
        total.planes += one.planes;
    };
    for (int seed = 1; seed <= seeds; ++seed) {
        PlanesPerRound flown;
        const Outcome p = play(model, Picks::Planned, static_cast<std::uint64_t>(seed), days, flown);
        const Outcome r = play(model, Picks::Random, static_cast<std::uint64_t>(seed), days, flown);
        std::printf("%5d |", seed);
        row(p, 1);
        row(r, 1);
        std::printf("\n");
        add(planned, p);
        add(random, r);
    }
    std::printf("%5s |", "mean");
    row(planned, seeds);
    row(random, seeds);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--endless") {
        GameOver::endless = true;
        --argc;
        ++argv;
    }
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int days = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const PracticeFacts &facts = PracticeFacts::game();
    const auto knownAtStart = std::ranges::count_if(facts.all(), knownFromTheStart);
    std::printf("A simulated child plays 3 rounds a day for %d days over the %d sums of the four sets;\n"
                "it knows the %d sums with small numbers from the start.\n"
                "known: recalled with a chance of 90 %% or more the next morning; recall: the sums\n"
                "recalled that morning on average; learned: by the record's rule (fluent in 2 of\n"
                "the last 3); held: the learned sums recalled that morning on average; sure: learned\n"
                "and known; asked: met at least once.\n%s\n",
                days, facts.size(), static_cast<int>(knownAtStart),
                GameOver::endless ? "Every round flies all its planes (--endless)."
                                  : "A round ends as a game ends: 5 wrong keys, or 12 crashes.");
    compare('t', "Memory of traces (massed meetings help for minutes, spaced ones for days)", seeds, days);
    compare('f', "Fading memory (one meeting holds about a day; only spaced recalls add)", seeds, days);
    return 0;
}
