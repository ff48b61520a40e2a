// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Modes.h"
#include "playfield/Playfield.h"

#include <QPoint>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace pelorin {

class PictureBox;
class ScaledLayout;

// The main window's elements that the rules act on; the window lays them out.
struct GameElements {
    static constexpr int lifeBallCount = 5;

    QWidget *window = nullptr;
    QWidget *topBar = nullptr;
    QLabel *questionLabel = nullptr;
    std::array<PictureBox *, lifeBallCount> lifeBalls{};
    QLabel *scoreLabel = nullptr;
    Playfield *playfield = nullptr;
    std::vector<PictureBox *> houses;
    QLabel *planeLabel = nullptr;
    // In a practice round, the digits typed so far, under the plane.
    QLabel *typedLabel = nullptr;
    // Where the typed digits sit from the plane label's top-left, in the
    // game's pixels.
    QPoint typedOffset;
    QLabel *missileLabel = nullptr;
    // modeActions[1] to [5]; [0] is unused so that the index is the mode.
    std::array<QAction *, modeCount + 1> modeActions{};
    // Puts the elements on screen at the window's zoom.
    ScaledLayout *layout = nullptr;
};

} // namespace pelorin
