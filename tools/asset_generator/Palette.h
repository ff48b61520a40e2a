// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace pelorin::tools {

// Colours that more than one picture must agree on to the bit.
namespace Palette {

inline const QColor outline{0x2a, 0x2a, 0x55};
// The strip the houses stand in: the house frames' own back colour, so the
// one-pixel gaps between houses and an empty lot match the houses.
inline const QColor houseStrip{0xff, 0xe0, 0xc0};
inline const QColor lawn{0x52, 0xb8, 0x48};
inline const QColor topBar{0x00, 0x00, 0xc1};

} // namespace Palette

// Where the houses stand on the playfield and how much of the house picture
// shows; the lawn under a house lies in the same rows of both pictures.
inline constexpr int houseRowY = 352;
inline constexpr int houseFrameWidth = 49;
inline constexpr int houseFrameHeight = 25;
inline constexpr int houseLawnTop = 22; // rows 22 to 24 of a house frame

} // namespace pelorin::tools
