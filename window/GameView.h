// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playfield/GameElements.h"
#include "sound/SoundPlayer.h"
#include "TickTimer.h"
#include "game/ViewInterface.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace pelorin {

class PictureBox;

// Carries out the rules' view operations on the main window's elements: what
// is shown and where, captions, the two timers, the sprites painted on the
// playfield, sounds, the waits of a sequence, and the top ten at the end of
// a game.
class GameView : public ViewInterface {
public:
    using ShowHighScores = std::function<void(int mode, std::int32_t newScore)>;

    GameView(const GameElements &elements, ShowHighScores showHighScores);

    void setVisible(Element element, int index, bool visible) override;
    void move(Element element, float x, float y) override;
    void setCaption(Caption caption, const std::string &text) override;
    void setModeChecked(int mode, bool checked) override;
    void setTimerEnabled(Timer timer, bool enabled) override;
    void setTimerInterval(Timer timer, int milliseconds) override;
    void focusTopBarAndPreviewKeys() override;
    void clearPlayfield() override;
    void drawSprite(Sprite sprite, int x, int y) override;
    void playSound(Sound sound) override;
    void waitForSequenceStep(int milliseconds) override;
    void showHighScores(int mode, std::int32_t newScore) override;
    void showFact(const std::string &fact) override;
    void showFactTyped(const std::string &typed, bool copied) override;
    void hideFact() override;
    void practiceRoundEnded() override;

    // What the window does for a practice round; each may be empty.
    std::function<void(const QString &fact)> factShown;
    std::function<void(const QString &typed, bool copied)> factTyped;
    std::function<void()> factHidden;
    std::function<void()> roundEnded;

    // The pictures of the plane and the explosion, loaded with the window.
    void loadSprites();

    // A paused game's timers stand still; the rules may still switch them,
    // and they run as the rules left them once the game resumes. A
    // sequence's wait goes on with the time it still had.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    TickTimer &timer(Timer which) { return which == Timer::Flight ? flightTimer_ : missileTimer_; }
    // Fires once at the end of each wait of a crash or hit sequence.
    QTimer &sequenceTimer() { return sequenceTimer_; }
    SoundPlayer &soundPlayer() { return sound_; }

private:
    const GameElements &elements_;
    ShowHighScores showHighScores_;
    SpritePair planeSprite_;
    SpritePair explosionSprite_;
    void applyTimer(Timer which);
    // The typed digits go with the plane, and only when there are any.
    void showTypedWithPlane();

    TickTimer flightTimer_;
    TickTimer missileTimer_;
    // What the rules asked of each timer: flight, missile.
    std::array<bool, 2> timerWanted_{};
    bool paused_ = false;
    QTimer sequenceTimer_;
    // What a pause left of a sequence's wait.
    std::optional<int> sequenceLeft_;
    SoundPlayer sound_;
};

} // namespace pelorin
