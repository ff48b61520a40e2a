// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnlargedSprites.h"

#include "Playfield.h"
#include "zoom/PictureScaling.h"

#include <cmath>

namespace pelorin {

namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;

// Repeats longer than this have too many places to keep a cut-out for each.
constexpr int longestRepeatKept = 4;

int periodAt(qreal enlargement)
{
    const int period = PictureScaling::seamPeriod(enlargement);
    return period <= longestRepeatKept ? period : 1;
}

// The place within a repeat: 0 to period - 1, for negative places too.
int within(int place, int period)
{
    return ((place % period) + period) % period;
}

} // namespace

QImage EnlargedSprites::cutOutOf(const SpritePair &sprite, QPoint before)
{
    if (sprite.isNull() || sprite.mask.size() != sprite.image.size())
        return {};
    QImage cutOut(sprite.image.size() + QSize(before.x() + 1, before.y() + 1), QImage::Format_ARGB32_Premultiplied);
    cutOut.fill(Qt::transparent);
    for (int y = 0; y < sprite.image.height(); ++y) {
        const auto *mask = reinterpret_cast<const QRgb *>(sprite.mask.constScanLine(y));
        const auto *image = reinterpret_cast<const QRgb *>(sprite.image.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(cutOut.scanLine(y + before.y())) + before.x();
        for (int x = 0; x < sprite.image.width(); ++x) {
            const QRgb maskPixel = mask[x] | black;
            const QRgb imagePixel = image[x] | black;
            if (maskPixel == black)
                line[x] = imagePixel;
            else if (maskPixel != white || imagePixel != black)
                return {};
        }
    }
    return cutOut;
}

const EnlargedSprites::CutOut *EnlargedSprites::at(const SpritePair &sprite, qreal enlargement, int x, int y)
{
    if (enlargement != enlargement_) {
        made_.clear();
        enlargement_ = enlargement;
    }
    const int period = periodAt(enlargement);
    // At least one transparent pixel before the shape, so that its first
    // edge is mixed too; the picture then starts at a whole repeat.
    const QPoint before(1 + within(x - 1, period), 1 + within(y - 1, period));
    const std::tuple key{sprite.mask.cacheKey(), sprite.image.cacheKey(), before.x(), before.y()};
    auto found = made_.find(key);
    if (found == made_.end()) {
        CutOut made;
        made.before = before;
        const QImage picture = cutOutOf(sprite, before);
        if (!picture.isNull()) {
            const QSize size(int(std::ceil(picture.width() * enlargement)),
                             int(std::ceil(picture.height() * enlargement)));
            made.picture = PictureScaling::scaledWithAlpha(picture, enlargement, size);
        }
        found = made_.emplace(key, std::move(made)).first;
    }
    return found->second.picture.isNull() ? nullptr : &found->second;
}

QPoint EnlargedSprites::placeOf(const CutOut &cutOut, int x, int y, qreal enlargement)
{
    // Where the repeats are kept this is a whole number of repeats: a whole
    // number of screen pixels, and qRound only drops the float's error.
    return {qRound((x - cutOut.before.x()) * enlargement), qRound((y - cutOut.before.y()) * enlargement)};
}

} // namespace pelorin
