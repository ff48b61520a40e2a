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

} // namespace

QImage EnlargedSprites::cutOutOf(const SpritePair &sprite)
{
    if (sprite.isNull() || sprite.mask.size() != sprite.image.size())
        return {};
    // One transparent pixel all round.
    QImage cutOut(sprite.image.size() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    cutOut.fill(Qt::transparent);
    for (int y = 0; y < sprite.image.height(); ++y) {
        const auto *mask = reinterpret_cast<const QRgb *>(sprite.mask.constScanLine(y));
        const auto *image = reinterpret_cast<const QRgb *>(sprite.image.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(cutOut.scanLine(y + 1)) + 1;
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

const EnlargedSprites::CutOut *EnlargedSprites::at(const SpritePair &sprite, qreal enlargement)
{
    if (enlargement != enlargement_) {
        made_.clear();
        enlargement_ = enlargement;
    }
    const std::pair key{sprite.mask.cacheKey(), sprite.image.cacheKey()};
    auto found = made_.find(key);
    if (found == made_.end()) {
        CutOut made;
        const QImage picture = cutOutOf(sprite);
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
    return {qRound((x + cutOut.offset.x()) * enlargement), qRound((y + cutOut.offset.y()) * enlargement)};
}

} // namespace pelorin
