// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowLock.h"

#include <QGuiApplication>
#include <QTimer>

namespace pelorin {

namespace {
constexpr char countProperty[] = "pelorinOpenSecondaryWindows";

int openCount(const QWidget *mainWindow)
{
    return mainWindow->property(countProperty).toInt();
}
} // namespace

MainWindowLock::MainWindowLock(QWidget *mainWindow, QWidget *window)
    : mainWindow_(mainWindow)
    , window_(window)
{
    // The secondary window is a transient of the main window, so the main
    // window counts as active all along; only the focus tells a click on it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindowLock::onFocusWindowChanged);
}

MainWindowLock::~MainWindowLock()
{
    release();
}

void MainWindowLock::acquire()
{
    if (held_)
        return;
    held_ = true;
    if (!mainWindow_)
        return;
    mainWindow_->setProperty(countProperty, openCount(mainWindow_) + 1);
    mainWindow_->setEnabled(false);
    // Disabling a widget disables its child windows too; this one must stay usable.
    window_->setEnabled(true);
}

void MainWindowLock::onFocusWindowChanged(QWindow *focused)
{
    if (!held_ || !mainWindow_ || !focused || focused != mainWindow_->windowHandle() || !window_->isVisible())
        return;
    // After the focus change has settled, or the window manager's own would win.
    QTimer::singleShot(0, window_, [window = window_] {
        window->raise();
        window->activateWindow();
    });
}

void MainWindowLock::release()
{
    if (!held_)
        return;
    held_ = false;
    if (!mainWindow_)
        return;
    const int count = qMax(0, openCount(mainWindow_) - 1);
    mainWindow_->setProperty(countProperty, count);
    if (count == 0)
        mainWindow_->setEnabled(true);
}

} // namespace pelorin
