// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowZoom.h"

#include "FixedWindowSize.h"
#include "ZoomFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace pelorin {

namespace {

// Where the compositor sets window sizes it does not say how much of the
// screen its panels take, nor, before the window is shown, how large its
// frame is: room for both is kept (a panel of 32 to 48 pixels on the common
// desktops, a title bar of about 30).
constexpr QSize roomForThePanelsAndFrame{16, 96};

const char *const actionNames[WindowSizes::all.size()] = {
    "standardSizeAction", "oneAndAHalfSizeAction", "doubleSizeAction", "fullScreenAction",
};

} // namespace

WindowZoom::WindowZoom(QMainWindow *window, ZoomFrame *frame)
    : QObject(window)
    , window_(window)
    , frame_(frame)
{
    // Full screen may also be entered or left by the desktop itself.
    window_->installEventFilter(this);
}

QMenu *WindowZoom::addMenu(QMenuBar *menuBar, const QFont &font)
{
    QMenu *menu = menuBar->addMenu(tr("视图"));
    menu_ = menu;
    menu->setObjectName(QStringLiteral("viewMenu"));
    menu->setFont(font);
    group_ = new QActionGroup(menu);
    group_->setExclusive(true);
    for (WindowSize size : WindowSizes::all) {
        QAction *item = menu->addAction(WindowSizes::captionOf(size));
        item->setObjectName(QString::fromLatin1(actionNames[static_cast<std::size_t>(size)]));
        item->setCheckable(true);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, [this, size] { choose(size); });
        actions_[static_cast<std::size_t>(size)] = item;
    }
    // Shown beside the item; the main window's key handling toggles full
    // screen with it wherever the focus is.
    action(WindowSize::FullScreen)->setShortcut(QKeySequence(Qt::Key_F11));
    action(WindowSize::FullScreen)->setShortcutContext(Qt::WidgetShortcut);
    action(current_)->setChecked(true);
    connect(menu, &QMenu::aboutToShow, this, &WindowZoom::enableWhatFits);
    return menu;
}

void WindowZoom::retranslate()
{
    if (!menu_)
        return;
    menu_->setTitle(tr("视图"));
    for (WindowSize size : WindowSizes::all)
        action(size)->setText(WindowSizes::captionOf(size));
}

void WindowZoom::restoreRememberedSize()
{
    const WindowSizeSetting remembered = WindowSizeSetting::load();
    const auto fitting = [this](WindowSize size) { return fits(size); };
    inAWindow_ = WindowSizes::largestFitting(remembered.inAWindow, fitting);
    show(WindowSizes::largestFitting(remembered.size, fitting));
}

void WindowZoom::choose(WindowSize size)
{
    show(size);
    remember();
}

void WindowZoom::toggleFullScreen()
{
    choose(current_ == WindowSize::FullScreen ? inAWindow_ : WindowSize::FullScreen);
}

bool WindowZoom::fits(WindowSize size) const
{
    const QScreen *screen = window_->screen();
    if (size == WindowSize::FullScreen || !screen)
        return true;
    QSize needed = frame_->gameSizeAt(WindowSizes::zoomOf(size));
    needed.rheight() += window_->menuBar()->sizeHint().height();
    // The desktop's frame, once it is known.
    if (compositorSetsWindowSizes())
        needed += roomForThePanelsAndFrame;
    else if (window_->isVisible() && !window_->isFullScreen())
        needed += window_->frameGeometry().size() - window_->geometry().size();
    const QSize available = screen->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

void WindowZoom::show(WindowSize size)
{
    const bool wasFullScreen = window_->isFullScreen();
    current_ = size;
    if (size == WindowSize::FullScreen) {
        if (!wasFullScreen)
            placeInAWindow_ = window_->geometry().topLeft();
        window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame_->fillSpace();
        window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    } else {
        inAWindow_ = size;
        if (wasFullScreen)
            window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        frame_->fitGameAt(WindowSizes::zoomOf(size));
        if (compositorSetsWindowSizes()) {
            // Held to its size, the window would die of the first maximise
            // (see FixedWindowSize.h). A size of its own is asked for only
            // while the compositor has not set one.
            window_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            if (!wasFullScreen && !(window_->windowState() & Qt::WindowMaximized))
                window_->resize(window_->sizeHint());
        } else {
            window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
            window_->layout()->activate();
            // Until the desktop has answered, the window's place is still the
            // screen's corner; without this the window would land there.
            if (wasFullScreen)
                window_->setGeometry(QRect(placeInAWindow_, window_->size()));
            keepOnScreen();
        }
    }
    if (QAction *item = action(size))
        item->setChecked(true);
}

WindowSize WindowZoom::sizeThatFitsTheWindow() const
{
    const QSize room = frame_->size();
    return WindowSizes::largestFitting(current_, [this, room](WindowSize size) {
        const QSize game = frame_->gameSizeAt(WindowSizes::zoomOf(size));
        return game.width() <= room.width() && game.height() <= room.height();
    });
}

void WindowZoom::enableWhatFits()
{
    for (WindowSize size : WindowSizes::all)
        action(size)->setEnabled(size == WindowSize::Standard || size == current_ || fits(size));
}

QPoint WindowZoom::placeOnScreen(QPoint wanted, QSize frame) const
{
    const QScreen *screen = window_->screen();
    if (!screen)
        return wanted;
    // Moved no further than it takes; a frame larger than the free area
    // keeps its top-left corner, with the title bar, on the screen.
    const QRect available = screen->availableGeometry();
    return {std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frame.height()))};
}

void WindowZoom::keepOnScreen()
{
    if (!window_->isVisible())
        return;
    const QSize frame = window_->size() + (window_->frameGeometry().size() - window_->geometry().size());
    const QPoint place = placeOnScreen(window_->frameGeometry().topLeft(), frame);
    if (place != window_->frameGeometry().topLeft())
        window_->move(place);
}

void WindowZoom::remember()
{
    if (WindowSizeSetting{current_, inAWindow_}.save())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(),
                                tr("窗口大小没能记下来，下次打开时还是原来的大小。"), QMessageBox::Ok,
                                window_);
    box->setObjectName(QStringLiteral("windowSizeNotSaved"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::WindowStateChange) {
        const bool fullScreen = window_->isFullScreen();
        // Entered or left by the desktop, not from the menu or with F11.
        if (fullScreen && current_ != WindowSize::FullScreen)
            show(WindowSize::FullScreen);
        else if (!fullScreen && current_ == WindowSize::FullScreen && !window_->isMinimized())
            show(inAWindow_);
        // Back from maximised, where the compositor sets sizes: the window
        // returns to the size and place it had before, which the program
        // cannot change to those of a larger size picked meanwhile without
        // the compositor leaving part of it off the screen. The game takes
        // the size that window has.
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if (compositorSetsWindowSizes() && change->oldState().testFlag(Qt::WindowMaximized)
            && window_->windowState() == Qt::WindowNoState && current_ != WindowSize::FullScreen)
            QTimer::singleShot(0, this, [this] { choose(sizeThatFitsTheWindow()); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
