// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a Qt Widgets program (LD_PRELOAD) by scripts/measure-startup:
// once the program's first window has been painted it writes the start-up
// figures and ends the program. The program itself is left as it is built.
#include "StartupFigures.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Filters installed later are asked first. Moved to the front as the
        // first window shows, the probe sees the first paint before anything
        // the program itself waits on it for (the game sets its window icon
        // then), and reports before that work: the moment measured is the
        // painted window, not what follows it.
        if (!shown_ && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            shown_ = true;
            qApp->installEventFilter(this);
        }
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->isVisible()) {
            done_ = true;
            // After this pass of the event loop: the window is painted and flushed.
            QTimer::singleShot(0, [] {
                startup::report("libfirst-paint-probe");
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool shown_ = false;
    bool done_ = false;
};

void watchFirstPaint()
{
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
