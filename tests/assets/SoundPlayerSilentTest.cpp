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
    for (int number : {101, 103, 104, 105, 102, 0, -1}) {
        mainWindowPlayer.Play(number);
        highScorePlayer.Play(number);
        QCOMPARE(mainWindowPlayer.playingNumber(), 0);
        QCOMPARE(highScorePlayer.playingNumber(), 0);
    }
    QTest::qWait(50);
    QCOMPARE(mainWindowPlayer.playingNumber(), 0);
}

QTEST_GUILESS_MAIN(SoundPlayerSilentTest)
#include "SoundPlayerSilentTest.moc"
