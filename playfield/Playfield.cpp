// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Playfield.h"

#include "zoom/PictureScaling.h"
#include "zoom/WholeImage.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdint>
#include <cstring>


namespace pelorin {

namespace {

const QColor plainSky{0x40, 0x80, 0xe0};
constexpr QRgb opaque = 0xff000000;

// The buffer, the background and the sprites are all RGB32: these are the
// pixels QPainter's raster operations and copies would make, without a
// painter to set up every tick, and four at a time where QPainter takes
// the raster operations one by one.

QRgb *lineOf(QImage &image, int y, int x)
{
    return reinterpret_cast<QRgb *>(image.scanLine(y)) + x;
}

const QRgb *lineOf(const QImage &image, int y, int x)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y)) + x;
}

// Four pixels at a time, on any processor the compiler knows.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

// The sprite at `place` in `target`: its mask ANDed with each pixel
// beneath, then its image XORed; what falls outside is clipped.
void andThenXor(QImage &target, const SpritePair &sprite, QPoint place)
{
    const QRect area = QRect(place, sprite.mask.size().boundedTo(sprite.image.size())).intersected(target.rect());
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *line = lineOf(target, y, area.left());
        const QRgb *mask = lineOf(sprite.mask, y - place.y(), area.left() - place.x());
        const QRgb *image = lineOf(sprite.image, y - place.y(), area.left() - place.x());
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            FourPixels below, masks, images;
            std::memcpy(&below, line + x, sizeof below);
            std::memcpy(&masks, mask + x, sizeof masks);
            std::memcpy(&images, image + x, sizeof images);
            below = ((below & masks) ^ images) | opaque;
            std::memcpy(line + x, &below, sizeof below);
        }
        for (; x < width; ++x)
            line[x] = ((line[x] & mask[x]) ^ image[x]) | opaque;
    }
}

// The lines of `area` from `from` into `to`, two images of one size.
void copyArea(QImage &to, const QImage &from, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(lineOf(to, y, area.left()), lineOf(from, y, area.left()), std::size_t(area.width()) * 4);
}

} // namespace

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
    copyArea(buffer_, background_, painted_);
    if (!enlarged_.isNull() && enlargedBackground_.size() == enlarged_.size()) {
        const QRect pixels =
            (PictureScaling::coveredArea(buffer_.size(), enlargement_, painted_, enlarged_.size()) | paintedPixels_)
                .intersected(enlarged_.rect());
        copyArea(enlarged_, enlargedBackground_, pixels);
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
    andThenXor(buffer_, sprite, {x, y});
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
    // Qt's source-over blend is vectorised: a painter pays for itself here.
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
        screenRatio_ = devicePixelRatioF();
        paintedPixels_ = QRect();
        // The buffer is the background but where sprites were painted since
        // the last clear: the background is enlarged once, for both, and
        // only the pixels over those sprites are enlarged from the buffer.
        // Full screen is ten times the game's pixels; this halves its wait.
        enlargedBackground_ = PictureScaling::scaled(background_, enlargement_, pixels);
        enlarged_ = wholeImage(pixels, enlargedBackground_.format());
        copyArea(enlarged_, enlargedBackground_, enlarged_.rect());
        PictureScaling::rescaleArea(buffer_, enlargement_, painted_, enlarged_);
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
