// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <unordered_map>
#include <vector>

class QLabel;

namespace pelorin {

// The game's elements are laid out, and the rules move them, in the game's own
// pixels: a 599 x 461 client area. This puts each element on screen at a zoom:
// its place and size multiplied, its own font drawn at the multiplied size,
// and its pictures enlarged by the element itself (Zoomable).
class ScaledLayout {
public:
    // Records root and every widget inside it, at its present geometry and with
    // the font it was given, as the game's pixels. The root's place on screen
    // is left to its parent.
    void capture(QWidget *root);
    // Keeps a one-line label at least as tall as a line of its font at every
    // zoom, whatever its height in the game's pixels.
    void keepTallEnoughForItsFont(QLabel *label);

    // Moves an element to a place in the game's pixels.
    void move(QWidget *widget, QPoint place);

    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // The root's size in the game's pixels, and on screen at a zoom.
    QSize gameSize() const;
    QSize scaledGameSize(double zoom) const;

private:
    struct Element {
        QPointer<QWidget> widget;
        QRect geometry;
        // Set only for a widget given a font of its own; the others inherit.
        QFont font;
        bool ownFont = false;
        bool fitsFont = false;
    };

    void apply(Element &element) const;

    std::vector<Element> elements_;
    std::unordered_map<const QWidget *, std::size_t> index_;
    double zoom_ = 1;
};

} // namespace pelorin
