// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sound.h"

#include <cstdint>
#include <string>

namespace pelorin {

// Elements the rules show, hide and move. Houses and life balls take their
// index (column 0 to 11, ball 0 to 4 from the left); the others ignore it.
enum class Element { Plane, Missile, House, LifeBall, Playfield };

// Labels whose caption the rules set: the question and answer on the plane,
// the question in the top bar, the score, and in a practice round the digits
// typed so far, under the plane (shown only while there are any, and with
// the plane). The arcade modes keep their typed digits to themselves.
enum class Caption { Plane, Question, Score, Typed };

enum class Timer { Flight, Missile };

enum class Sprite { Plane, Explosion };

// Everything the rules do to the world goes through this interface: the main
// window implements it, the tests record it.
class ViewInterface {
public:
    virtual ~ViewInterface() = default;

    virtual void setVisible(Element element, int index, bool visible) = 0;
    // Moves the plane or missile label's top-left to (x, y) in playfield pixels.
    virtual void move(Element element, float x, float y) = 0;
    virtual void setCaption(Caption caption, const std::string &text) = 0;
    virtual void setModeChecked(int mode, bool checked) = 0;

    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;
    virtual void setTimerInterval(Timer timer, int milliseconds) = 0;

    // Keyboard focus to the top bar, and every key of the window to the rules.
    virtual void focusTopBarAndPreviewKeys() = 0;

    // The playfield's back buffer: back to the background alone, or a sprite
    // painted mask-then-image with its top-left at (x, y), clipped at the edges.
    virtual void clearPlayfield() = 0;
    virtual void drawSprite(Sprite sprite, int x, int y) = 0;

    virtual void playSound(Sound sound) = 0;

    // A crash or hit sequence waits: the window calls the rules'
    // sequenceStep() once, `milliseconds` from now, and handles other events
    // meanwhile. The window's own pause holds the wait too, with the time
    // still to go. A wait asked for before the last one is over takes its
    // place.
    virtual void waitForSequenceStep(int milliseconds) = 0;

    virtual void showHighScores(int mode, std::int32_t newScore) = 0;

    // A practice round: the whole sum of a plane just missed ("7+8=15"), big
    // enough to read from across the table, until hideFact; below it, what
    // the child has typed of its answer, copying it, and once `copied`, a
    // sign of a job well done.
    virtual void showFact(const std::string &fact) = 0;
    virtual void showFactTyped(const std::string &typed, bool copied) = 0;
    virtual void hideFact() = 0;
    // The practice round is over: its planes flown, or its game ended. It
    // has no top ten.
    virtual void practiceRoundEnded() = 0;
};

} // namespace pelorin
