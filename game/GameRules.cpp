// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

#include "Modes.h"
#include "ProblemSet.h"
#include "TargetColumns.h"

#include <algorithm>
#include <utility>

namespace pelorin {

namespace {
// Sets up and runs each game. The constructor installs do-nothing listeners, so practice_ and
// games_ are never null. pickMode and startPracticeRound first pass through held(), then both go
// to startGame. startGame resets the board and timers and calls launchPlane. launchPlane either
// shows the missed sum, ends an exhausted practice round through endGame, or places a new plane
// with its problem. endGame stops both timers, tells both listeners and hands the window either
// the top ten or the end of the round.
constexpr int lifeBalls = 5;
constexpr int idleFlightInterval = 1000;

// A function-local static, shared by every GameRules, that stands in whenever no practice listener
// is set.
PracticeListener &nobody()
{
    static NoPracticeListener listener;
    return listener;
}

class NoGameListener : public GameListener {
public:
    void gameStarted() override {}
    void gameEnded() override {}
};

GameListener &noWindow()
{
    static NoGameListener listener;
    return listener;
}
} // namespace

GameRules::GameRules(ViewInterface &view, RandomSource &random)
    : view_(view)
    , random_(random)
    , practice_(&nobody())
    , games_(&noWindow())
{
}

void GameRules::setPracticeListener(PracticeListener *listener)
{
    // Passing null unsets the listener by falling back to the one that does nothing.
    practice_ = listener ? listener : &nobody();
}

void GameRules::setGameListener(GameListener *listener)
{
    games_ = listener ? listener : &noWindow();
}

void GameRules::setStartupValues()
{
    for (int i = 0; i < lifeBalls; ++i)
        view_.setVisible(Element::LifeBall, i, false);
    view_.setTimerEnabled(Timer::Flight, false);
    view_.setTimerInterval(Timer::Flight, idleFlightInterval);
    view_.setTimerEnabled(Timer::Missile, false);
    view_.setTimerInterval(Timer::Missile, missileInterval);
    state_.flightInterval = idleFlightInterval;

    state_.columnWidth = 50;
    state_.rowHeight = 32;
    state_.columnCount = 12;
    state_.rowCount = 10;
    // 32 * 10 = 320: the row where a descending plane is counted as landed, and where each missile
    // starts.
    state_.groundY = static_cast<std::int16_t>(state_.rowHeight * state_.rowCount);
    state_.mode = 1;
    state_.playing = false;
}

void GameRules::pickMode(int index)
{
    if (held(HeldInput::Kind::ModePick, index))
        return;
    // A number naming no mode is ignored, also when it arrives as a held input.
    if (!findMode(index))
        return;
    // A practice round has no item of its own among the modes.
    if (findMode(state_.mode))
        view_.setModeChecked(state_.mode, false);
    source_ = nullptr;
    state_.mode = static_cast<std::int16_t>(index);
    view_.setModeChecked(index, true);
    startGame();
}

void GameRules::startPracticeRound(ProblemSource &source, int flightIntervalMs)
{
    // Stored before held() because a held PracticeStart keeps only the pace; letHeldInputsIn finds
    // the source here. A second start during the same wait overwrites it.
    heldSource_ = &source;
    if (held(HeldInput::Kind::PracticeStart, flightIntervalMs))
        return;
    if (findMode(state_.mode))
        view_.setModeChecked(state_.mode, false);
    source_ = heldSource_;
    heldSource_ = nullptr;
    planeMissed_ = false;
    // The pace never drops below intervalFloor: 5 ms becomes 10 ms.
    practiceIntervalMs_ = std::max(flightIntervalMs, intervalFloor);
    state_.mode = practiceMode;
    startGame();
}

void GameRules::startGame()
{
    // Sent before gameStarted, as PracticeListener promises, when a game replaces one still being
    // played.
    if (state_.playing)
        practice_->gameAbandoned();
    practice_->gameStarted(state_.mode);
    // A crash or hit sequence of the game replaced goes no further.
    sequence_ = Sequence::None;
    // A missile still flying from the last game would shoot down the new
    // game's first plane unanswered.
    view_.setTimerEnabled(Timer::Missile, false);
    view_.setVisible(Element::Missile, 0, false);

    view_.setVisible(Element::Playfield, 0, true);
    state_.playing = true;
    state_.score = 0;
    state_.nextTargetSlot = 0;

    for (int i = 0; i < state_.columnCount; ++i)
        view_.setVisible(Element::House, i, true);

    state_.lastLifeIndex = lifeBalls - 1;
    for (int i = 0; i < lifeBalls; ++i)
        view_.setVisible(Element::LifeBall, i, true);

    // A practice round keeps its own pace from the first plane; a mode starts at startInterval.
    state_.flightInterval = source_ ? practiceIntervalMs_ : startInterval;
    view_.setTimerInterval(Timer::Flight, state_.flightInterval);
    view_.setCaption(Caption::Score, "0");

    for (int i = 0; i < state_.columnCount; ++i)
        state_.houseDestroyed[i] = false;

    // A practice round asks its source for each sum, so only a mode fills the problem table.
    if (!source_)
        parseProblems(problemsForMode(state_.mode), state_);

    // A game started in a crash or hit sequence must not inherit its explosion.
    view_.clearPlayfield();
    // For a practice round whose source is already empty, this ends the game and clears playing.
    launchPlane();
    // A practice round with no sum to ask has ended already.
    if (!state_.playing)
        return;

    view_.focusTopBarAndPreviewKeys();
    view_.setTimerEnabled(Timer::Flight, true);
    games_->gameStarted();
}

void GameRules::launchPlane()
{
    std::optional<Problem> practice;
    if (source_) {
        // Reads and clears the flag in one step, so a miss brings one study; the launch after
        // endFact then asks the source for the next sum.
        if (std::exchange(planeMissed_, false)) {
            showFact();
            return;
        }
        practice = source_->nextProblem();
        if (!practice) {
            endGame();
            return;
        }
    }

    // Digits left pending from the last plane must not spoil this one's answer.
    state_.typedDigits.clear();
    if (source_)
        view_.setCaption(Caption::Typed, "");

    state_.stepInColumn = 0;
    state_.currentColumn = 0;
    state_.flightTicks = 1;

    view_.setVisible(Element::Plane, 0, true);
    state_.planeX = 0;
    state_.planeY = 0;
    view_.move(Element::Plane, state_.planeX, state_.planeY);

    state_.missileY = static_cast<float>(state_.rowCount * state_.rowHeight);
    view_.move(Element::Missile, state_.missileX, state_.missileY);

    // When the slot is back at 0, the columns are shuffled again before the next target is chosen.
    if (state_.nextTargetSlot == 0)
        shuffleColumns(state_.columnCount, state_, random_);
    chooseTarget(state_);

    view_.drawSprite(Sprite::Plane, static_cast<int>(state_.planeX) - 18, static_cast<int>(state_.planeY));

    Problem problem;
    if (practice) {
        problem = std::move(*practice);
    } else {
        const int row = pickProblem(state_, random_);
        problem = {state_.questions[row], state_.answers[row]};
    }
    // The plane's caption starts with the same '\r' that wrapAtEight uses to break a line.
    view_.setCaption(Caption::Plane, "\r" + problem.question);
    state_.expectedAnswer = problem.answer;
    view_.setCaption(Caption::Question, problem.question);
    // Both are kept apart from expectedAnswer, which crashSequence clears, because the study still
    // shows and checks the sum.
    fact_ = problem.question + "=" + problem.answer;
    factAnswer_ = problem.answer;
    practice_->planeLaunched(problem.question, state_.expectedAnswer);

    // Left false until an answer fires, so flightTick crashes this plane once it is on the ground.
    state_.missileFired = false;
    view_.setTimerEnabled(Timer::Flight, true);
}

void GameRules::endGame()
{
    view_.setTimerEnabled(Timer::Flight, false);
    state_.playing = false;
    sequence_ = Sequence::None;
    // Without this a missile in flight would go on to launch a plane after
    // the game, and the high-score window would open a second time.
    view_.setTimerEnabled(Timer::Missile, false);
    view_.setVisible(Element::Missile, 0, false);

    view_.clearPlayfield();
    view_.setVisible(Element::Plane, 0, false);

    // The listener hears the score before the window reacts. source_ is cleared first, so
    // practising() is already false inside practiceRoundEnded.
    practice_->gameOver(state_.score);
    if (source_) {
        source_ = nullptr;
        view_.practiceRoundEnded();
    } else {
        view_.showHighScores(state_.mode, state_.score);
    }
    games_->gameEnded();
}

bool GameRules::anyHouseStanding() const
{
    // Only the first columnCount houses count; the rest of the columnSlots array is never read
    // here.
    for (int i = 0; i < state_.columnCount; ++i) {
        if (!state_.houseDestroyed[i])
            return true;
    }
    return false;
}

} // namespace pelorin
