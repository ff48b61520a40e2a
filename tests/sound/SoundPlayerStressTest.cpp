// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of sounds back to back against a private sound server, asked for
// as keys arrive: from queued events, many of them inside the nested event
// loops that the game's pauses run, while the server is stopped and let go
// on, and while it is replaced. Built with AddressSanitizer and UBSan: any
// fault ends the test.

#include "sound/SoundPlayer.h"

#include "PrivateSoundServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

using namespace pelorin;

namespace {

constexpr Sound sounds[] = {Sound::RightAnswer, Sound::WrongAnswer, Sound::Crash, Sound::HighScores};

// Plays a sound for each key event it gets; every fifth one pauses the way
// the crash and hit sequences do, letting the next keys in.
class KeyStorm : public QObject {
public:
    explicit KeyStorm(SoundPlayer &player) : player_(player) {}

    int played = 0;
    int deepest = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++depth_;
        deepest = qMax(deepest, depth_);
        player_.play(sounds[played % 4]);
        ++played;
        // Nested no deeper than a few pauses, as in the game: on a busy
        // machine an unbounded nest would overflow the stack first.
        if (played % 5 == 0 && depth_ < maximumDepth) {
            QElapsedTimer paused;
            paused.start();
            while (paused.elapsed() < 2)
                QCoreApplication::processEvents();
        }
        --depth_;
        return true;
    }

private:
    static constexpr int maximumDepth = 6;

    SoundPlayer &player_;
    int depth_ = 0;
};

// Keys arrive from a timer, as from the keyboard, so that they keep coming
// while a pause lets events in.
void storm(KeyStorm &keys, int count)
{
    QTimer keyboard;
    keyboard.setInterval(0);
    QObject::connect(&keyboard, &QTimer::timeout, &keys, [&keys] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::postEvent(&keys, new QEvent(QEvent::User));
    });
    keyboard.start();
    const int target = keys.played + count;
    while (keys.played < target)
        QCoreApplication::processEvents();
    keyboard.stop();
    QCoreApplication::removePostedEvents(&keys);
}

} // namespace

class SoundPlayerStressTest : public QObject {
    Q_OBJECT
private slots:
    void thousandsOfSoundsFromNestedLoops();
};

void SoundPlayerStressTest::thousandsOfSoundsFromNestedLoops()
{
    if (!PrivateSoundServer::installed())
        QSKIP("PulseAudio is not installed");
    PrivateSoundServer server;
    QVERIFY(server.start());
    qputenv("PULSE_SERVER", server.address());

    SoundPlayer player;
    KeyStorm keys(player);
    storm(keys, 3000);

    server.pause();
    ServerRelease release(server, 20);
    storm(keys, 1000);
    release.finish();
    QVERIFY2(!release.released(), "the player waited on the stopped server");
    server.resume();
    storm(keys, 1000);

    QVERIFY(server.restart());
    storm(keys, 1000);
    qInfo("%d sounds, nested up to %d deep", keys.played, keys.deepest);
    QVERIFY(keys.deepest > 1);

    // The player still plays, one sound at a time.
    player.play(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::Crash), 5000);
    QCOMPARE(server.streamsPlaying(), 1);
}

QTEST_GUILESS_MAIN(SoundPlayerStressTest)
#include "SoundPlayerStressTest.moc"
