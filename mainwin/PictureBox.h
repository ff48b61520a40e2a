// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

namespace pelorin {

// A picture element: the picture unscaled at the top-left, cut at the
// element's edges, on the element's background colour. Unlike a label's
// picture it looks the same while its window is disabled.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    void setBackgroundColour(const QColor &colour);
    // Empty when the picture alone covers the element.
    QColor backgroundColour() const { return background_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    QColor background_;
};

} // namespace pelorin
