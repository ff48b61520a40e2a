// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ArtShape.h"
#include "SpritePair.h"

#include <QImage>

namespace pelorin::tools {

// The plane facing right in its 65x40 sprite space, as shapes (also drawn as
// the application icon).
Drawing planeDrawing();
SpritePair planeSprite();       // plane-mask, plane
SpritePair explosionSprite();   // explosion-mask, explosion
QImage housePicture();          // 50x40
QImage backgroundPicture();     // 608x427
QImage lifeBallPicture();       // 16x16

} // namespace pelorin::tools
