// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLabel>

namespace pelorin {

// A label that moves across the playfield every tick: the plane's caption
// and the missile. Its text is laid out and drawn once into a picture, made
// again only when the text, font, colours, size or screen change, so that a
// tick's repaint is a copy of that picture instead of shaping the text anew.
// Plain text only, without frame, margin or indent, as the playfield's
// labels are.
class MovingLabel : public QLabel {
public:
    explicit MovingLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool drawnIsCurrent(qreal ratio) const;
    void draw(qreal ratio);

    QImage drawn_;
    // What drawn_ shows; the font, colours and enabled state are followed
    // through changeEvent.
    QString drawnText_;
    Qt::Alignment drawnAlignment_;
    QSize drawnSize_;
    bool stale_ = true;
};

} // namespace pelorin
