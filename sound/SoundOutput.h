// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WaveData.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace pelorin {

// Plays one sound at a time through the PulseAudio server, from a thread of
// its own. Whoever calls it never waits on the server: a request is stored
// and the thread is woken, nothing more. A stalled, slow or vanished server
// means silence, never a wait; when it answers again, or a new one starts,
// the next sound is played through it.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    // Starts connecting to the server now, so that the first sound does not
    // wait for the connection.
    void connect();
    // Replaces the sound playing (or about to) by this one. tag names the
    // sound for playingTag(); it must not be 0.
    void play(const WaveData &wave, int tag);
    void stop();

    // The tag of the sound the server is playing for us, 0 when none.
    int playingTag() const { return playingTag_.load(); }
    // How often a connection to the server was made; the sound tests and
    // measurements read it.
    int connectionsMade() const { return connectionsMade_.load(); }

    // How long the server may keep us waiting for an answer before the
    // connection is given up and made anew for the next sound.
    static constexpr std::chrono::milliseconds answerTimeout{1500};

private:
    struct Request {
        WaveData wave;
        int tag = 0;
        std::chrono::steady_clock::time_point requestedAt;
    };
    class Connection;

    void run();

    // What the caller hands to the thread; guarded by mutex_.
    std::mutex mutex_;
    std::optional<Request> pending_;
    bool stopRequested_ = false;
    bool connectRequested_ = false;
    bool quit_ = false;

    std::atomic<int> playingTag_{0};
    std::atomic<int> connectionsMade_{0};
    // Made before the thread starts so that play() can always wake it.
    std::unique_ptr<Connection> connection_;
    std::thread thread_;
};

} // namespace pelorin
