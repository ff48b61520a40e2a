// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how the sound layer behaves against the sound server it finds
// (scripts/measure-sound starts a private one with a null sink):
//  - the cost of starting it: the first play's time, memory and threads;
//  - the time from play(Sound::RightAnswer) until its first sample comes out of the
//    server's mix, heard through the null sink's monitor;
//  - how long play takes when it replaces a sound still playing.

#include "sound/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using pelorin::Sound;
using pelorin::SoundPlayer;

namespace {

long statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long rssBefore = statusField("VmRSS");
    const long threadsBefore = statusField("Threads");

    SoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.play(Sound::RightAnswer);
    const qint64 firstPlay = clock.nsecsElapsed();
    const long rssAfter = statusField("VmRSS");
    const long threadsAfter = statusField("Threads");
    std::printf("first play of the right-answer chime, returned after %.3f ms\n", milliseconds(firstPlay));
    std::printf("memory added: %ld kB resident (%ld -> %ld kB); threads added: %ld\n", rssAfter - rssBefore,
                rssBefore, rssAfter, threadsAfter - threadsBefore);
    // The player hands the sound to its own thread; the server starts it a
    // moment later.
    QElapsedTimer started;
    started.start();
    while (player.playingSound() != Sound::RightAnswer && started.elapsed() < 2000)
        QThread::msleep(1);
    if (player.playingSound() != Sound::RightAnswer) {
        std::printf("no sound server or device: the player stays silent\n");
        return 0;
    }
    std::printf("first sound playing %.1f ms after its play()\n", milliseconds(clock.nsecsElapsed()));
    runEventsFor(1000);

    // Listen to the server's output through the monitor of its default sink,
    // with a recorder asked for the smallest latency it can give.
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                                             QStringLiteral("--format=u8"), QStringLiteral("--channels=1"),
                                             QStringLiteral("--rate=11025"), QStringLiteral("--latency-msec=1")});
    if (!recorder.waitForStarted(3000)) {
        std::printf("cannot start parec to listen on the monitor\n");
        return 1;
    }
    QIODevice *heard = &recorder;
    // parec takes a while to deliver its first bytes; wait for them.
    QElapsedTimer warmUp;
    warmUp.start();
    while (recorder.bytesAvailable() == 0 && warmUp.elapsed() < 3000)
        recorder.waitForReadyRead(50);
    std::printf("recorder delivering after %lld ms\n", warmUp.elapsed());
    runEventsFor(300);

    std::vector<double> latencies;
    std::vector<double> playCalls;
    // The first round only settles the recorder; it is not counted.
    for (int round = 0; round < 9; ++round) {
        heard->readAll();
        QElapsedTimer since;
        since.start();
        player.play(Sound::RightAnswer);
        if (round > 0)
            playCalls.push_back(milliseconds(since.nsecsElapsed()));
        double arrived = -1;
        while (since.elapsed() < 1000 && arrived < 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            recorder.waitForReadyRead(1);
            const QByteArray bytes = heard->readAll();
            for (char sample : bytes) {
                if (std::abs(int(uchar(sample)) - 128) > 2) {
                    arrived = milliseconds(since.nsecsElapsed());
                    break;
                }
            }
            if (arrived < 0)
                QThread::usleep(200);
        }
        if (round > 0)
            latencies.push_back(arrived);
        else
            std::printf("settling round: %.1f ms\n", arrived);
        runEventsFor(1000);
    }
    std::printf("each:");
    for (double latency : latencies)
        std::printf(" %.1f", latency);
    std::printf(" ms\n");
    std::sort(latencies.begin(), latencies.end());
    std::printf("right-answer chime to first sample heard at the null sink's monitor, 8 plays: "
                "min %.1f, median %.1f, max %.1f ms (includes the monitor's own capture delay)\n",
                latencies.front(), latencies[latencies.size() / 2], latencies.back());
    std::sort(playCalls.begin(), playCalls.end());
    std::printf("Play call itself: median %.2f ms, max %.2f ms\n", playCalls[playCalls.size() / 2], playCalls.back());

    // Replacing: Play while the long crash sound is still going.
    std::vector<double> replaceCalls;
    for (int round = 0; round < 5; ++round) {
        player.play(Sound::Crash);
        runEventsFor(300);
        QElapsedTimer since;
        since.start();
        player.play(Sound::WrongAnswer);
        replaceCalls.push_back(milliseconds(since.nsecsElapsed()));
        runEventsFor(600);
    }
    std::sort(replaceCalls.begin(), replaceCalls.end());
    std::printf("Play replacing a sound still playing: median %.2f ms, max %.2f ms\n",
                replaceCalls[replaceCalls.size() / 2], replaceCalls.back());
    recorder.kill();
    recorder.waitForFinished(1000);
    return 0;
}
