// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"
#include "Pictures.h"

namespace pelorin::tools {
namespace {

// The plane's 65x40 space centred in a 65x65 square.
constexpr double squareSide = 65.0;
constexpr double verticalOffset = (squareSide - 40.0) / 2.0;

} // namespace

QImage planeIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const double scale = size / squareSide;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(0.0, verticalOffset);
    paintDrawing(icon, planeDrawing(), transform);
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray planeIconSvg()
{
    return drawingToSvg(planeDrawing(), 256, QRectF(0.0, -verticalOffset, squareSide, squareSide));
}

} // namespace pelorin::tools
