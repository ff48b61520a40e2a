// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

#include <map>
#include <tuple>

namespace pelorin {

struct SpritePair;

// The sprites enlarged for the playfield's zoom, each made once per zoom so
// that a flight tick only copies one onto the enlarged playfield.
//
// A sprite whose mask is all black and white, with a black image wherever
// the mask is white, is a shape cut out of its image: the mask and image
// pair is then the same as the image drawn over the background with the
// mask's black as opaque. Enlarged, the cut-out's edges are mixed with the
// background as the enlarged playfield mixes them. Other sprites have no
// cut-out; the playfield enlarges them where they land.
//
// Where the zoom's pixel seams repeat every few game pixels (every 2 at
// 1.5, every one at a whole zoom) there is a cut-out for each place between
// two repeats, and a sprite lands on the same seams as the playfield's own
// pixels. At any other zoom it goes to the nearest screen pixel, at most
// half a screen pixel from where the playfield's seams would put it.
class EnlargedSprites {
public:
    struct CutOut {
        QImage picture;
        // The transparent game pixels before the shape along each axis: the
        // picture starts that far before the sprite's place.
        QPoint before;
    };

    // The sprite's cut-out at this enlargement for a sprite at game pixel
    // (x, y), or nullptr if it has none. The cut-outs of another
    // enlargement are let go.
    const CutOut *at(const SpritePair &sprite, qreal enlargement, int x, int y);

    // Where the cut-out's top-left corner goes for a sprite at (x, y).
    static QPoint placeOf(const CutOut &cutOut, int x, int y, qreal enlargement);

    // The sprite as a cut-out in the game's pixels, with transparent
    // pixels before it (before.x() columns, before.y() lines) and one after
    // it along each axis; a null image if it has no cut-out.
    static QImage cutOutOf(const SpritePair &sprite, QPoint before = {1, 1});

private:
    qreal enlargement_ = 0;
    // By the cache keys of the sprite's mask and image and the sprite's
    // place within a repeat; a null picture for a sprite without a cut-out.
    std::map<std::tuple<qint64, qint64, int, int>, CutOut> made_;
};

} // namespace pelorin
