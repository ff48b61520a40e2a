// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomServerThread.h"

namespace pelorin {

ClassroomServerThread::ClassroomServerThread(ClassroomConnection connection)
    : connection_(std::move(connection))
    , context_(new QObject)
{
    // The thread is given a name so it can be told apart in debuggers and process lists.
    thread_.setObjectName(QStringLiteral("classroom-server"));
    // Queued calls run on the thread that owns their context object, so moving context_ here
    // before start() makes every job posted through it run on thread_'s event loop.
    context_->moveToThread(&thread_);
    thread_.start();
}

ClassroomServerThread::~ClassroomServerThread()
{
    // This is set before the shutdown call is queued, so jobs already waiting ahead of it return
    // without touching the server.
    stopping_ = true;
    // The connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // The server is destroyed here, on the thread that made it, and not in the
            // destructor's own thread.
            server_.reset();
            thread_.quit();
        },
        Qt::QueuedConnection);
    // This blocks until the event loop has run the shutdown call and ended, so context_ is no
    // longer in use when it is deleted.
    thread_.wait();
    delete context_;
}

void ClassroomServerThread::post(std::function<void(ClassroomServer &)> job)
{
    QMetaObject::invokeMethod(
        context_,
        [this, job = std::move(job)] {
            if (stopping_)
                return;
            // The server is made lazily by the first job that runs, from the connection settings
            // copied at construction.
            if (!server_)
                server_ = std::make_unique<ClassroomServer>(connection_);
            job(*server_);
        },
        Qt::QueuedConnection);
}

} // namespace pelorin
