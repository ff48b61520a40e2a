// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWindowSize.h"

#include <QGuiApplication>
#include <QWidget>

namespace pelorin {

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
}

} // namespace pelorin
