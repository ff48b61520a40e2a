// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "zoom/PictureScaling.h"

#include <QPainter>

namespace pelorin {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    // The enlarged copy is dropped so the next zoomed paint remakes it from the new picture.
    enlarged_ = QPixmap();
    update();
}

void PictureBox::setBackgroundColour(const QColor &colour)
{
    background_ = colour;
    update();
}

void PictureBox::setZoom(double zoom)
{
    // A zoom of zero or less is ignored; an unchanged zoom keeps the enlarged copy.
    if (zoom <= 0 || zoom == zoom_)
        return;
    zoom_ = zoom;
    enlarged_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    if (picture_.isNull())
        return;
    if (zoom_ == 1) {
        painter.drawPixmap(0, 0, picture_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The target in screen pixels: a 40 by 30 picture at zoom 2 on a ratio 1.5 screen gives 120 by
    // 90.
    const QSize pixels(qRound(picture_.width() * zoom_ * ratio), qRound(picture_.height() * zoom_ * ratio));
    // The copy is remade only when the zoom or the screen's ratio has changed since it was made.
    if (enlarged_.size() != pixels || enlarged_.devicePixelRatio() != ratio) {
        enlarged_ = QPixmap::fromImage(PictureScaling::scaled(picture_.toImage(), zoom_ * ratio, pixels));
        enlarged_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(0, 0, enlarged_);
}

} // namespace pelorin
