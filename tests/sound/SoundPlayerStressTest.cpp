// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of sounds back to back against a private sound server, asked for
// as keys arrive and as the waits of crash and hit sequences end, all from
// the one event loop, while the server is stopped and let go on, and while
// it is replaced. Built with AddressSanitizer and UBSan: any fault ends the
// test.

#include "sound/SoundPlayer.h"

#include "PrivateSoundServer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

using namespace pelorin;

namespace {

constexpr Sound sounds[] = {Sound::RightAnswer, Sound::WrongAnswer, Sound::Crash, Sound::HighScores};

// Plays a sound for each key event it gets; every fifth one begins a short
// wait, as a crash or hit sequence does, and the wait's end plays a sound
// too, in between the keys that keep coming.
class KeyStorm : public QObject {
public:
    explicit KeyStorm(SoundPlayer &player)
        : player_(player)
    {
        sequenceStep_.setSingleShot(true);
        sequenceStep_.setInterval(2);
        connect(&sequenceStep_, &QTimer::timeout, this, [this] {
            play();
            ++fromSequenceSteps;
        });
    }

    int played = 0;
    int fromSequenceSteps = 0;

    // The keys have stopped: no wait is left to end with a sound.
    void stop() { sequenceStep_.stop(); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        play();
        if (played % 5 == 0 && !sequenceStep_.isActive())
            sequenceStep_.start();
        return true;
    }

private:
    void play()
    {
        player_.play(sounds[played % 4]);
        ++played;
    }

    SoundPlayer &player_;
    QTimer sequenceStep_;
};

// Keys arrive from a timer, as from the keyboard, so that they keep coming
// while a sequence waits.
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
    keys.stop();
}

} // namespace

class SoundPlayerStressTest : public QObject {
    Q_OBJECT
private slots:
    void thousandsOfSoundsFromKeysAndSequenceSteps();
};

void SoundPlayerStressTest::thousandsOfSoundsFromKeysAndSequenceSteps()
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
    qInfo("%d sounds, %d of them at the end of a sequence's wait", keys.played, keys.fromSequenceSteps);
    QVERIFY(keys.fromSequenceSteps > 0);

    // The player still plays, one sound at a time.
    player.play(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::Crash), 5000);
    QCOMPARE(server.streamsPlaying(), 1);
}

QTEST_GUILESS_MAIN(SoundPlayerStressTest)
#include "SoundPlayerStressTest.moc"
