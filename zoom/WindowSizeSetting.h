// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSize.h"

#include <QString>

namespace pelorin {

// The window size picked last, kept between runs in the player's
// configuration folder (~/.config/pelorin/pelorin.conf).
struct WindowSizeSetting {
    WindowSize size = WindowSize::Standard;
    // The window size to go back to when full screen is left.
    WindowSize inAWindow = WindowSize::Standard;

    static QString filePath();
    // The first run, or a file that cannot be read, gives the standard size.
    static WindowSizeSetting load();
    // False when the file could not be written.
    bool save() const;
};

} // namespace pelorin
