#include "GameRules.h"

#include "ProblemSet.h"
#include "TargetColumns.h"

namespace pelorin {

namespace {
constexpr int lifeBalls = 5;
constexpr int idleFlightInterval = 1000;
} // namespace

GameRules::GameRules(ViewInterface &view, RandomSource &random)
    : view_(view)
    , random_(random)
{
}

void GameRules::setStartupValues()
{
    for (int i = 0; i < lifeBalls; ++i)
        view_.setVisible(Element::PicBall, i, false);
    view_.setTimerEnabled(Timer::Timer1, false);
    view_.setTimerInterval(Timer::Timer1, idleFlightInterval);
    view_.setTimerEnabled(Timer::Timer3, false);
    view_.setTimerInterval(Timer::Timer3, missileInterval);
    state_.flightInterval = idleFlightInterval;

    state_.colW = 50;
    state_.rowH = 32;
    state_.colN = 12;
    state_.rowN = 10;
    state_.groundY = static_cast<std::int16_t>(state_.rowH * state_.rowN);
    state_.grade = 1;
    state_.playing = false;
}

void GameRules::b1_Click(int index)
{
    if (index < 1 || index > 5)
        return;
    view_.setModeChecked(state_.grade, false);
    state_.grade = static_cast<std::int16_t>(index);
    view_.setModeChecked(index, true);
    StartGame();
}

void GameRules::StartGame()
{
    ++state_.gamesStarted;
    // A missile still flying from the last game would shoot down the new
    // game's first plane unanswered.
    view_.setTimerEnabled(Timer::Timer3, false);
    view_.setVisible(Element::LabBob, 0, false);

    view_.setVisible(Element::Picbg, 0, true);
    state_.playing = true;
    state_.score = 0;
    state_.orderPos = 0;

    for (int i = 0; i < state_.colN; ++i)
        view_.setVisible(Element::PicWa, i, true);

    state_.lifeIdx = lifeBalls - 1;
    for (int i = 0; i < lifeBalls; ++i)
        view_.setVisible(Element::PicBall, i, true);

    state_.flightInterval = startInterval;
    view_.setTimerInterval(Timer::Timer1, startInterval);
    view_.setCaption(Caption::Label1, "0");

    for (int i = 0; i < state_.colN; ++i)
        state_.colState[i].clear();

    ParseProblems(problemRow(100 + state_.grade), state_);

    NextPlane();

    view_.focusTopBarAndPreviewKeys();
    view_.setTimerEnabled(Timer::Timer1, true);
}

void GameRules::NextPlane()
{
    // Digits left pending from the last plane must not spoil this one's answer.
    setTypedText({});

    state_.stepX = 0;
    state_.curCol = 0;
    state_.ticks = 1;

    view_.setVisible(Element::LabM, 0, true);
    state_.planeX = 0;
    state_.planeY = 0;
    view_.move(Element::LabM, state_.planeX, state_.planeY);

    state_.missileY = static_cast<float>(state_.rowN * state_.rowH);
    view_.move(Element::LabBob, state_.missileX, state_.missileY);

    if (state_.orderPos == 0)
        ShuffleColumns(state_.colN, state_, random_);
    ChooseTarget(state_);

    view_.drawSprite(Sprite::Plane, static_cast<int>(state_.planeX) - 18, static_cast<int>(state_.planeY));

    const int problem = PickProblem(state_, random_);
    view_.setCaption(Caption::LabM, "\r" + state_.questions[problem]);
    state_.sAnswer = state_.answers[problem];
    view_.setCaption(Caption::Label2, state_.questions[problem]);

    state_.shot = false;
    view_.setTimerEnabled(Timer::Timer1, true);
}

void GameRules::GameOver()
{
    view_.setTimerEnabled(Timer::Timer1, false);
    state_.playing = false;
    // Without this a missile in flight would go on to launch a plane after
    // the game, and the high-score window would open a second time.
    view_.setTimerEnabled(Timer::Timer3, false);
    view_.setVisible(Element::LabBob, 0, false);

    view_.clearPlayfield();
    view_.setVisible(Element::LabM, 0, false);

    view_.showHighScores(state_.grade, state_.score);
}

bool GameRules::anyHouseStanding() const
{
    for (int i = 0; i < state_.colN; ++i) {
        if (state_.colState[i].empty())
            return true;
    }
    return false;
}

bool GameRules::stillPlaying(std::uint32_t game) const
{
    return state_.playing && state_.gamesStarted == game;
}

void GameRules::setTypedText(std::string text)
{
    state_.typedText = std::move(text);
    view_.setCaption(Caption::LabKey, state_.typedText);
}

} // namespace pelorin
