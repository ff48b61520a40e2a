// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include <algorithm>

namespace pelorin {

// The game's timers. The game's speeds are tuned for timers that fire at
// most once every 16 ms: a shorter period runs at that rate, so the fastest
// planes and the missile move as fast as they are meant to.
class TickTimer : public QTimer {
public:
    static constexpr int shortestPeriod = 16;

    explicit TickTimer(QObject *parent = nullptr)
        : QTimer(parent)
    {
        setTimerType(Qt::PreciseTimer);
    }

    void setPeriod(int milliseconds) { setInterval(std::max(milliseconds, shortestPeriod)); }

    // Switching on a running timer leaves its count alone.
    void setRunning(bool running)
    {
        if (!running)
            stop();
        else if (!isActive())
            start();
    }
};

} // namespace pelorin
