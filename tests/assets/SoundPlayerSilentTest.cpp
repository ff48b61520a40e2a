// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a sound server (CTest points the player at one that does not
// exist) every Play returns, nothing plays, and nothing breaks.

#include "SoundPlayer.h"

#include <QTest>

using namespace pelorin;

class SoundPlayerSilentTest : public QObject {
    Q_OBJECT
private slots:
    void playsNothingAndCarriesOn();
};

void SoundPlayerSilentTest::playsNothingAndCarriesOn()
{
    QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QStringLiteral("no-server")));
    SoundPlayer::prepareAudio();
    SoundPlayer mainWindowPlayer;
    SoundPlayer highScorePlayer;
    for (Sound sound : {Sound::Crash, Sound::WrongAnswer, Sound::RightAnswer, Sound::HighScores, Sound(99)}) {
        mainWindowPlayer.play(sound);
        highScorePlayer.play(sound);
        QVERIFY(!mainWindowPlayer.playingSound());
        QVERIFY(!highScorePlayer.playingSound());
    }
    QTest::qWait(50);
    QVERIFY(!mainWindowPlayer.playingSound());
}

QTEST_GUILESS_MAIN(SoundPlayerSilentTest)
#include "SoundPlayerSilentTest.moc"
