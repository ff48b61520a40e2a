// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the rules for a long time on a seeded random stream of flight ticks,
// missile ticks, keys and menu picks, with more of them injected inside the
// crash and hit pauses, and checks the invariants after every event.
//   game_soak --flight-ticks N --seed S
#include "game/GameRules.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    long long gamesStarted = 0;
    long long housesFallen = 0;
};

// A view that checks, as the rules act on it, that nothing flies while no
// game is being played.
class SoakView : public RecordingView {
public:
    const GameRules *rules = nullptr;
    std::string failure;

    void setVisible(Element element, int index, bool visible) override
    {
        if (element == Element::House && !visible && !rules->state().playing)
            fail("a house fell while no game was being played");
        RecordingView::setVisible(element, index, visible);
        houseHides.clear();
    }
    void setTimerEnabled(Timer timer, bool enabled) override
    {
        if (enabled && !rules->state().playing)
            fail("a timer was started while no game was being played");
        RecordingView::setTimerEnabled(timer, enabled);
    }
    void showHighScores(int mode, std::int32_t newScore) override
    {
        if (rules->state().playing)
            fail("the high scores were shown during a game");
        if (shownSinceStart)
            fail("the high scores were shown twice for one game");
        shownSinceStart = true;
        RecordingView::showHighScores(mode, newScore);
        highScores.clear();
        ++shows;
    }
    void drawSprite(Sprite, int, int) override {}
    void playSound(Sound) override {}
    void pause(int) override {}

    void fail(const char *what)
    {
        if (failure.empty())
            failure = what;
    }

    bool shownSinceStart = false;
    long long shows = 0;
};

class Soak {
public:
    Soak(long long flightTickTarget, std::uint64_t seed)
        : target_(flightTickTarget)
        , events_(seed)
        , numbers_(seed ^ 0x5eed)
    {
        view_.rules = &rules_;
        view_.onProcessEvents = [this] { injectDuringPause(); };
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
    }

    void flightTick()
    {
        ++figures_.flightTicks;
        const auto fallenBefore = countFallen();
        rules_.flightTick();
        figures_.housesFallen += countFallen() > fallenBefore ? 1 : 0;
    }

    int countFallen() const
    {
        int fallen = 0;
        for (int i = 0; i < rules_.state().columnCount; ++i)
            fallen += rules_.state().houseDestroyed[i] ? 1 : 0;
        return fallen;
    }

    void pickMode()
    {
        ++figures_.menuPicks;
        ++figures_.gamesStarted;
        view_.shownSinceStart = false;
        // Each game gets a player of its own: how often a key is pressed,
        // and how often it is the right digit.
        keysPerMille_ = 10 + chance(290);
        rightPercent_ = chance(100);
        rules_.pickMode(1 + chance(5));
    }

    // Mostly the right digits, sometimes a wrong or an odd key.
    void pressKey()
    {
        ++figures_.keys;
        const std::string &answer = rules_.state().expectedAnswer;
        const std::size_t typed = rules_.state().typedDigits.size();
        const int roll = chance(100);
        int code;
        if (roll < rightPercent_ && typed < answer.size() && answer[typed] >= '0' && answer[typed] <= '9')
            code = (chance(2) ? 48 : 96) + (answer[typed] - '0');
        else if (roll < rightPercent_ + (100 - rightPercent_) * 3 / 4)
            code = 48 + chance(10);
        else
            code = chance(256);
        rules_.keyDown(code, 0);
    }

    // Events that arrive while a sequence pauses run inside it; they may
    // pause again, up to a small depth.
    void injectDuringPause()
    {
        if (depth_ >= 3)
            return;
        ++depth_;
        const int count = chance(3);
        for (int i = 0; i < count && failure().empty(); ++i) {
            ++figures_.events;
            const int roll = chance(100);
            if (roll < 5)
                pickMode();
            else if (roll < 15 && view_.timer(Timer::Missile)) {
                ++figures_.missileTicks;
                rules_.missileTick();
            } else if (roll < 20 && view_.timer(Timer::Flight))
                flightTick();
            else
                pressKey();
            check();
        }
        --depth_;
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
        if (!s.playing && (view_.timer(Timer::Flight) || view_.timer(Timer::Missile)))
            view_.fail("a timer runs while no game is being played");
        // Playing ends only in endGame; together with the check in
        // showHighScores this makes one high-score window per game over.
        if (!s.playing && figures_.gamesStarted > 0 && !view_.shownSinceStart)
            view_.fail("a game ended without showing the high scores");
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
    GameRules rules_{view_, numbers_};
    Figures figures_;
    int depth_ = 0;
    int keysPerMille_ = 100;
    int rightPercent_ = 50;
};

} // namespace

int main(int argc, char **argv)
{
    long long flightTicks = 1000000;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--flight-ticks") == 0)
            flightTicks = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }

    const auto start = std::chrono::steady_clock::now();
    Soak soak(flightTicks, seed);
    const int result = soak.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Figures &f = soak.figures();
    std::printf("soak seed %llu: %lld events, %lld flight ticks, %lld missile ticks, %lld keys, "
                "%lld menu picks, %lld games started, %lld game overs, %lld houses fallen, %.2f s: %s\n",
                static_cast<unsigned long long>(seed), f.events, f.flightTicks, f.missileTicks, f.keys, f.menuPicks,
                f.gamesStarted, soak.gameOvers(), f.housesFallen, seconds, result == 0 ? "all invariants held" : "FAILED");
    return result;
}
