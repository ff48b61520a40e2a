// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QPainter>

namespace pelorin {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    // Only schedules a repaint, so the new picture appears on the next paint event.
    update();
}

void PictureBox::setBackgroundColour(const QColor &colour)
{
    background_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An invalid colour, the default, fills nothing, so whatever lies beneath shows around and
    // through the picture.
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    // Drawn unscaled from the top-left; anything past the widget's rectangle is clipped.
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

} // namespace pelorin
