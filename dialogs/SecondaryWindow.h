// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainWindowLock.h"

#include <QColor>
#include <QSize>
#include <QWidget>

namespace pelorin {

// What the help, top-ten and record windows share. Each is a dialog of the
// main window, so it stays above it, with a title and a close box; Esc closes
// it as the close box does; the main window is disabled while it is open; and
// it has the game's Chinese font and colours of its own, its text colours as
// well as its background, so it reads the same whatever the desktop's colours.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor background;
        qreal fontPoints;
        // The window's one size; none for a window that may be resized and
        // maximised.
        QSize fixedSize;
    };

protected:
    SecondaryWindow(QWidget *mainWindow, const QString &title, const Look &look);

    // Disables the main window and brings this one to the front with the keyboard.
    void showInFront();

    void closeEvent(QCloseEvent *event) override;

private:
    MainWindowLock lock_;
};

} // namespace pelorin
