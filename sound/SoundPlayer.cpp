// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundPlayer.h"

#include "assets/Assets.h"
#include "WaveData.h"

namespace pelorin {

namespace {

// The output names each sound by a tag other than 0.
int tagOf(Sound sound)
{
    return static_cast<int>(sound) + 1;
}

} // namespace

void SoundPlayer::play(Sound sound)
{
    if (muted_)
        return;
    used_ = true;
    // The bytes are taken from the asset on every play; the output keeps its
    // own reference to them for as long as they can be playing.
    const std::optional<WaveData> wave = parseWave(Assets::sound(sound));
    if (!wave) {
        output_.stop();
        return;
    }
    output_.play(*wave, tagOf(sound));
}

void SoundPlayer::prepare()
{
    if (muted_)
        return;
    used_ = true;
    output_.connect();
}

void SoundPlayer::setMuted(bool muted)
{
    // Stopped only once used: a player muted from the start never wakes the output.
    if (muted && !muted_ && used_)
        output_.stop();
    muted_ = muted;
}

std::optional<Sound> SoundPlayer::playingSound() const
{
    const int tag = output_.playingTag();
    for (Sound sound : {Sound::Crash, Sound::WrongAnswer, Sound::RightAnswer, Sound::HighScores}) {
        if (tagOf(sound) == tag)
            return sound;
    }
    return std::nullopt;
}

} // namespace pelorin
