// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Sound.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pelorin {

// The game's pictures. Sprites come in pairs: a mask (white where the
// playfield stays, black in the shape) and an image (black around the shape).
enum class Picture {
    House,
    ExplosionMask,
    Explosion,
    PlaneMask,
    Plane,
    Background,
    LifeBall,
};

// The pictures and sounds, embedded in the executable. One that cannot be
// read gives a null image or an empty byte array; callers skip it.
namespace Assets {

// The file name under assets/bitmaps or assets/sounds, without its suffix.
QString fileName(Picture picture);
QString fileName(Sound sound);

QImage picture(Picture picture);
// A complete RIFF WAVE file.
QByteArray sound(Sound sound);

} // namespace Assets
} // namespace pelorin
