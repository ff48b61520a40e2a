// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Playfield.h"

#include "zoom/PictureScaling.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstring>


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
    // Shared until the first sprite: the first frame shows the background
    // from where it lies, and the copy is made when the buffer is painted on.
    buffer_ = background_;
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
    if (!enlarged_.isNull() && enlargedBackground_.size() == enlarged_.size()) {
        const QRect pixels =
            (PictureScaling::coveredArea(buffer_.size(), enlargement_, painted_, enlarged_.size()) | paintedPixels_)
                .intersected(enlarged_.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            std::memcpy(enlarged_.scanLine(y) + pixels.left() * 4,
                        enlargedBackground_.constScanLine(y) + pixels.left() * 4, std::size_t(pixels.width()) * 4);
        }
        updatePixels(pixels);
    } else {
        changed(painted_);
    }
    painted_ = QRect();
    paintedPixels_ = QRect();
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
    const EnlargedSprites::CutOut *cutOut =
        enlarged_.isNull() ? nullptr : enlargedSprites_.at(sprite, enlargement_, x, y);
    if (!cutOut) {
        changed(area);
        return;
    }
    const QPoint place = EnlargedSprites::placeOf(*cutOut, x, y, enlargement_);
    const QRect pixels = QRect(place, cutOut->picture.size()).intersected(enlarged_.rect());
    if (pixels.isEmpty())
        return;
    QPainter onScreen(&enlarged_);
    onScreen.drawImage(place, cutOut->picture);
    onScreen.end();
    paintedPixels_ |= pixels;
    updatePixels(pixels);
}

void Playfield::setZoom(double zoom)
{
    if (zoom <= 0)
        return;
    zoom_ = zoom;
    setFixedSize(qRound(buffer_.width() * zoom), qRound(buffer_.height() * zoom));
    enlarged_ = QImage();
    enlargedBackground_ = QImage();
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
    updatePixels(PictureScaling::rescaleArea(buffer_, enlargement_, area, enlarged_));
}

void Playfield::updatePixels(const QRect &pixels)
{
    if (pixels.isEmpty())
        return;
    const qreal ratio = screenRatio_;
    const QRectF onWidget(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio);
    update(onWidget.toAlignedRect());
}

void Playfield::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QSize pixels = screenPixels();
    if (pixels == buffer_.size()) {
        enlarged_ = QImage();
        enlargedBackground_ = QImage();
        // A rectangle at a time: within one rectangle the copy is a plain
        // one, where a clip of several would mix the lines through the
        // painter's pool of threads.
        for (const QRect &area : event->region()) {
            painter.setClipRect(area);
            painter.drawImage(area.topLeft(), buffer_, area);
        }
        return;
    }
    const qreal enlargement = zoom_ * devicePixelRatioF();
    if (enlarged_.size() != pixels || enlargement_ != enlargement) {
        enlargement_ = enlargement;
        enlarged_ = PictureScaling::scaled(buffer_, enlargement_, pixels);
        screenRatio_ = devicePixelRatioF();
        paintedPixels_ = QRect();
        enlargedBackground_ = PictureScaling::scaled(background_, enlargement_, pixels);
    }
    // The copy already has the screen's pixels: smooth scaling could only
    // blur them where the area's edge falls between two.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = screenRatio_;
    for (const QRect &area : event->region()) {
        painter.setClipRect(area);
        if (ratio == 1) {
            painter.drawImage(area.topLeft(), enlarged_, area);
            continue;
        }
        painter.drawImage(QRectF(area), enlarged_,
                          QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    }
}

} // namespace pelorin
