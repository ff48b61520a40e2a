// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "zoom/Zoomable.h"

#include <QPixmap>
#include <QWidget>

namespace pelorin {

// A picture element: the picture unscaled at the top-left, cut at the
// element's edges, on the element's background colour. Unlike a label's
// picture it looks the same while its window is disabled. Zoomed, the picture
// is enlarged with it, crisply, at the screen's own resolution.
class PictureBox : public QWidget, public Zoomable {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture in the game's own pixels.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    void setBackgroundColour(const QColor &colour);
    // Empty when the picture alone covers the element.
    QColor backgroundColour() const { return background_; }

    void setZoom(double zoom) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    QColor background_;
    double zoom_ = 1;
    // The picture as shown, made when first painted at a zoom or resolution.
    QPixmap enlarged_;
};

} // namespace pelorin
