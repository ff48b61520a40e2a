// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a sound server (CTest points the player at one that does not
// exist) every play returns, nothing plays, and nothing breaks. Without the
// sound library the same, said once. The library is loaded only once a
// sound is prepared.

#include "sound/SoundPlayer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace pelorin;

namespace {

bool pulseLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse.so");
}

} // namespace

class SoundPlayerSilentTest : public QObject {
    Q_OBJECT
private slots:
    // First: the library is not loaded before then.
    void libraryIsLoadedWhenTheFirstSoundIsPrepared();
    void playsNothingAndCarriesOn();
    void withoutTheLibraryIsSilentAndSaysSoOnce();
    void playersComeAndGo();
};

void SoundPlayerSilentTest::libraryIsLoadedWhenTheFirstSoundIsPrepared()
{
    SoundPlayer player;
    QVERIFY(!pulseLibraryMapped());
    player.play(Sound::Crash);
    QTRY_VERIFY(pulseLibraryMapped());
}

void SoundPlayerSilentTest::playsNothingAndCarriesOn()
{
    QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QStringLiteral("no-server")));
    SoundPlayer player;
    player.prepare();
    for (Sound sound : {Sound::Crash, Sound::WrongAnswer, Sound::RightAnswer, Sound::HighScores, Sound(99)}) {
        player.play(sound);
        QVERIFY(!player.playingSound());
    }
    QTest::qWait(200);
    QVERIFY(!player.playingSound());
}

void SoundPlayerSilentTest::playersComeAndGo()
{
    // Each player's thread must see that it is to end, however soon after
    // its start or its last sound that comes.
    for (int i = 0; i < 500; ++i) {
        SoundPlayer player;
        if (i % 2)
            player.play(Sound::WrongAnswer);
    }
}

void SoundPlayerSilentTest::withoutTheLibraryIsSilentAndSaysSoOnce()
{
    const char *missing = "libpelorin-no-such-sound-library.so.0";
    const QRegularExpression said(QStringLiteral("libpelorin-no-such-sound-library"));
    QTest::ignoreMessage(QtWarningMsg, said);
    QTest::failOnWarning(said);
    WaveData wave;
    wave.channels = 1;
    wave.sampleRate = 22050;
    wave.bitsPerSample = 8;
    wave.samples = QByteArray(22050, char(0x80));
    for (int output = 0; output < 2; ++output) {
        SoundOutput sound(missing);
        sound.connect();
        sound.play(wave, 1);
        QTRY_VERIFY(sound.libraryMissing());
        sound.play(wave, 1);
        QTest::qWait(50);
        QCOMPARE(sound.playingTag(), 0);
        QCOMPARE(sound.connectionsMade(), 0);
    }
}

QTEST_GUILESS_MAIN(SoundPlayerSilentTest)
#include "SoundPlayerSilentTest.moc"
