// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>
#include <initializer_list>

namespace pelorin::tools {
namespace {

// The background's size in pixels, the size of the playfield at the standard zoom.
constexpr int width = 608;
constexpr int height = 427;

// A fixed little generator for the scattered details, so every run places
// them alike.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double next() // in [0, 1)
    {
        // The three shift-and-xor steps are the 32-bit xorshift step with shifts 13, 17 and 5, so
        // a given seed yields the same sequence on every run.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Taking the state mod 100000 gives steps of 0.00001, so the largest value returned is
        // 0.99999.
        return double(state_ % 100000u) / 100000.0;
    }

private:
    std::uint32_t state_;
};

void paintCloud(QPainter &painter, double x, double y, double size)
{
    // A row of puffs on a flat base: white on top, a faint blue-grey underneath.
    const struct {
        double dx, dy, r;
    } puffs[] = {{0.0, 0.0, 0.55}, {0.5, -0.35, 0.7}, {1.1, -0.2, 0.6}, {1.55, 0.05, 0.45}, {-0.45, 0.1, 0.4}};
    // Layer 0 draws blue-grey puffs; layer 1 draws the same puffs in white, 0.08 × size higher, so
    // only a blue-grey rim shows along the bottom.
    for (int layer = 0; layer < 2; ++layer) {
        const double lift = layer == 0 ? 0.0 : -0.08 * size;
        painter.setBrush(layer == 0 ? QColor(0xd2, 0xe4, 0xf5) : QColor(0xff, 0xff, 0xff));
        // Each puff is scaled by size and flattened to 90% in height: at size 22 the second puff
        // is centred at (x + 11, y − 7.7) with radii 15.4 × 13.86.
        for (const auto &p : puffs)
            painter.drawEllipse(QPointF(x + p.dx * size, y + p.dy * size + lift), p.r * size, p.r * size * 0.9);
    }
}

void paintSun(QPainter &painter, QPointF centre)
{
    // A 46-pixel halo fading to fully transparent at its rim.
    QRadialGradient halo(centre, 46.0);
    halo.setColorAt(0.0, QColor(255, 250, 200, 200));
    halo.setColorAt(1.0, QColor(255, 250, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, 46.0, 46.0);

    // Rays as short rounded strokes between the disc and the halo.
    static const QPointF rays[] = {{0, -1}, {0.707, -0.707}, {1, 0}, {0.707, 0.707},
                                   {0, 1}, {-0.707, 0.707}, {-1, 0}, {-0.707, -0.707}};
    painter.setPen(QPen(QColor(0xff, 0xc8, 0x28), 3.0, Qt::SolidLine, Qt::RoundCap));
    // Each ray runs from 27 to 36 pixels out, beyond the 21-pixel disc and within the halo.
    for (const QPointF &ray : rays)
        painter.drawLine(centre + ray * 27.0, centre + ray * 36.0);

    // The gradient's centre sits up and left of the disc's, so the top-left is lightest.
    QRadialGradient disc(centre + QPointF(-5, -5), 26.0);
    disc.setColorAt(0.0, QColor(0xff, 0xf8, 0x9a));
    disc.setColorAt(1.0, QColor(0xff, 0xcc, 0x22));
    painter.setPen(QPen(QColor(0xf5, 0xa6, 0x14), 1.5));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 21.0, 21.0);

    // A smile for the sun.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8a, 0x4a, 0x10));
    // Two eyes above the centre; the translucent ellipses below are cheeks.
    painter.drawEllipse(centre + QPointF(-7, -4), 2.2, 3.0);
    painter.drawEllipse(centre + QPointF(7, -4), 2.2, 3.0);
    painter.setBrush(QColor(0xff, 0x9a, 0x7a, 160));
    painter.drawEllipse(centre + QPointF(-12, 4), 3.5, 2.2);
    painter.drawEllipse(centre + QPointF(12, 4), 3.5, 2.2);
    painter.setPen(QPen(QColor(0x8a, 0x4a, 0x10), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock; starting
    // at −20° and sweeping −140° runs clockwise through the bottom of the 16×14 box.
    painter.drawArc(QRectF(centre.x() - 8, centre.y() - 6, 16, 14), -20 * 16, -140 * 16);
}

// The two control points and end of one cubicTo segment.
struct HillCurve {
    QPointF control1, control2, end;
};

// One band of hills: a curve across the playfield, filled down to the house row.
void paintHillBand(QPainter &painter, qreal leftY, std::initializer_list<HillCurve> curves, const QColor &colour)
{
    // The band starts on the house row at the left edge, rises to leftY, follows the curves and
    // drops back at x 608, so it is filled down to houseRowY.
    QPainterPath band;
    band.moveTo(0, houseRowY);
    band.lineTo(0, leftY);
    for (const HillCurve &curve : curves)
        band.cubicTo(curve.control1, curve.control2, curve.end);
    band.lineTo(608, houseRowY);
    band.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(band);
}

void paintHills(QPainter &painter)
{
    // Two soft bands of hills behind the houses.
    paintHillBand(painter, 318,
                  {{{70, 296}, {140, 300}, {200, 320}}, {{260, 306}, {340, 290}, {420, 316}},
                   {{480, 300}, {560, 298}, {608, 312}}},
                  QColor(0xa8, 0xdc, 0xa0));
    paintHillBand(painter, 336,
                  {{{90, 322}, {170, 326}, {260, 340}}, {{340, 326}, {450, 322}, {520, 338}},
                   {{560, 332}, {590, 330}, {608, 334}}},
                  QColor(0x84, 0xcc, 0x78));
}

void paintMeadow(QPainter &painter)
{
    // The first row of lawn below the house strip.
    const int lawnTop = houseRowY + houseLawnTop;
    // Starts 3 rows below lawnTop, under the lawn-coloured line that backgroundPicture draws, and
    // opens with that same colour so the two meet without a seam.
    QLinearGradient grass(0, lawnTop + 3, 0, height);
    grass.setColorAt(0.0, Palette::lawn);
    grass.setColorAt(1.0, QColor(0x3a, 0x9c, 0x3a));
    painter.fillRect(QRect(0, lawnTop + 3, width, height - lawnTop - 3), grass);

    // Every next() call below moves the sequence on, so adding or removing one draw shifts every
    // later tuft and flower.
    Scatter scatter(20261212u);
    // Tufts of grass.
    painter.setPen(QPen(QColor(0x2e, 0x8a, 0x30), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 70; ++i) {
        const double x = scatter.next() * width;
        // y runs from lawnTop + 8 down to 4 rows above the bottom, so the tufts, up to 5 rows
        // tall, stay below the top of the lawn.
        const double y = lawnTop + 8 + scatter.next() * (height - lawnTop - 12);
        painter.drawLine(QPointF(x, y), QPointF(x - 2, y - 4));
        painter.drawLine(QPointF(x + 2, y), QPointF(x + 2.5, y - 5));
        painter.drawLine(QPointF(x + 4, y), QPointF(x + 6, y - 4));
    }
    // Little flowers: five petals round a yellow heart.
    const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0x7a, 0xb4), QColor(0xff, 0xd7, 0x2a),
                             QColor(0xb4, 0x8c, 0xff)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // x stays 6 pixels in from each side so the petals, reaching about 3.7 pixels out, stay
        // inside the picture.
        const double x = 6 + scatter.next() * (width - 12);
        const double y = lawnTop + 10 + scatter.next() * (height - lawnTop - 16);
        // Petal colours cycle through the four in turn by i % 4.
        painter.setBrush(petals[i % 4]);
        static const QPointF around[] = {{0, -2.2}, {2.1, -0.7}, {1.3, 1.8}, {-1.3, 1.8}, {-2.1, -0.7}};
        for (const QPointF &offset : around)
            painter.drawEllipse(QPointF(x, y) + offset, 1.6, 1.6);
        painter.setBrush(QColor(0xff, 0xb4, 0x14));
        painter.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
}

} // namespace

// Sky above, hills on the horizon, the strip the houses stand in
// (y 352 to 373, their back colour), then the lawn down to the bottom edge.
QImage backgroundPicture()
{
    // RGB32 has no alpha channel; the sky fill below covers the top rows, and the strip, lawn line
    // and meadow fill the rest.
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, houseRowY);
    sky.setColorAt(0.0, QColor(0x4c, 0xa8, 0xf0));
    sky.setColorAt(0.7, QColor(0x8c, 0xd0, 0xff));
    sky.setColorAt(1.0, QColor(0xc8, 0xec, 0xff));
    painter.fillRect(QRect(0, 0, width, houseRowY), sky);

    painter.setRenderHint(QPainter::Antialiasing, true);
    paintSun(painter, QPointF(548, 58));
    painter.setPen(Qt::NoPen);
    paintCloud(painter, 60, 70, 22);
    paintCloud(painter, 250, 40, 17);
    paintCloud(painter, 400, 120, 26);
    paintCloud(painter, 140, 190, 19);
    paintCloud(painter, 500, 230, 15);
    paintCloud(painter, 300, 265, 12);
    paintHills(painter);

    // Antialiasing is off for the strip and the 3-row lawn line so they cover whole pixel rows
    // with hard edges over the hills painted before them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, houseRowY, width, houseLawnTop), Palette::houseStrip);
    painter.fillRect(QRect(0, houseRowY + houseLawnTop, width, 3), Palette::lawn);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The meadow comes last, filling the rest of the picture below the lawn line.
    paintMeadow(painter);
    painter.end();
    return picture;
}

} // namespace pelorin::tools
