// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace pelorin {

// Enlarging the game's pixel pictures without blurring them. Each pixel of
// the enlarged picture takes the colours of the picture's pixels it covers,
// in proportion to the area it covers of each. At a whole factor every
// enlarged pixel lies inside one picture pixel: a plain nearest-neighbour
// copy, each picture pixel a block of its own colour. At 1.5 two enlarged
// pixels of every three lie inside one picture pixel and the third is the
// even mix of two neighbours: the least blur that factor allows. The same
// rule shrinks a picture when the factor is below 1.
//
// The copy may be cut short of, or run past, the picture's enlarged edge
// (640 lines for 427 at 1.5); past it the edge pixels carry on.
namespace PictureScaling {

// The picture enlarged by factor, in a copy of the given size, in RGB32.
QImage scaled(const QImage &picture, double factor, QSize size);

// The fewest picture pixels that make a whole number of the copy's pixels at
// factor: 2 at 1.5, 1 at any whole factor. A picture placed at a multiple
// of it is enlarged with the same pixel seams as the whole it lies in.
int seamPeriod(double factor);

// The same for a picture with transparent parts, in premultiplied ARGB32:
// the transparency is mixed as the colours are.
QImage scaledWithAlpha(const QImage &picture, double factor, QSize size);

// Recomputes, in such a copy, the pixels that take anything from the
// picture's pixels in pictureArea; returns those pixels' rectangle.
QRect rescaleArea(const QImage &picture, double factor, const QRect &pictureArea, QImage &copy);

// The copy's pixels that take anything from the picture's pixels in
// pictureArea.
QRect coveredArea(QSize pictureSize, double factor, const QRect &pictureArea, QSize copySize);

} // namespace PictureScaling
} // namespace pelorin
