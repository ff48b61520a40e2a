// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpritePair.h"

namespace pelorin::tools {

SpritePair splitSprite(const QImage &art, const QColor &outline)
{
    // With premultiplied pixels, the outline colour can be blended in below with a scaled add
    // alone.
    const QImage premultiplied = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    SpritePair pair{QImage(art.size(), QImage::Format_RGB32), QImage(art.size(), QImage::Format_RGB32)};
    for (int y = 0; y < art.height(); ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        QRgb *mask = reinterpret_cast<QRgb *>(pair.mask.scanLine(y));
        QRgb *image = reinterpret_cast<QRgb *>(pair.image.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            const int alpha = qAlpha(source[x]);
            // Pixels under half opacity count as background: white in the mask and black in the
            // image.
            if (alpha < 128) {
                mask[x] = qRgb(255, 255, 255);
                image[x] = qRgb(0, 0, 0);
                continue;
            }
            const int rest = 255 - alpha;
            auto finish = [&](int premultipliedChannel, int outlineChannel) {
                // Lays the premultiplied colour over the outline colour, weighting the outline by
                // the missing alpha and rounding; with alpha 200, rest is 55, so an outline
                // channel of 85 adds (85*55+127)/255 = 18.
                return premultipliedChannel + (outlineChannel * rest + 127) / 255;
            };
            // Kept pixels are black in the mask.
            mask[x] = qRgb(0, 0, 0);
            image[x] = qRgb(finish(qRed(source[x]), outline.red()),
                            finish(qGreen(source[x]), outline.green()),
                            finish(qBlue(source[x]), outline.blue()));
        }
    }
    return pair;
}

} // namespace pelorin::tools
