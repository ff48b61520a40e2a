// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player against a real sound server: a private PulseAudio with a null
// sink, started and stopped by this test. Skipped where PulseAudio is not
// installed.

#include "SoundPlayer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void newSoundReplacesTheOnePlaying();
    void eachPlayerKeepsItsOwnSound();

private:
    // The streams the server is playing right now.
    int streamsPlaying();

    QTemporaryDir runtime_;
    QProcess server_;
};

void SoundPlayerTest::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pulseaudio.isEmpty() || pactl.isEmpty())
        QSKIP("PulseAudio is not installed");
    QVERIFY(runtime_.isValid());
    const QString socket = runtime_.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                               QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-level=error"),
                               QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=test"),
                               QStringLiteral("-L"),
                               QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
    QVERIFY(server_.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 5000);
    // Read when the audio layer starts, that is at the first Play.
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
}

void SoundPlayerTest::cleanupTestCase()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
    }
}

int SoundPlayerTest::streamsPlaying()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(3000))
        return -1;
    int streams = 0;
    for (const QByteArray &line : pactl.readAllStandardOutput().split('\n'))
        streams += line.trimmed().isEmpty() ? 0 : 1;
    return streams;
}

void SoundPlayerTest::newSoundReplacesTheOnePlaying()
{
    SoundPlayer player;
    player.play(Sound::Crash); // over two seconds long
    QCOMPARE(player.playingSound(), std::optional(Sound::Crash));
    QTRY_COMPARE_WITH_TIMEOUT(streamsPlaying(), 1, 2000);
    QTest::qWait(200);

    player.play(Sound::RightAnswer); // 0.8 s
    QCOMPARE(player.playingSound(), std::optional(Sound::RightAnswer));
    QCOMPARE(streamsPlaying(), 1);

    // The server reports the end of a stream a while after its last sample.
    QTRY_VERIFY_WITH_TIMEOUT(!player.playingSound(), 4000);
    QTRY_COMPARE_WITH_TIMEOUT(streamsPlaying(), 0, 1000);
}

void SoundPlayerTest::eachPlayerKeepsItsOwnSound()
{
    auto *highScorePlayer = new SoundPlayer;
    SoundPlayer mainWindowPlayer;
    highScorePlayer->play(Sound::HighScores);
    mainWindowPlayer.play(Sound::Crash);
    QCOMPARE(highScorePlayer->playingSound(), std::optional(Sound::HighScores));
    QCOMPARE(mainWindowPlayer.playingSound(), std::optional(Sound::Crash));
    QTRY_COMPARE_WITH_TIMEOUT(streamsPlaying(), 2, 2000);

    // A window closing mid-sound stops only its own sound.
    delete highScorePlayer;
    QTRY_COMPARE_WITH_TIMEOUT(streamsPlaying(), 1, 1000);
    QCOMPARE(mainWindowPlayer.playingSound(), std::optional(Sound::Crash));
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
