// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a sound server (CTest points the player at one that does not
// exist) every play returns, nothing plays, and nothing breaks.

#include "sound/SoundPlayer.h"

#include <QTest>

using namespace pelorin;

class SoundPlayerSilentTest : public QObject {
    Q_OBJECT
private slots:
    void playsNothingAndCarriesOn();
    void playersComeAndGo();
};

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

QTEST_GUILESS_MAIN(SoundPlayerSilentTest)
#include "SoundPlayerSilentTest.moc"
