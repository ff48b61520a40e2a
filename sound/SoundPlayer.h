// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Sound.h"
#include "SoundOutput.h"

#include <optional>

namespace pelorin {

// Plays the game's sounds from memory without waiting. The program has one
// player, so one sound plays at a time whichever window starts it: a new
// sound replaces the one playing. Without a sound server the game runs
// silently, and a stalled one never holds the game up.
class SoundPlayer {
public:
    void play(Sound sound);

    // Connects to the sound server ahead of the first sound; a window may
    // call this once it is on screen so that the first sound does not wait.
    void prepare();

    // Muted, the player plays nothing and connects to no server; what plays
    // stops. Unmuted, it connects again for the next sound.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // The sound the server is playing for us, if any.
    std::optional<Sound> playingSound() const;

private:
    SoundOutput output_;
    bool muted_ = false;
    bool used_ = false;
};

} // namespace pelorin
