// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWindowSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace pelorin {

namespace {

// Sends a window that was maximised back to its size, once the maximise has
// been taken: the compositor (or the toolkit's own title bar) may offer it
// whatever the window asks.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget *window, QSize size)
        : QObject(window)
        , window_(window)
        , size_(size)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange
            && window_->windowState().testFlag(Qt::WindowMaximized)) {
            QTimer::singleShot(0, this, [this] {
                window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
                window_->resize(size_);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window_;
    QSize size_;
};

} // namespace

bool compositorSetsWindowSizes()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void holdWindowSize(QWidget *window, QSize size)
{
    if (!compositorSetsWindowSizes()) {
        window->setFixedSize(size);
        return;
    }
    // No minimum either: a compositor may ask for less than the content.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(size);
    keepSizeWhenMaximised(window, size);
}

void keepSizeWhenMaximised(QWidget *window, QSize size)
{
    // Full screen is left alone: a kiosk compositor makes every window so,
    // and refusing it would fight the compositor for ever.
    new SizeKeeper(window, size);
}

} // namespace pelorin
