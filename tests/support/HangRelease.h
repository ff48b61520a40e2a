// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs `release` on a thread of its own after a while unless finish() comes
// first: code under test that would wait for ever on something the test
// holds (a stopped sound server, a FIFO with no writer) is let go, and the
// test fails on released() instead of hanging.
class HangRelease {
public:
    HangRelease(std::chrono::seconds after, std::function<void()> release)
    {
        thread_ = std::thread([this, after, release = std::move(release)] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, after, [this] { return finished_; })) {
                released_ = true;
                release();
            }
        });
    }
    ~HangRelease() { finish(); }
    HangRelease(const HangRelease &) = delete;
    HangRelease &operator=(const HangRelease &) = delete;

    void finish()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    bool released() const { return released_; }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> released_{false};
    std::thread thread_;
};
