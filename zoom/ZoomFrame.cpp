// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomFrame.h"

#include "FixedWindowSize.h"
#include "ScaledLayout.h"

#include <QPalette>

#include <algorithm>

namespace pelorin {

ZoomFrame::ZoomFrame(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("zoomFrame"));
    // The black window colour, painted by the auto-filled background, shows as the bars wherever
    // the frame is larger than the game.
    QPalette bars = palette();
    bars.setColor(QPalette::Window, Qt::black);
    setPalette(bars);
    setAutoFillBackground(true);
}

void ZoomFrame::setGame(QWidget *game, ScaledLayout *layout)
{
    game_ = game;
    layout_ = layout;
    placeGame();
}

void ZoomFrame::fitGameAt(double zoom)
{
    // Cleared first, so that placeGame keeps the zoom set here instead of fitting it to the frame.
    fillsSpace_ = false;
    layout_->setZoom(zoom);
    if (compositorSetsWindowSizes()) {
        // The window opens at the game's size but takes whatever size the
        // compositor gives it; the game keeps its zoom in the middle.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        updateGeometry();
    } else {
        setFixedSize(layout_->scaledGameSize(zoom));
    }
    placeGame();
}

QSize ZoomFrame::sizeHint() const
{
    // The zoom last given to the layout decides it; without a layout the plain widget's hint is
    // used.
    return layout_ ? layout_->scaledGameSize(layout_->zoom()) : QWidget::sizeHint();
}

void ZoomFrame::fillSpace()
{
    fillsSpace_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    placeGame();
}

QSize ZoomFrame::gameSizeAt(double zoom) const
{
    return layout_ ? layout_->scaledGameSize(zoom) : QSize();
}

double ZoomFrame::zoomToFit(QSize space, QSize gameSize)
{
    // An empty space or game gives a zoom of 1, never a division by zero.
    if (gameSize.isEmpty() || space.isEmpty())
        return 1;
    // The tighter side decides: space 1920×1080 and game 640×480 give min(3, 2.25) = 2.25, with
    // bars left and right.
    return std::min(double(space.width()) / gameSize.width(), double(space.height()) / gameSize.height());
}

void ZoomFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeGame();
}

void ZoomFrame::placeGame()
{
    if (!game_ || !layout_)
        return;
    // Filling the space, the zoom is worked out again on every resize.
    if (fillsSpace_)
        layout_->setZoom(zoomToFit(size(), layout_->gameSize()));
    // Centred by halving the spare room: a frame 1920 wide and a game 1440 wide put it at x = 240.
    game_->move((width() - game_->width()) / 2, (height() - game_->height()) / 2);
}

} // namespace pelorin
