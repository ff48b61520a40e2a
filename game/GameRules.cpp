// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRules.h"

#include "Modes.h"
#include "ProblemSet.h"
#include "TargetColumns.h"

namespace pelorin {

namespace {
constexpr int lifeBalls = 5;
constexpr int idleFlightInterval = 1000;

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
    state_.groundY = static_cast<std::int16_t>(state_.rowHeight * state_.rowCount);
    state_.mode = 1;
    state_.playing = false;
}

void GameRules::pickMode(int index)
{
    if (held(HeldInput::Kind::ModePick, index))
        return;
    if (!findMode(index))
        return;
    view_.setModeChecked(state_.mode, false);
    state_.mode = static_cast<std::int16_t>(index);
    view_.setModeChecked(index, true);
    startGame();
}

void GameRules::startGame()
{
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

    state_.flightInterval = startInterval;
    view_.setTimerInterval(Timer::Flight, startInterval);
    view_.setCaption(Caption::Score, "0");

    for (int i = 0; i < state_.columnCount; ++i)
        state_.houseDestroyed[i] = false;

    parseProblems(problemsForMode(state_.mode), state_);

    // A game started in a crash or hit sequence must not inherit its explosion.
    view_.clearPlayfield();
    launchPlane();

    view_.focusTopBarAndPreviewKeys();
    view_.setTimerEnabled(Timer::Flight, true);
    games_->gameStarted();
}

void GameRules::launchPlane()
{
    // Digits left pending from the last plane must not spoil this one's answer.
    setTypedText({});

    state_.stepInColumn = 0;
    state_.currentColumn = 0;
    state_.flightTicks = 1;

    view_.setVisible(Element::Plane, 0, true);
    state_.planeX = 0;
    state_.planeY = 0;
    view_.move(Element::Plane, state_.planeX, state_.planeY);

    state_.missileY = static_cast<float>(state_.rowCount * state_.rowHeight);
    view_.move(Element::Missile, state_.missileX, state_.missileY);

    if (state_.nextTargetSlot == 0)
        shuffleColumns(state_.columnCount, state_, random_);
    chooseTarget(state_);

    view_.drawSprite(Sprite::Plane, static_cast<int>(state_.planeX) - 18, static_cast<int>(state_.planeY));

    const int problem = pickProblem(state_, random_);
    view_.setCaption(Caption::Plane, "\r" + state_.questions[problem]);
    state_.expectedAnswer = state_.answers[problem];
    view_.setCaption(Caption::Question, state_.questions[problem]);
    practice_->planeLaunched(state_.questions[problem], state_.expectedAnswer);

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

    practice_->gameOver(state_.score);
    view_.showHighScores(state_.mode, state_.score);
    games_->gameEnded();
}

bool GameRules::anyHouseStanding() const
{
    for (int i = 0; i < state_.columnCount; ++i) {
        if (!state_.houseDestroyed[i])
            return true;
    }
    return false;
}

void GameRules::setTypedText(std::string text)
{
    state_.typedDigits = std::move(text);
    view_.setCaption(Caption::TypedDigits, state_.typedDigits);
}

} // namespace pelorin
