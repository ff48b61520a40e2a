// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClassroomServer.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace pelorin {

// The classroom server reached from a thread of its own: ClassroomServer
// waits for the network and belongs to the thread that made it, so a window
// hands it jobs and hears back through queued calls.
class ClassroomServerThread {
public:
    explicit ClassroomServerThread(ClassroomConnection connection);
    // Drops the jobs not yet begun and waits for the one in hand (at most
    // the connection's and the statement's time-outs).
    ~ClassroomServerThread();

    ClassroomServerThread(const ClassroomServerThread &) = delete;
    ClassroomServerThread &operator=(const ClassroomServerThread &) = delete;

    // Runs the job on the thread, after those posted before it. The server
    // is made by the first job.
    void post(std::function<void(ClassroomServer &)> job);

private:
    ClassroomConnection connection_;
    QThread thread_;
    QObject *context_ = nullptr; // lives on thread_
    std::unique_ptr<ClassroomServer> server_; // used on thread_ only
    std::atomic<bool> stopping_{false};
};

} // namespace pelorin
