// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Playfield.h"

#include "zoom/PictureScaling.h"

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
    painter.end();
    changed(painted_);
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
    painter.end();
    painted_ |= area;
    changed(area);
}

void Playfield::setZoom(double zoom)
{
    if (zoom <= 0)
        return;
    zoom_ = zoom;
    setFixedSize(qRound(buffer_.width() * zoom), qRound(buffer_.height() * zoom));
    enlarged_ = QImage();
    update();
}

QSize Playfield::screenPixels() const
{
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void Playfield::changed(const QRect &area)
{
    if (enlarged_.isNull()) {
        // Unenlarged, or enlarged in full at the next paint.
        if (screenPixels() == buffer_.size())
            update(area);
        else
            update();
        return;
    }
    const QRect pixels = PictureScaling::rescaleArea(buffer_, enlargement_, area, enlarged_);
    if (pixels.isEmpty())
        return;
    const qreal ratio = enlarged_.devicePixelRatio();
    const QRectF onWidget(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio);
    update(onWidget.toAlignedRect());
}

void Playfield::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QSize pixels = screenPixels();
    if (pixels == buffer_.size()) {
        enlarged_ = QImage();
        painter.drawImage(area, buffer_, area);
        return;
    }
    const qreal enlargement = zoom_ * devicePixelRatioF();
    if (enlarged_.size() != pixels || enlargement_ != enlargement) {
        enlargement_ = enlargement;
        enlarged_ = PictureScaling::scaled(buffer_, enlargement_, pixels);
        enlarged_.setDevicePixelRatio(devicePixelRatioF());
    }
    // The copy already has the screen's pixels: smooth scaling could only
    // blur them where the area's edge falls between two.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = enlarged_.devicePixelRatio();
    painter.drawImage(QRectF(area), enlarged_,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

} // namespace pelorin
