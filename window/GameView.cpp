// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameView.h"

#include "assets/Assets.h"
#include "playfield/PictureBox.h"
#include "zoom/ScaledLayout.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

namespace pelorin {

GameView::GameView(const GameElements &elements, ShowHighScores showHighScores)
    : elements_(elements)
    , showHighScores_(std::move(showHighScores))
{
    // Single-shot, so each waitForSequenceStep call yields exactly one timeout, at the end of that
    // step's wait.
    sequenceTimer_.setSingleShot(true);
    sequenceTimer_.setTimerType(Qt::PreciseTimer);
}

void GameView::loadSprites()
{
    // drawSprite paints whatever these members hold, so this has to run before the first sprite is
    // drawn.
    explosionSprite_ = SpritePair(Assets::picture(Picture::ExplosionMask), Assets::picture(Picture::Explosion));
    planeSprite_ = SpritePair(Assets::picture(Picture::PlaneMask), Assets::picture(Picture::Plane));
}

void GameView::setVisible(Element element, int index, bool visible)
{
    QWidget *target = nullptr;
    switch (element) {
    case Element::Plane:
        // Plane returns early because the typed label must follow the plane's new visibility.
        target = elements_.planeLabel;
        target->setVisible(visible);
        showTypedWithPlane();
        return;
    case Element::Missile:
        target = elements_.missileLabel;
        break;
    case Element::House:
        // An index out of range leaves target null, so nothing changes.
        if (index >= 0 && index < static_cast<int>(elements_.houses.size()))
            target = elements_.houses[index];
        break;
    case Element::LifeBall:
        if (index >= 0 && index < GameElements::lifeBallCount)
            target = elements_.lifeBalls[index];
        break;
    case Element::Playfield:
        target = elements_.playfield;
        break;
    }
    if (target)
        target->setVisible(visible);
}

void GameView::move(Element element, float x, float y)
{
    // The casts truncate toward zero: 12.9 becomes 12 and -0.5 becomes 0.
    const QPoint place(static_cast<int>(x), static_cast<int>(y));
    if (element == Element::Plane) {
        elements_.layout->move(elements_.planeLabel, place);
        // The typed digits keep the fixed typedOffset from the plane, so they travel with it.
        elements_.layout->move(elements_.typedLabel, place + elements_.typedOffset);
    } else if (element == Element::Missile)
        elements_.layout->move(elements_.missileLabel, place);
}

void GameView::setCaption(Caption caption, const std::string &text)
{
    QString shown = QString::fromStdString(text);
    switch (caption) {
    case Caption::Plane:
        // The question follows a carriage return: it sits on the second line.
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        elements_.planeLabel->setText(shown);
        break;
    case Caption::Question:
        elements_.questionLabel->setText(shown);
        break;
    case Caption::Score:
        elements_.scoreLabel->setText(shown);
        break;
    case Caption::Typed:
        elements_.typedLabel->setText(shown);
        // Re-checked on every new text, so clearing the text hides the label at once.
        showTypedWithPlane();
        break;
    }
}

void GameView::showTypedWithPlane()
{
    // isVisibleTo(playfield) reads the plane's own shown or hidden state, so this stays right even
    // while the playfield or the window is hidden.
    elements_.typedLabel->setVisible(elements_.planeLabel->isVisibleTo(elements_.playfield)
                                     && !elements_.typedLabel->text().isEmpty());
}

void GameView::setModeChecked(int mode, bool checked)
{
    if (findMode(mode))
        elements_.modeActions[mode]->setChecked(checked);
}

void GameView::setTimerEnabled(Timer which, bool enabled)
{
    // Index 0 is flight and 1 is missile, the same mapping applyTimer reads.
    timerWanted_[which == Timer::Flight ? 0 : 1] = enabled;
    applyTimer(which);
}

void GameView::setPaused(bool paused)
{
    // Keeps what is left of a running wait; the clamp turns a reported -1 into 0, so on resume
    // that wait ends at once.
    if (paused && sequenceTimer_.isActive()) {
        sequenceLeft_ = std::max(0, sequenceTimer_.remainingTime());
        sequenceTimer_.stop();
    }
    paused_ = paused;
    // Both timers are re-applied, so a pause stops them and a resume brings back what the rules
    // last asked, including switches made while paused.
    applyTimer(Timer::Flight);
    applyTimer(Timer::Missile);
    // A 500 ms wait paused after 200 ms restarts with about 300 ms left; the reset stops a later
    // resume from starting it again.
    if (!paused_ && sequenceLeft_) {
        sequenceTimer_.start(*sequenceLeft_);
        sequenceLeft_.reset();
    }
}

void GameView::applyTimer(Timer which)
{
    // A timer runs only while the rules want it and the game is not paused.
    timer(which).setRunning(timerWanted_[which == Timer::Flight ? 0 : 1] && !paused_);
}

void GameView::setTimerInterval(Timer which, int milliseconds)
{
    timer(which).setPeriod(milliseconds);
}

void GameView::focusTopBarAndPreviewKeys()
{
    // The main window's key filter, installed as it loads, already sees every key.
    elements_.topBar->setFocus();
}

void GameView::clearPlayfield()
{
    elements_.playfield->clear();
}

void GameView::drawSprite(Sprite sprite, int x, int y)
{
    elements_.playfield->drawSprite(sprite == Sprite::Plane ? planeSprite_ : explosionSprite_, x, y);
}

void GameView::playSound(Sound sound)
{
    sound_.play(sound);
}

void GameView::waitForSequenceStep(int milliseconds)
{
    // While paused, the wait is only recorded; setPaused(false) starts it with the full time.
    if (paused_)
        sequenceLeft_ = milliseconds;
    else
        sequenceTimer_.start(milliseconds);
}

void GameView::showHighScores(int mode, std::int32_t newScore)
{
    // Each of these hooks may be empty, and then the call does nothing.
    if (showHighScores_)
        showHighScores_(mode, newScore);
}

void GameView::showFact(const std::string &fact)
{
    if (factShown)
        factShown(QString::fromStdString(fact));
}

void GameView::showFactTyped(const std::string &typed, bool copied)
{
    if (factTyped)
        factTyped(QString::fromStdString(typed), copied);
}

void GameView::hideFact()
{
    if (factHidden)
        factHidden();
}

void GameView::practiceRoundEnded()
{
    if (roundEnded)
        roundEnded();
}

} // namespace pelorin
