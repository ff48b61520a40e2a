// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PauseOverlay.h"

#include "look/GameFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace pelorin {

namespace {

// Each QColor is given as red, green and blue components with full opacity.
const QColor panelColour{0xff, 0xff, 0xc0};
const QColor borderColour{0x00, 0x00, 0xc0};
const QColor titleColour{0xff, 0x60, 0x00};
const QColor hintColour{0x00, 0x00, 0xc0};

// At most the given height, and smaller where a longer language needs it.
QFont fontFitting(const QFont &base, qreal pixels, bool bold, const QString &text, qreal width)
{
    QFont font = base;
    font.setBold(bold);
    // Tries pixel sizes from the rounded height downwards, one pixel at a time, and stops at the
    // first that fits the width, or at 2; for 60.4 pixels the first size tried is 60.
    for (int size = qMax(1, qRound(pixels)); size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

PauseOverlay::PauseOverlay(QWidget *playfield)
    : QWidget(playfield)
{
    setObjectName(QStringLiteral("pauseOverlay"));
    // Covers the whole playfield, so a press anywhere on it reaches this widget instead.
    setGeometry(playfield->rect());
    setCursor(Qt::PointingHandCursor);
    // Starts hidden, so the playfield is uncovered until show() is called.
    hide();
}

void PauseOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sized from the widget, so the panel grows with the window.
    const qreal unit = height() / 427.0;
    // Everything scales with the height: at 427 pixels unit is 1 and the panel is 300 by 150; at
    // 854 it is 600 by 300, with a 48 radius and an 8 pixel border.
    const QRectF panel(0, 0, 300 * unit, 150 * unit);
    QRectF placed = panel;
    // Centred on the widget, then raised by 20 units.
    placed.moveCenter(QRectF(rect()).center() - QPointF(0, 20 * unit));

    QPainterPath shape;
    shape.addRoundedRect(placed, 24 * unit, 24 * unit);
    painter.fillPath(shape, panelColour);
    painter.setPen(QPen(borderColour, 4 * unit));
    painter.drawPath(shape);

    const QFont base = GameFonts::windowFont();
    // Leaves 12 units free at each side of the panel for the text.
    const qreal textWidth = placed.width() - 24 * unit;
    const QString pausedText = tr("暂停");
    painter.setFont(fontFitting(base, 60 * unit, true, pausedText, textWidth));
    painter.setPen(titleColour);
    // The title band runs from 14 units below the panel's top to 60 units above its bottom, so it
    // is 76 units tall; the hint's band below is 46.
    painter.drawText(placed.adjusted(0, 14 * unit, 0, -60 * unit), Qt::AlignCenter, pausedText);

    const QString resumeHint = tr("按任意键继续");
    painter.setFont(fontFitting(base, 24 * unit, false, resumeHint, textWidth));
    painter.setPen(hintColour);
    painter.drawText(placed.adjusted(0, 90 * unit, 0, -14 * unit), Qt::AlignCenter, resumeHint);
}

void PauseOverlay::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so the press is not passed on to the playfield behind.
    event->accept();
    emit clicked();
}

} // namespace pelorin
