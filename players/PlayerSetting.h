// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace pelorin {

// The player picked last, kept between runs beside the window size, by the
// player's row in the record (a rename keeps it).
struct PlayerSetting {
    // 0 on the first run, before any player was picked, or when the file
    // cannot be read.
    static qint64 load();
    // False when the file could not be written.
    static bool save(qint64 playerId);
};

} // namespace pelorin
