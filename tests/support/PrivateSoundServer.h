// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A PulseAudio server of the test's own with a null sink, started on a socket
// in a temporary folder; any desktop sound server is left alone. The test can
// stop it (SIGSTOP) as a stalled server, let it go on, or replace it by a new
// one on the same socket.

#include "HangRelease.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <signal.h>

class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;
    ~PrivateSoundServer() { kill(); }

    static bool installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
    }

    // Starts the server and waits for its socket; false if it did not come up.
    bool start()
    {
        if (!runtime_.isValid())
            return false;
        QFile::remove(socket());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("HOME"), runtime_.path());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.remove(QStringLiteral("DISPLAY"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                       QStringLiteral("module-null-sink sink_name=test"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket())});
        if (!server_.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (QFile::exists(socket()) && streamsPlaying() >= 0)
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    QString socket() const { return runtime_.filePath(QStringLiteral("native")); }
    // The value of PULSE_SERVER that reaches this server.
    QByteArray address() const { return "unix:" + socket().toLocal8Bit(); }
    qint64 processId() const { return server_.processId(); }

    // A stalled server: the process stops, its socket stays.
    void pause() { signal(SIGSTOP); }
    void resume() { signal(SIGCONT); }

    // The server is gone for good and a new one takes its socket.
    bool restart()
    {
        kill();
        return start();
    }

    void kill()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        signal(SIGCONT);
        server_.kill();
        server_.waitForFinished(5000);
    }

    // The streams the server is playing right now; -1 when it does not answer.
    int streamsPlaying() const
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + QString::fromLocal8Bit(address()),
                                              QStringLiteral("list"), QStringLiteral("short"),
                                              QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(3000)) {
            pactl.kill();
            pactl.waitForFinished(1000);
            return -1;
        }
        if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return -1;
        int streams = 0;
        for (const QByteArray &line : pactl.readAllStandardOutput().split('\n'))
            streams += line.trimmed().isEmpty() ? 0 : 1;
        return streams;
    }

private:
    void signal(int number)
    {
        if (server_.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(server_.processId()), number);
    }

    QTemporaryDir runtime_;
    QProcess server_;
};

// Lets a stopped server go on after a while unless finished first: a caller
// that waits on the stopped server is released, and the test fails on
// released() instead of hanging.
class ServerRelease : public HangRelease {
public:
    ServerRelease(PrivateSoundServer &server, int seconds)
        : HangRelease(std::chrono::seconds(seconds),
                      [pid = static_cast<pid_t>(server.processId())] { ::kill(pid, SIGCONT); })
    {
    }
};
