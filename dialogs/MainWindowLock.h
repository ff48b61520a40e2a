// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QWidget>

namespace pelorin {

// Keeps the main window disabled while any secondary window is open. The
// secondary windows of one main window share a count kept on that window, so
// it is enabled again only when the last of them closes. While the lock is
// held, a click that activates the main window hands the activation back to
// the secondary window, so it is never buried and keeps the keyboard.
class MainWindowLock : public QObject {
public:
    // window is the secondary window that holds the lock.
    MainWindowLock(QWidget *mainWindow, QWidget *window);
    ~MainWindowLock();
    MainWindowLock(const MainWindowLock &) = delete;
    MainWindowLock &operator=(const MainWindowLock &) = delete;

    // Both may be called more than once; only the first call after the other counts.
    void acquire();
    void release();

    bool held() const { return held_; }

private:
    void onFocusWindowChanged(QWindow *focused);

private:
    QPointer<QWidget> mainWindow_;
    QWidget *window_;
    bool held_ = false;
};

} // namespace pelorin
