// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the rules for a long time on a seeded random stream of flight ticks,
// missile ticks, keys and menu picks, with more of them arriving while the
// crash and hit sequences wait, and checks the invariants after every event
// and every step of a sequence.
//   game_soak --flight-ticks N --seed S [--trace]
// --trace also prints a fingerprint of every call the rules made (ViewTrace.h).
#include "game/GameRules.h"
#include "ScriptedRandom.h"
#include "SoakView.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

using namespace pelorin;
using namespace pelorin::fakes;

namespace {

struct Figures {
    long long events = 0;
    long long flightTicks = 0;
    long long missileTicks = 0;
    long long keys = 0;
    long long menuPicks = 0;
};

// Something a child does, or a timer does, while a sequence waits.
struct Arrival {
    enum class Kind { Key, MenuPick, FlightTick, MissileTick };
    Kind kind;
    int value = 0; // the key's code, or the mode picked
};

class Soak {
public:
    Soak(long long flightTickTarget, std::uint64_t seed)
        : target_(flightTickTarget)
        , events_(seed)
        , numbers_(seed ^ 0x5eed)
    {
        view_.rules = &rules_;
        rules_.setPracticeListener(&listener_);
        rules_.setGameListener(&view_);
        rules_.setStartupValues();
    }

    int run()
    {
        while (figures_.flightTicks < target_) {
            step();
            if (!check())
                return 1;
        }
        return 0;
    }

    const Figures &figures() const { return figures_; }
    long long gameOvers() const { return view_.shows; }
    long long gamesStarted() const { return view_.started; }
    long long planesCrashed() const { return listener_.crashes; }
    const ViewTrace &trace() const { return view_.trace; }

private:
    int chance(int outOf) { return static_cast<int>(events_.nextBits() % static_cast<std::uint64_t>(outOf)); }

    void step()
    {
        ++figures_.events;
        const int roll = chance(1000);
        const bool flying = view_.timer(Timer::Flight);
        const bool missile = view_.timer(Timer::Missile);
        if (!rules_.state().playing && !missile) {
            // Between games: a few stray keys, then a mode.
            if (roll < 700)
                pressKey();
            else
                pickMode();
        } else if (chance(3000) == 0) {
            pickMode();
        } else if (missile && roll < 450) {
            ++figures_.missileTicks;
            rules_.missileTick();
        } else if (!flying || roll >= 1000 - keysPerMille_) {
            pressKey();
        } else {
            flightTick();
        }
        letWaitsEnd();
    }

    void flightTick()
    {
        ++figures_.flightTicks;
        rules_.flightTick();
    }

    // While a sequence waits, what arrives is held by the rules; then the
    // wait ends and the next step runs, which may wait again.
    void letWaitsEnd()
    {
        while (view_.waiting && failure().empty()) {
            arrivalsDuringWait();
            deliverArrivals();
            view_.waiting = false;
            rules_.sequenceStep();
            check();
        }
    }

    void pickMode()
    {
        choosePlayer();
        startGame(1 + chance(5));
    }
    // Each game gets a player of its own: how often a key is pressed, and how
    // often it is the right digit.
    void choosePlayer()
    {
        keysPerMille_ = 10 + chance(290);
        rightPercent_ = chance(100);
    }
    void startGame(int mode)
    {
        ++figures_.menuPicks;
        rules_.pickMode(mode);
    }

    void pressKey()
    {
        ++figures_.keys;
        rules_.keyDown(chooseKey(rules_.state().expectedAnswer, rules_.state().typedDigits.size()), 0);
    }
    // Mostly the right digit after `typed` digits, sometimes a wrong or an odd key.
    int chooseKey(const std::string &answer, std::size_t typed)
    {
        const int roll = chance(100);
        if (roll < rightPercent_ && typed < answer.size() && answer[typed] >= '0' && answer[typed] <= '9')
            return (chance(2) ? 48 : 96) + (answer[typed] - '0');
        if (roll < rightPercent_ + (100 - rightPercent_) * 3 / 4)
            return 48 + chance(10);
        return chance(256);
    }

    // Up to two things arrive while a sequence waits, chosen from what the
    // screen showed when the wait began: a child types on without seeing the
    // effect of the keys in between. A timer left running ticks in the wait.
    void arrivalsDuringWait()
    {
        const GameState &s = rules_.state();
        const bool missile = view_.timer(Timer::Missile);
        const bool flying = view_.timer(Timer::Flight);
        std::size_t typed = s.typedDigits.size();
        const int count = chance(3);
        for (int i = 0; i < count; ++i) {
            ++figures_.events;
            const int roll = chance(100);
            if (roll < 5) {
                choosePlayer();
                arrivals_.push_back({Arrival::Kind::MenuPick, 1 + chance(5)});
            } else if (roll < 15 && missile) {
                arrivals_.push_back({Arrival::Kind::MissileTick});
            } else if (roll < 20 && flying) {
                arrivals_.push_back({Arrival::Kind::FlightTick});
            } else {
                arrivals_.push_back({Arrival::Kind::Key, chooseKey(s.expectedAnswer, typed++)});
            }
        }
    }

    // What arrives goes to the rules, which hold it while the sequence waits.
    void deliverArrivals()
    {
        while (!arrivals_.empty() && failure().empty()) {
            const Arrival arrival = arrivals_.front();
            arrivals_.pop_front();
            switch (arrival.kind) {
            case Arrival::Kind::Key:
                ++figures_.keys;
                rules_.keyDown(arrival.value, 0);
                break;
            case Arrival::Kind::MenuPick:
                startGame(arrival.value);
                break;
            case Arrival::Kind::FlightTick:
                flightTick();
                break;
            case Arrival::Kind::MissileTick:
                ++figures_.missileTicks;
                rules_.missileTick();
                break;
            }
            check();
        }
    }

    const std::string &failure() const { return view_.failure; }

    bool check()
    {
        const GameState &s = rules_.state();
        if (s.nextTargetSlot < 0 || s.nextTargetSlot >= s.columnCount)
            view_.fail("the next target slot is out of range");
        if (s.lastLifeIndex < -1 || s.lastLifeIndex > 4)
            view_.fail("the last life index is out of range");
        for (int i = s.columnCount; i < GameState::columnSlots; ++i) {
            if (s.houseDestroyed[i])
                view_.fail("a column beyond the twelve was marked destroyed");
        }
        if (!s.playing && (view_.timer(Timer::Flight) || view_.timer(Timer::Missile) || view_.waiting))
            view_.fail("a timer runs while no game is being played");
        // Playing ends only in endGame; together with the check in
        // showHighScores this makes one high-score window per game over.
        if (!s.playing && view_.started > 0 && !view_.shownSinceStart)
            view_.fail("a game ended without showing the high scores");
        if (view_.playing != s.playing)
            view_.fail("the window's idea of a game being played is not the rules'");
        if (!failure().empty()) {
            std::fprintf(stderr, "invariant broken after %lld events: %s\n", figures_.events, failure().c_str());
            return false;
        }
        return true;
    }

    long long target_;
    SeededRandom events_;
    SeededRandom numbers_;
    SoakView view_;
    TracingListener listener_{view_.trace};
    GameRules rules_{view_, numbers_};
    Figures figures_;
    std::deque<Arrival> arrivals_;
    int keysPerMille_ = 100;
    int rightPercent_ = 50;
};

} // namespace

int main(int argc, char **argv)
{
    long long flightTicks = 1000000;
    std::uint64_t seed = 1;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--flight-ticks") == 0)
            flightTicks = std::atoll(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[++i], nullptr, 10);
    }

    const auto start = std::chrono::steady_clock::now();
    Soak soak(flightTicks, seed);
    const int result = soak.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Figures &f = soak.figures();
    std::printf("soak seed %llu: %lld events, %lld flight ticks, %lld missile ticks, %lld keys, "
                "%lld menu picks, %lld games started, %lld game overs, %lld planes crashed, %.2f s: %s\n",
                static_cast<unsigned long long>(seed), f.events, f.flightTicks, f.missileTicks, f.keys, f.menuPicks,
                soak.gamesStarted(), soak.gameOvers(), soak.planesCrashed(), seconds, result == 0 ? "all invariants held" : "FAILED");
    if (trace) {
        const ViewTrace &t = soak.trace();
        std::printf("trace seed %llu: game %016llx (%lld calls), every call %016llx (%lld calls)\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(t.gameHash()),
                    t.gameCalls(), static_cast<unsigned long long>(t.everyCallHash()), t.everyCall());
    }
    return result;
}
