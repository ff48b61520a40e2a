// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"
#include "Palette.h"

#include <QPainter>

namespace pelorin::tools {
namespace {

QPen outlinePen(double width = 1.0)
{
    return QPen(Palette::outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// Only the top-left 49x25 of the picture shows, so the whole house lives
// there, standing on the lawn rows that continue the background's lawn.
QImage housePicture()
{
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(Palette::houseStrip);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, houseLawnTop, 50, 40 - houseLawnTop), Palette::lawn);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Chimney first, so the roof covers its foot.
    painter.setPen(outlinePen());
    painter.setBrush(QColor(0xb0, 0x5a, 0x3c));
    painter.drawRect(QRectF(33.5, 2.5, 4.0, 7.0));

    // Wall: sunny yellow.
    painter.setBrush(QColor(0xff, 0xe2, 0x5c));
    painter.drawRect(QRectF(8.5, 10.5, 32.0, 12.0));

    // Roof: bright red, overhanging the wall.
    QPolygonF roof;
    roof << QPointF(4.0, 11.5) << QPointF(24.5, 1.0) << QPointF(45.0, 11.5);
    painter.setBrush(QColor(0xf0, 0x3c, 0x32));
    painter.drawPolygon(roof);
    painter.setPen(QPen(QColor(0xff, 0x9a, 0x8a), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9.5, 9.5), QPointF(24.5, 2.8));

    // Round attic window.
    painter.setPen(outlinePen(0.9));
    painter.setBrush(QColor(0xff, 0xf6, 0xb0));
    painter.drawEllipse(QPointF(24.5, 7.2), 2.0, 2.0);

    // Door with a knob.
    painter.setPen(outlinePen());
    painter.setBrush(QColor(0x3c, 0x9c, 0xf0));
    QPainterPath door;
    door.moveTo(21.0, 22.5);
    door.lineTo(21.0, 16.0);
    door.cubicTo(21.0, 13.5, 28.0, 13.5, 28.0, 16.0);
    door.lineTo(28.0, 22.5);
    door.closeSubpath();
    painter.drawPath(door);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd2, 0x3c));
    painter.drawEllipse(QPointF(26.3, 18.8), 0.8, 0.8);

    // Two windows with cross bars and flower boxes.
    for (double left : {11.5, 31.5}) {
        painter.setPen(outlinePen());
        painter.setBrush(QColor(0xaa, 0xe6, 0xff));
        painter.drawRect(QRectF(left, 13.5, 6.0, 5.0));
        painter.setPen(QPen(Palette::outline, 0.7));
        painter.drawLine(QPointF(left + 3.0, 13.5), QPointF(left + 3.0, 18.5));
        painter.drawLine(QPointF(left, 16.0), QPointF(left + 6.0, 16.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0x5a, 0xa0));
        painter.drawEllipse(QPointF(left + 1.5, 19.3), 1.0, 1.0);
        painter.drawEllipse(QPointF(left + 4.5, 19.3), 1.0, 1.0);
    }
    painter.end();
    return picture;
}

QImage lifeBallPicture()
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Palette::topBar);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient shine(QPointF(6.0, 5.5), 9.0, QPointF(5.5, 5.0));
    shine.setColorAt(0.0, QColor(0xff, 0xd0, 0xd8));
    shine.setColorAt(0.35, QColor(0xff, 0x4a, 0x6a));
    shine.setColorAt(1.0, QColor(0xa8, 0x0a, 0x32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(8.0, 8.0), 7.0, 7.0);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(5.6, 5.0), 2.0, 1.4);
    painter.end();
    return picture;
}

} // namespace pelorin::tools
