// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

#include <map>
#include <utility>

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
class EnlargedSprites {
public:
    struct CutOut {
        QImage picture;
        // Added to the sprite's place in the game's pixels, multiplied by
        // the enlargement: a transparent pixel is kept around the shape so
        // that its edges are mixed on every side.
        QPoint offset{-1, -1};
    };

    // The sprite's cut-out at this enlargement, or nullptr if it has none.
    // The cut-outs of another enlargement are let go.
    const CutOut *at(const SpritePair &sprite, qreal enlargement);

    // The screen pixel where a sprite placed at game pixel (x, y) has its
    // cut-out's top-left corner.
    static QPoint placeOf(const CutOut &cutOut, int x, int y, qreal enlargement);

    // The sprite as a cut-out in the game's pixels, or a null image.
    static QImage cutOutOf(const SpritePair &sprite);

private:
    qreal enlargement_ = 0;
    // By the cache keys of the sprite's mask and image; a null picture for
    // a sprite that has no cut-out.
    std::map<std::pair<qint64, qint64>, CutOut> made_;
};

} // namespace pelorin
