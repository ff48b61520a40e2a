// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSize.h"
#include "WindowSizeSetting.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>

class QAction;
class QActionGroup;
class QFont;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace pelorin {

class ZoomFrame;

// The main window's size: the "视图" menu, F11, full screen, and the choice
// remembered between runs. In a window of any of the three sizes the window
// is fixed at that size; full screen is the desktop's own full-screen state,
// with the menu bar still shown, so that leaving it never needs a key.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    WindowZoom(QMainWindow *window, ZoomFrame *frame);

    // Appends the "视图" menu to the menu bar.
    QMenu *addMenu(QMenuBar *menuBar, const QFont &font);
    // The menu's captions in the language now in use.
    void retranslate();

    // The size picked last, or the largest window size that fits the screen
    // if that one does not; the standard size on the first run.
    void restoreRememberedSize();
    // Shows the game at that size and remembers it.
    void choose(WindowSize size);
    // Full screen, or back to the window size it came from.
    void toggleFullScreen();

    WindowSize current() const { return current_; }
    // Whether the window at that size fits in the screen's free area.
    bool fits(WindowSize size) const;
    QAction *action(WindowSize size) const { return actions_[static_cast<std::size_t>(size)]; }
    // Where a frame of that size goes, as near the wanted place as it can
    // while inside the screen's free area.
    QPoint placeOnScreen(QPoint wanted, QSize frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(WindowSize size);
    void enableWhatFits();
    // The largest window size up to the current one whose game fits in the
    // window as it is.
    WindowSize sizeThatFitsTheWindow() const;
    void keepOnScreen();
    void remember();

    QMainWindow *window_;
    ZoomFrame *frame_;
    QMenu *menu_ = nullptr;
    QActionGroup *group_ = nullptr;
    std::array<QAction *, WindowSizes::all.size()> actions_{};
    WindowSize current_ = WindowSize::Standard;
    WindowSize inAWindow_ = WindowSize::Standard;
    // Where the window's client area was before full screen: it goes back there.
    QPoint placeInAWindow_;
};

} // namespace pelorin
