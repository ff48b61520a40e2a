// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"
#include "Palette.h"

#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace pelorin::tools {
namespace {

// A star of alternating long and short points. The radii vary from point to
// point so that the burst looks thrown, not drawn with a ruler. The angles
// come from a table so that the outline never depends on a maths library.
QPainterPath burst(QPointF centre, double scaleX, double scaleY, const std::array<double, 12> &radii)
{
    // Unit directions every 30 degrees, starting straight up, clockwise.
    static constexpr std::array<QPointF, 12> directions = {{
        {0.0, -1.0}, {0.5, -0.8660254}, {0.8660254, -0.5}, {1.0, 0.0},
        {0.8660254, 0.5}, {0.5, 0.8660254}, {0.0, 1.0}, {-0.5, 0.8660254},
        {-0.8660254, 0.5}, {-1.0, 0.0}, {-0.8660254, -0.5}, {-0.5, -0.8660254},
    }};
    QPainterPath path;
    for (int i = 0; i < 12; ++i) {
        const QPointF d = directions[size_t(i)];
        const QPointF point(centre.x() + d.x() * radii[size_t(i)] * scaleX,
                            centre.y() + d.y() * radii[size_t(i)] * scaleY);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
        // Halfway to the next direction, pulled well in.
        const QPointF next = directions[size_t((i + 1) % 12)];
        const QPointF between((d.x() + next.x()) * 0.5176, (d.y() + next.y()) * 0.5176);
        const double inner = 0.62 * (radii[size_t(i)] + radii[size_t((i + 1) % 12)]) * 0.5;
        path.lineTo(centre.x() + between.x() * inner * scaleX, centre.y() + between.y() * inner * scaleY);
    }
    path.closeSubpath();
    return path;
}

} // namespace

SpritePair explosionSprite()
{
    // A hot, dark red edge rather than the cool outline of the other sprites.
    const QColor emberOutline(0x8c, 0x1c, 0x0c);
    QImage art(50, 40, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    const QPointF centre(25.0, 20.5);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QPainterPath outer = burst(centre, 1.25, 1.0, {19.0, 15.0, 18.5, 16.0, 19.3, 14.5, 18.8, 15.5, 19.0, 16.0, 17.5, 15.0});
    QRadialGradient fire(centre, 20.0);
    fire.setColorAt(0.0, QColor(0xff, 0xf3, 0x6b));
    fire.setColorAt(0.5, QColor(0xff, 0x9a, 0x1e));
    fire.setColorAt(0.85, QColor(0xf5, 0x3c, 0x1e));
    fire.setColorAt(1.0, QColor(0xd8, 0x1e, 0x1e));
    painter.setPen(QPen(emberOutline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fire);
    painter.drawPath(outer);

    const QPainterPath inner = burst(centre, 1.2, 1.0, {11.5, 9.5, 11.0, 10.0, 11.8, 9.0, 11.2, 9.8, 11.5, 10.0, 10.5, 9.5});
    QRadialGradient glow(centre, 11.0);
    glow.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    glow.setColorAt(0.5, QColor(0xff, 0xfa, 0xb4));
    glow.setColorAt(1.0, QColor(0xff, 0xe0, 0x40));
    painter.setPen(QPen(QColor(0xff, 0x8c, 0x1a), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(glow);
    painter.drawPath(inner);
    painter.end();
    return splitSprite(art, emberOutline);
}

} // namespace pelorin::tools
