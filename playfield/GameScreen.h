// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playfield/GameElements.h"

#include <QSize>

class QWidget;

namespace pelorin {

struct GameState;

// The game's screen below the menu bar, in the game's own pixels: the top
// bar with the question, the life balls, the score and the typed digits,
// and the playfield with the houses, the plane and the missile.
namespace GameScreen {

// Inside the borders, the caption and the menu bar: the playfield's full
// height and the twelve houses. The background is 9 pixels wider than the
// twelve columns; that strip falls outside the window. These are the game's
// own pixels; the window shows them at its zoom.
constexpr QSize clientSize{599, 461};

// Makes the elements, each named for the tests, with the first house only.
QWidget *create(QWidget *parent, GameElements &elements);

// Gives the pictures and places that follow from the game values: the life
// balls' picture, the first house on the ground and its copies along the row
// of columns, the plane label's size, the typed digits' place.
void lay(GameElements &elements, const GameState &game);

} // namespace GameScreen
} // namespace pelorin
