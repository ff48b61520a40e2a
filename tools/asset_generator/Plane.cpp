// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"
#include "Palette.h"

namespace pelorin::tools {
namespace {

ArtShape outlined(const QPainterPath &path, const QColor &fill)
{
    return ArtShape{path, fill, {}, 0, 0, Palette::outline, 1.3};
}

ArtShape shaded(const QPainterPath &path, const QColor &top, const QColor &bottom, double fromY, double toY)
{
    return ArtShape{path, top, bottom, fromY, toY, Palette::outline, 1.3};
}

ArtShape plain(const QPainterPath &path, const QColor &fill)
{
    return ArtShape{path, fill, {}, 0, 0, {}, 0};
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

} // namespace

// The question is written in red over the body (sprite x 18 to 64, y 16 to
// 32), so the body is a plain, light cream and everything colourful keeps
// clear of it: the fin behind, the canopy above, the wing below.
Drawing planeDrawing()
{
    Drawing drawing;

    // Tail fin, red, behind the body.
    drawing.push_back(shaded(polygon({{3.0, 3.5}, {10.5, 3.5}, {21.0, 17.0}, {6.0, 19.0}}),
                             QColor(0xff, 0x5a, 0x4e), QColor(0xe0, 0x2a, 0x2a), 3.5, 19));

    // Canopy: a sky-blue bubble with a friendly pilot, its lower half hidden by the body.
    drawing.push_back(outlined(ellipse(43.0, 15.5, 8.5, 7.5), QColor(0x9f, 0xe3, 0xff)));
    drawing.push_back(outlined(ellipse(43.5, 13.0, 3.6, 3.6), QColor(0xff, 0xd3, 0xa8)));
    {
        QPainterPath cap;
        cap.moveTo(39.6, 12.6);
        cap.cubicTo(39.8, 8.0, 47.2, 8.0, 47.4, 12.6);
        cap.closeSubpath();
        drawing.push_back(outlined(cap, QColor(0x3c, 0x7d, 0xf0)));
    }
    drawing.push_back(plain(ellipse(38.5, 11.0, 1.6, 2.6), QColor(255, 255, 255, 200)));

    // Body: light cream, a touch warmer underneath.
    QPainterPath body;
    body.moveTo(7.0, 17.0);
    body.cubicTo(20.0, 15.5, 36.0, 14.5, 50.0, 14.5);
    body.cubicTo(58.5, 14.5, 62.0, 19.0, 62.0, 24.5);
    body.cubicTo(62.0, 30.0, 57.5, 33.5, 50.0, 33.5);
    body.lineTo(20.0, 33.5);
    body.cubicTo(13.0, 33.5, 9.0, 29.0, 5.5, 22.0);
    body.cubicTo(4.8, 20.0, 5.0, 17.4, 7.0, 17.0);
    body.closeSubpath();
    drawing.push_back(shaded(body, QColor(0xff, 0xff, 0xf4), QColor(0xff, 0xf0, 0xc8), 14.5, 33.5));

    // Tail plane, orange, on the side of the tail.
    drawing.push_back(outlined(ellipse(11.5, 24.0, 7.0, 2.6), QColor(0xff, 0xa8, 0x26)));

    // Wing below the writing, bright blue.
    QPainterPath wing;
    wing.moveTo(23.0, 32.0);
    wing.lineTo(47.0, 31.5);
    wing.cubicTo(50.5, 31.5, 51.0, 36.5, 47.0, 37.8);
    wing.lineTo(31.0, 38.6);
    wing.cubicTo(27.0, 38.8, 23.5, 35.5, 23.0, 32.0);
    wing.closeSubpath();
    drawing.push_back(shaded(wing, QColor(0x5a, 0xa8, 0xff), QColor(0x1e, 0x64, 0xe6), 31.5, 38.6));

    // Propeller: the spinning blade and a red spinner cap on the nose.
    drawing.push_back(outlined(ellipse(63.2, 24.5, 1.4, 10.0), QColor(0xc8, 0xd4, 0xe6)));
    drawing.push_back(outlined(ellipse(62.4, 24.5, 1.9, 3.0), QColor(0xff, 0x3b, 0x3b)));
    return drawing;
}

SpritePair planeSprite()
{
    QImage art(65, 40, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    paintDrawing(art, planeDrawing());
    return splitSprite(art, Palette::outline);
}

} // namespace pelorin::tools
