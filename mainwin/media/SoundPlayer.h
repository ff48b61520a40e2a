// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudio>
#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include "Sound.h"

#include <memory>
#include <optional>

class QAudioSink;

namespace pelorin {

// Plays the game's sounds from memory without waiting. Each window that
// plays sounds owns one player, and so its own buffer. A new sound replaces
// the one playing. Without an audio device the game runs silently.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void play(Sound sound);

    // The audio system starts on the first play. A window may call this once
    // it is on screen so that the first sound does not pay for the start.
    static void prepareAudio();

    // The sound started last, while it is still being played.
    std::optional<Sound> playingSound() const;

private:
    void stop();
    void onStateChanged(QAudio::State state);

    // The bytes being played. Replaced only after the sink reading them is gone.
    QByteArray samples_;
    QBuffer reader_;
    std::unique_ptr<QAudioSink> sink_;
    std::optional<Sound> playing_;
};

} // namespace pelorin
