// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints one moment of a game the way the main window builds it, from the
// embedded pictures: the top bar, the background, a plane with its question,
// a crash on a house, and the row of houses. Used to look at the pictures
// together; writes the PNG named on the command line.
//   scene_composer docs/scene.png

#include "assets/Assets.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace pelorin;

namespace {

constexpr int topBarHeight = 32;

// The playfield's sprite rule: mask ANDed, then image XORed.
void drawSprite(QImage &buffer, const QImage &mask, const QImage &image, int left, int top)
{
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QPoint at(left + x, top + y);
            if (!buffer.rect().contains(at))
                continue;
            const QRgb painted = (buffer.pixel(at) & mask.pixel(x, y)) ^ image.pixel(x, y);
            buffer.setPixel(at, painted | 0xff000000u);
        }
    }
}

QFont windowFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    return font;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <scene.png>\n", argv[0]);
        return 2;
    }
    const QString question = QStringLiteral("7+8=");

    // The playfield's back buffer: background, the plane of this tick, and a
    // crash painted over it.
    QImage buffer = Assets::picture(Picture::Background).convertToFormat(QImage::Format_RGB32);
    const QPointF planeLabel(150, 96);
    drawSprite(buffer, Assets::picture(Picture::PlaneMask), Assets::picture(Picture::Plane), int(planeLabel.x()) - 18, int(planeLabel.y()));
    const int crashColumn = 8;
    drawSprite(buffer, Assets::picture(Picture::ExplosionMask), Assets::picture(Picture::Explosion), 50 * crashColumn, 320);

    QImage scene(608, topBarHeight + 427, QImage::Format_RGB32);
    scene.fill(QColor(0xff, 0xff, 0xc0));
    QPainter painter(&scene);
    painter.fillRect(QRect(0, 0, 608, topBarHeight), QColor(0x00, 0x00, 0xc0));
    painter.drawImage(0, topBarHeight, buffer);

    // Houses above the buffer; the one hit is gone.
    const QImage house = Assets::picture(Picture::House);
    for (int column = 0; column < 12; ++column) {
        if (column != crashColumn && column != 3)
            painter.drawImage(QPoint(50 * column, topBarHeight + 352), house, QRect(0, 0, 49, 25));
    }

    // The plane label: red, centred, the question on its second line.
    painter.setFont(windowFont());
    painter.setPen(QColor(0xff, 0x00, 0x00));
    painter.drawText(QRectF(planeLabel.x(), topBarHeight + planeLabel.y(), 50, 32), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("\n") + question);

    // Top bar: question, four lives left, score.
    QFont barFont(QStringLiteral("WenQuanYi Micro Hei"));
    barFont.setPointSizeF(10.5);
    barFont.setBold(true);
    painter.setFont(barFont);
    painter.setPen(QColor(0xff, 0xff, 0x00));
    painter.drawText(QRect(8, 8, 57, 17), Qt::AlignLeft | Qt::AlignVCenter, question);
    const QImage ball = Assets::picture(Picture::LifeBall);
    for (int life = 0; life < 4; ++life)
        painter.drawImage(240 + 16 * life, 8, ball);
    QFont scoreFont(QStringLiteral("DejaVu Sans"));
    scoreFont.setPointSizeF(14.25);
    scoreFont.setBold(true);
    painter.setFont(scoreFont);
    painter.setPen(QColor(0xff, 0x00, 0x00));
    painter.drawText(QRect(450, 6, 80, 27), Qt::AlignRight | Qt::AlignTop, QStringLiteral("360"));
    painter.end();

    if (!scene.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "scene_composer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
