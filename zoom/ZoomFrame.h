// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace pelorin {

class ScaledLayout;

// The main window's central area, holding the game at its zoom. In a window
// it is exactly the game's size. Filling the screen, it takes whatever space
// it is given: the game sits in the middle at the largest zoom that fits,
// with plain bars around it.
class ZoomFrame : public QWidget {
    Q_OBJECT
public:
    explicit ZoomFrame(QWidget *parent = nullptr);

    // The game's client area, laid out by the layout.
    void setGame(QWidget *game, ScaledLayout *layout);

    // Exactly the game's size at that zoom, fixed; where the compositor sets
    // window sizes, that size at first and any size after it.
    void fitGameAt(double zoom);
    // The game's size at its zoom.
    QSize sizeHint() const override;
    // Any size; the game's zoom follows it.
    void fillSpace();
    bool fillsSpace() const { return fillsSpace_; }
    // The game's size on screen at a zoom.
    QSize gameSizeAt(double zoom) const;

    // The largest zoom at which a game of gameSize fits in space.
    static double zoomToFit(QSize space, QSize gameSize);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeGame();

    QWidget *game_ = nullptr;
    ScaledLayout *layout_ = nullptr;
    bool fillsSpace_ = false;
};

} // namespace pelorin
