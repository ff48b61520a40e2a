// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player against a real sound server: a private PulseAudio with a null
// sink, started, stopped, let go on and replaced by this test. Skipped where
// PulseAudio is not installed.

#include "sound/SoundPlayer.h"

#include "PrivateSoundServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace pelorin;

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newSoundReplacesTheOnePlaying();
    void stoppedServerNeverHoldsTheCaller();
    void soundComesBackWhenTheServerGoesOn();
    void soundComesBackFromANewServer();

private:
    PrivateSoundServer server_;
};

void SoundPlayerTest::initTestCase()
{
    if (!PrivateSoundServer::installed())
        QSKIP("PulseAudio is not installed");
    QVERIFY(server_.start());
    // Read when the player first connects.
    qputenv("PULSE_SERVER", server_.address());
}

void SoundPlayerTest::newSoundReplacesTheOnePlaying()
{
    SoundPlayer player;
    player.play(Sound::Crash); // over two seconds long
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::Crash), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);
    QTest::qWait(200);

    player.play(Sound::RightAnswer); // 0.8 s
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::RightAnswer), 2000);
    QCOMPARE(server_.streamsPlaying(), 1);

    // The server reports the end of a stream a while after its last sample.
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::nullopt, 4000);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 0, 1000);
}

void SoundPlayerTest::stoppedServerNeverHoldsTheCaller()
{
    auto player = std::make_unique<SoundPlayer>();
    player->play(Sound::WrongAnswer);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);

    server_.pause();
    ServerRelease release(server_, 15);
    QElapsedTimer clock;
    qint64 longestCall = 0;
    for (int i = 0; i < 200; ++i) {
        clock.start();
        player->play(i % 2 ? Sound::RightAnswer : Sound::Crash);
        longestCall = qMax(longestCall, clock.nsecsElapsed());
        QTest::qWait(10);
    }
    // A player may go while the server is stopped: a window closing.
    clock.start();
    player.reset();
    const qint64 destroyed = clock.nsecsElapsed();
    release.finish();
    QVERIFY2(!release.released(), "the player waited on the stopped server");
    qInfo("server stopped: longest play() %.3f ms, destroying the player %.3f ms", longestCall / 1e6,
          destroyed / 1e6);
    server_.resume();
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 0, 5000);
}

void SoundPlayerTest::soundComesBackWhenTheServerGoesOn()
{
    SoundPlayer player;
    server_.pause();
    ServerRelease release(server_, 15);
    for (int i = 0; i < 20; ++i) {
        player.play(Sound::RightAnswer);
        QTest::qWait(100);
    }
    // Everything asked for while the server was stopped is over by now.
    QTest::qWait(3000);
    release.finish();
    QVERIFY2(!release.released(), "the player waited on the stopped server");
    server_.resume();

    player.play(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::Crash), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);
}

void SoundPlayerTest::soundComesBackFromANewServer()
{
    SoundPlayer player;
    player.play(Sound::WrongAnswer);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);

    // The server dies and a new one starts in its place.
    QVERIFY(server_.restart());
    QTest::qWait(200);
    player.play(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(player.playingSound(), std::optional(Sound::Crash), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
