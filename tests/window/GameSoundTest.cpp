// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sounds against a private PulseAudio server with a null sink,
// started by this test: one sound at a time in the whole program, and a game
// that goes on while the server is stopped. Skipped where PulseAudio is not
// installed.
#include "window/MainWindow.h"

#include "scores/HighScoreWindow.h"
#include "PrivateSoundServer.h"
#include "ScratchConfigFolder.h"
#include "window/SettingsMenu.h"

#include <QAction>
#include <QDir>
#include <QProcess>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class GameSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void topTenChimeReplacesTheCrash();
    void gameGoesOnWhileTheServerIsStopped();
    void soundOffPlaysNothingAndConnectsNowhere();

private:
    // The sound setting is switched here: never in the player's own file.
    ScratchConfigFolder config_;
    PrivateSoundServer server_;
    QTemporaryDir lists_;
    MainWindow *window_ = nullptr;
};

void GameSoundTest::initTestCase()
{
    if (!PrivateSoundServer::installed())
        QSKIP("PulseAudio is not installed");
    QVERIFY(server_.start());
    // The settings file as the game names it, in the scratch folder.
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
    qputenv("PULSE_SERVER", server_.address());
}

void GameSoundTest::init()
{
    window_ = new MainWindow;
    window_->highScoreWindow().listFolder = lists_.path();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void GameSoundTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void GameSoundTest::topTenChimeReplacesTheCrash()
{
    // The last house falls with the crash's rumble, and the top ten opens.
    window_->view().playSound(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 2000);
    window_->view().showHighScores(2, 0);
    QVERIFY(window_->highScoreWindow().isVisible());

    // While the crash would still be playing, only one sound ever plays.
    int most = 0;
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 1500) {
        most = qMax(most, server_.streamsPlaying());
        QTest::qWait(50);
    }
    QCOMPARE(most, 1);
    QTRY_COMPARE_WITH_TIMEOUT(window_->view().soundPlayer().playingSound(), std::optional(Sound::HighScores), 1000);
}

void GameSoundTest::gameGoesOnWhileTheServerIsStopped()
{
    int ticks = 0;
    connect(&window_->timer(Timer::Flight), &QTimer::timeout, this, [&ticks] { ++ticks; });
    // The event thread's beat: the longest gap between two beats is the
    // longest time it was held up.
    QTimer beat;
    QElapsedTimer sinceBeat;
    qint64 longestGap = 0;
    connect(&beat, &QTimer::timeout, this, [&] {
        longestGap = qMax(longestGap, sinceBeat.restart());
    });

    window_->pickMode(2);
    QTest::qWait(300);
    server_.pause();
    ServerRelease release(server_, 45);
    const int ticksBefore = ticks;
    sinceBeat.start();
    beat.start(5);

    // Twenty seconds of play: mostly right answers, some wrong ones, each
    // with its sound, planes that crash, and a new game whenever the top ten
    // opens.
    QElapsedTimer stopped;
    stopped.start();
    int games = 1;
    while (stopped.elapsed() < 20000) {
        HighScoreWindow &scores = window_->highScoreWindow();
        if (scores.isVisible()) {
            scores.close();
            window_->pickMode(2);
            ++games;
        }
        const std::string answer = window_->rules().state().expectedAnswer;
        if (QRandomGenerator::global()->bounded(4) != 0 && !answer.empty()) {
            for (char digit : answer)
                QTest::keyClick(window_, Qt::Key(Qt::Key_0 + (digit - '0')));
        } else {
            QTest::keyClick(window_, Qt::Key(Qt::Key_0 + QRandomGenerator::global()->bounded(10)));
        }
        // A plane answered before its first flight tick never ticks.
        QTest::qWait(600);
    }
    beat.stop();
    const int ticksWhileStopped = ticks - ticksBefore;

    // The window closes on request while the server is still stopped.
    window_->close();
    QVERIFY(!window_->isVisible());
    delete window_;
    window_ = nullptr;
    release.finish();
    server_.resume();

    qInfo("server stopped for 20 s: %d flight ticks, %d games, longest hold-up of the event thread %lld ms",
          ticksWhileStopped, games, longestGap);
    QVERIFY2(!release.released(), "the game waited on the stopped server");
    QVERIFY(ticksWhileStopped > 0);
}

namespace {

// The clients connected to the server, ourselves (pactl) included.
int clientsOf(const PrivateSoundServer &server)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + QString::fromLocal8Bit(server.address()),
                                          QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("clients")});
    if (!pactl.waitForFinished(3000))
        return -1;
    return int(pactl.readAllStandardOutput().trimmed().split('\n').size());
}

} // namespace

void GameSoundTest::soundOffPlaysNothingAndConnectsNowhere()
{
    delete window_;
    window_ = nullptr;
    const int alone = clientsOf(server_);
    QVERIFY(alone > 0);

    // Remembered off: a game with its sounds opens no connection at all.
    QDir().mkpath(config_.path() + QStringLiteral("/pelorin"));
    QFile settings(config_.path() + QStringLiteral("/pelorin/pelorin.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[settings]\nsound=false\n");
    settings.close();
    window_ = new MainWindow;
    window_->highScoreWindow().listFolder = lists_.path();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QVERIFY(!window_->settingsMenu().soundAction()->isChecked());
    window_->pickMode(2);
    window_->view().playSound(Sound::Crash);
    window_->view().showHighScores(2, 0);
    QTest::qWait(1500);
    QCOMPARE(server_.streamsPlaying(), 0);
    QCOMPARE(clientsOf(server_), alone);

    // Switched on from the menu: the next sound plays.
    window_->highScoreWindow().close();
    window_->settingsMenu().soundAction()->trigger();
    window_->view().playSound(Sound::Crash);
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 1, 3000);
    QVERIFY(clientsOf(server_) > alone);

    // And off again: what plays stops.
    window_->settingsMenu().soundAction()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(server_.streamsPlaying(), 0, 3000);
    window_->view().playSound(Sound::RightAnswer);
    QTest::qWait(500);
    QCOMPARE(server_.streamsPlaying(), 0);
}

QTEST_MAIN(GameSoundTest)
#include "GameSoundTest.moc"
