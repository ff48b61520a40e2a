// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Playfield.h"

#include <QPaintEvent>
#include <QPainter>

namespace pelorin {

namespace {
const QColor plainSky{0x40, 0x80, 0xe0};
}

SpritePair::SpritePair(const QImage &mask, const QImage &image)
    : mask(mask.convertToFormat(QImage::Format_RGB32))
    , image(image.convertToFormat(QImage::Format_RGB32))
{
}

Playfield::Playfield(const QImage &background, QWidget *parent)
    : QWidget(parent)
{
    if (background.isNull()) {
        background_ = QImage(defaultSize, QImage::Format_RGB32);
        background_.fill(plainSky);
    } else {
        background_ = background.convertToFormat(QImage::Format_RGB32);
    }
    buffer_ = background_.copy();
    setFixedSize(background_.size());
    // The buffer covers every pixel; nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Playfield::clear()
{
    if (painted_.isEmpty())
        return;
    QPainter painter(&buffer_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(painted_.topLeft(), background_, painted_);
    update(painted_);
    painted_ = QRect();
}

void Playfield::drawSprite(const SpritePair &sprite, int x, int y)
{
    if (sprite.isNull())
        return;
    const QRect area = QRect(QPoint(x, y), sprite.mask.size()).intersected(buffer_.rect());
    if (area.isEmpty())
        return;
    QPainter painter(&buffer_);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(x, y, sprite.mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(x, y, sprite.image);
    painted_ |= area;
    update(area);
}

void Playfield::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // On a scaled screen smooth scaling would leave coloured fringes where
    // the AND and XOR pictures meet; whole pixels keep them clean.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    painter.drawImage(area, buffer_, area);
}

} // namespace pelorin
