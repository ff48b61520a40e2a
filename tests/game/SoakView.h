// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameRules.h"
#include "RecordingView.h"
#include "ViewTrace.h"

#include <string>

namespace pelorin::fakes {

// The calls a trace tells apart. A call keeps its number, so that traces
// compare with those taken before; 12 and 13 were the old blocking pause and
// event pump of the sequences.
enum Call {
    // Each name's number is what the trace hashes, and ViewTrace keeps only its low byte, so a
    // number must stay under 256 for calls to hash apart; SetVisible starts at 1 and
    // ShowHighScores lands on 11.
    SetVisible = 1, Move, SetCaption, SetModeChecked, SetTimerEnabled, SetTimerInterval, FocusTopBar,
    ClearPlayfield, DrawSprite, PlaySound, ShowHighScores,
    // GameStarted is pinned to 14 to step over the two retired numbers, and the names after it
    // count on from there, so WindowHearsGameEnded is 23.
    GameStarted = 14, GameAbandoned, PlaneLaunched, RightAnswer, WrongKey, PlaneCrashed, GameOver,
    WaitForSequenceStep, WindowHearsGameStarted, WindowHearsGameEnded,
};

// A template through auto: casts any enum, or a plain number, to the int a trace takes.
inline int number(auto value) { return static_cast<int>(value); }

// A view, and the window's ear for games starting and ending, that traces
// every call and checks, as the rules act on it, that nothing flies while no
// game is being played.
class SoakView : public RecordingView, public GameListener {
public:
    // Must point at the rules before the first checked call, since the checks below read its
    // state().playing directly.
    const GameRules *rules = nullptr;
    // Holds only the first broken rule, as fail never overwrites it; empty means no check has
    // failed yet.
    std::string failure;
    ViewTrace trace;

    void setVisible(Element element, int index, bool visible) override
    {
        trace.game(SetVisible, {number(element), index, visible});
        // Only a house hidden while the rules report no game fails; showing houses, or hiding them
        // mid-game, passes.
        if (element == Element::House && !visible && !rules->state().playing)
            fail("a house fell while no game was being played");
        RecordingView::setVisible(element, index, visible);
        houseHides.clear();
    }
    void move(Element element, float x, float y) override
    {
        // Positions go in by their float bits, so two runs agree only if every coordinate is
        // bit-for-bit the same, with no rounding tolerance.
        trace.game(Move, {number(element), ViewTrace::bits(x), ViewTrace::bits(y)});
        RecordingView::move(element, x, y);
    }
    void setCaption(Caption caption, const std::string &text) override
    {
        trace.game(SetCaption, {number(caption)}, text);
        RecordingView::setCaption(caption, text);
    }
    void setModeChecked(int mode, bool checked) override
    {
        trace.game(SetModeChecked, {mode, checked});
        RecordingView::setModeChecked(mode, checked);
    }
    void setTimerEnabled(Timer timer, bool enabled) override
    {
        trace.game(SetTimerEnabled, {number(timer), enabled});
        if (enabled && !rules->state().playing)
            fail("a timer was started while no game was being played");
        RecordingView::setTimerEnabled(timer, enabled);
    }
    void setTimerInterval(Timer timer, int milliseconds) override
    {
        trace.game(SetTimerInterval, {number(timer), milliseconds});
        RecordingView::setTimerInterval(timer, milliseconds);
    }
    void focusTopBarAndPreviewKeys() override
    {
        trace.game(FocusTopBar);
        RecordingView::focusTopBarAndPreviewKeys();
    }
    void clearPlayfield() override
    {
        trace.game(ClearPlayfield);
        // Like drawSprite, playSound and showHighScores, this does not call on to RecordingView;
        // it traces and counts only.
        ++clears;
    }
    void drawSprite(Sprite sprite, int x, int y) override { trace.game(DrawSprite, {number(sprite), x, y}); }
    void playSound(Sound sound) override { trace.game(PlaySound, {number(sound)}); }
    void showHighScores(int mode, std::int32_t newScore) override
    {
        trace.game(ShowHighScores, {mode, newScore});
        if (rules->state().playing)
            fail("the high scores were shown during a game");
        // shownSinceStart is cleared only by gameStarted, so a second top ten before the next
        // start fails here.
        if (shownSinceStart)
            fail("the high scores were shown twice for one game");
        shownSinceStart = true;
        ++shows;
    }
    void waitForSequenceStep(int milliseconds) override
    {
        // Traced outside the game hash, so runs that wait differently between sequence steps can
        // still share a game hash.
        trace.outsideGame(WaitForSequenceStep, {milliseconds});
        if (!rules->state().playing)
            fail("a sequence waited while no game was being played");
        if (waiting)
            fail("a sequence waited twice at once");
        RecordingView::waitForSequenceStep(milliseconds);
    }

    void gameStarted() override
    {
        trace.outsideGame(WindowHearsGameStarted);
        // By the time the window hears of a start, the rules must already say a game is on.
        if (!rules->state().playing)
            fail("the window heard of a game start while no game was being played");
        playing = true;
        shownSinceStart = false;
        ++started;
    }
    void gameEnded() override
    {
        trace.outsideGame(WindowHearsGameEnded);
        // The end must reach the window after the rules stop playing and after this game's top ten
        // was shown; either one missing fails.
        if (rules->state().playing || !shownSinceStart)
            fail("the window heard of a game's end before it ended");
        playing = false;
    }

    void fail(const char *what)
    {
        if (failure.empty())
            failure = what;
    }

    bool shownSinceStart = false;
    long long shows = 0;
    // Whether a game runs, as the window hears it.
    bool playing = false;
    // Starts the window heard; a start while the rules were not playing fails above but is still
    // counted.
    long long started = 0;
};

// The practice record's story goes into the trace too.
class TracingListener : public PracticeListener {
public:
    // Holds a reference, so the ViewTrace must outlive this listener; passing a SoakView's trace
    // puts both stories into one hash.
    explicit TracingListener(ViewTrace &trace) : trace_(trace) {}

    void gameStarted(int mode) override { trace_.game(GameStarted, {mode}); }
    void gameAbandoned() override { trace_.game(GameAbandoned); }
    void planeLaunched(const std::string &question, const std::string &answer) override
    {
        // No numbers, only text: the question and answer joined by '=', so "7+8" and "15" hash as
        // "7+8=15".
        trace_.game(PlaneLaunched, {}, question + "=" + answer);
    }
    void rightAnswer(std::int32_t score) override { trace_.game(RightAnswer, {score}); }
    void wrongKey(const std::string &typed) override { trace_.game(WrongKey, {}, typed); }
    void planeCrashed(int house) override
    {
        trace_.game(PlaneCrashed, {house});
        ++crashes;
    }
    void gameOver(std::int32_t score) override { trace_.game(GameOver, {score}); }

    long long crashes = 0;

private:
    ViewTrace &trace_;
};

} // namespace pelorin::fakes
