// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playfield/EnlargedSprites.h"
#include "zoom/Zoomable.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace pelorin {

// A sprite as a pair of pictures of one size: the mask, white where the
// background stays and black over the shape; the image, black where the
// background stays and the shape's colours elsewhere.
struct SpritePair {
    SpritePair() = default;
    SpritePair(const QImage &mask, const QImage &image);

    bool isNull() const { return mask.isNull() || image.isNull(); }

    QImage mask;
    QImage image;
};

// The playfield: a persistent back buffer holding the background and whatever
// has been painted on it since the last clear. Painting goes into the buffer
// only; the widget shows the buffer when it next repaints. The houses, the
// plane and the missile are child widgets above it.
//
// The buffer keeps the game's own pixels at every zoom. Enlarged, the widget
// shows an enlarged copy of it at the screen's own resolution, brought up to
// date where the buffer changes. A sprite is enlarged once per zoom and
// copied onto it at the nearest screen pixel, so that a flight tick costs two
// small copies whatever the zoom.
class Playfield : public QWidget, public Zoomable {
public:
    static constexpr QSize defaultSize{608, 427};

    // The buffer takes the background's size; without a background it is
    // defaultSize of plain sky.
    explicit Playfield(const QImage &background, QWidget *parent = nullptr);

    // Back to the background alone.
    void clear();
    // The sprite unscaled with its top-left at (x, y): the mask ANDed into
    // the buffer, then the image XORed; what falls outside is clipped.
    void drawSprite(const SpritePair &sprite, int x, int y);

    const QImage &buffer() const { return buffer_; }

    // The widget takes the buffer's size multiplied by the zoom.
    void setZoom(double zoom) override;
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Brings the enlarged copy up to date over an area of the buffer.
    void changed(const QRect &area);
    // Repaints the widget over these pixels of the enlarged copy.
    void updatePixels(const QRect &pixels);
    QSize screenPixels() const;

    QImage background_;
    QImage buffer_;
    // What has been painted over the background since the last clear.
    QRect painted_;
    double zoom_ = 1;
    // The buffer at the widget's size in screen pixels; null while those are
    // the buffer's own.
    QImage enlarged_;
    // Screen pixels per buffer pixel in enlarged_.
    qreal enlargement_ = 1;
    // Screen pixels per widget pixel in enlarged_, kept apart from the
    // image so that painting onto it is in its own pixels.
    qreal screenRatio_ = 1;
    EnlargedSprites enlargedSprites_;
    // The pixels of enlarged_ that enlarged sprites were copied onto since
    // the last clear; they may reach a pixel past what painted_ covers.
    QRect paintedPixels_;
    // The background alone, enlarged as enlarged_ is: after a clear the
    // buffer is the background everywhere, so the enlarged copy is this, and
    // a clear costs a copy of pixels instead of a rescale every tick.
    QImage enlargedBackground_;
};

} // namespace pelorin
