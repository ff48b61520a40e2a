// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

namespace pelorin::tools {

// A sprite as the playfield paints it: the mask ANDed, then the image XORed.
struct SpritePair {
    QImage mask;  // pure white around a pure black shape
    QImage image; // pure black around the coloured shape
};

// Splits antialiased artwork on a transparent ground into a mask and an
// image. A pixel belongs to the shape when it is at least half covered; the
// shape's edge is thus hard (no fringe on any background) while the colours
// inside stay smooth. Partly covered edge pixels are finished in the outline
// colour, which is what the eye expects at an outline.
SpritePair splitSprite(const QImage &art, const QColor &outline);

} // namespace pelorin::tools
