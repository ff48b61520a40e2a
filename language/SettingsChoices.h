// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Language.h"

namespace pelorin {

// The choices of the menu "设置", kept between runs in the player's
// configuration file (pelorin.conf, beside the window size).
struct SettingsChoices {
    LanguageChoice language = LanguageChoice::FollowSystem;
    bool soundOn = true;

    // The first run, a file that cannot be read, or a value we do not know
    // gives the default of that choice. Loading never writes the file.
    static SettingsChoices load();
    // Writes both choices. False when the file could not be written.
    bool save() const;
};

} // namespace pelorin
