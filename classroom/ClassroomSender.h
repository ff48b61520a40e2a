// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClassroomSettings.h"
#include "ClassroomStatus.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace pelorin {

// Sends the planes the recorder kept for the server, oldest first, from a
// thread and connections of its own. The server takes each game and plane
// by the id made on the computer, so a plane sent again (after a lost
// answer, a crash, another copy of the game) is still taken once; a plane is
// struck off the computer's record only after the server has committed it.
// While the server cannot be reached it tries again after 1 s, 2 s, 4 s...
// up to a minute; the game never waits for it.
class ClassroomSender : public QObject {
    Q_OBJECT

public:
    struct Timing {
        int firstRetryMs = 1000;
        int longestRetryMs = 60000;
        int batch = 50; // planes sent in one transaction
    };

    // recordFile is practice.sqlite; nothing is done until start().
    ClassroomSender(ClassroomConnection server, QString recordFile, Timing timing, QObject *parent = nullptr);
    ClassroomSender(ClassroomConnection server, QString recordFile, QObject *parent = nullptr);
    ~ClassroomSender() override;

    // Starts the thread and sends what an earlier session left waiting.
    void start();
    // For measurements: called on the sender's thread after each batch the
    // server committed, with the time from BEGIN to COMMIT. Set before start().
    void setBatchCommitted(std::function<void(qint64 microseconds, int planes)> heard);

    // A plane was kept for the server: send soon. Any thread may call this
    // (the recorder's does).
    void planeKept();
    // Stops after the transaction in hand; what is not sent waits on disk.
    void stop();

    // The planes still waiting, as last counted (-1 before the first count).
    int waiting() const { return waiting_.load(); }
    // Planes the server refused for good (a child removed from the class,
    // a value it does not take); they are struck off and logged.
    int refused() const { return refused_.load(); }
    ClassroomStatus status() const;

signals:
    // From the sender's thread; a receiver in the window gets them queued.
    void waitingChanged(int count);
    void statusChanged();

private:
    class Worker;
    friend class Worker;
    void publish(const ClassroomStatus &status);
    void publishWaiting(int count);

    ClassroomConnection server_;
    QString recordFile_;
    Timing timing_;
    QThread thread_;
    std::function<void(qint64, int)> batchCommitted_;
    QMutex workerMutex_;
    Worker *worker_ = nullptr;
    std::atomic<int> waiting_{-1};
    std::atomic<int> refused_{0};
    mutable QMutex statusMutex_;
    ClassroomStatus status_;
};

} // namespace pelorin
