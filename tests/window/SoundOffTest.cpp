// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound remembered off: the game never loads the sound server's library,
// through the first paint and every sound of a game; switched on from the
// menu "设置", the next sound loads it.
#include "window/MainWindow.h"
#include "window/SettingsMenu.h"
#include "scores/HighScoreWindow.h"

#include "ScratchConfigFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

namespace {

// Whether libpulse is mapped into this process.
bool soundLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse");
}

} // namespace

class SoundOffTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void soundOffLoadsNoSoundLibrary();

private:
    ScratchConfigFolder config_;
    QTemporaryDir lists_;
};

void SoundOffTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
    QVERIFY(!soundLibraryLoaded());
    QDir().mkpath(config_.path() + QStringLiteral("/pelorin"));
    QFile settings(config_.path() + QStringLiteral("/pelorin/pelorin.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[settings]\nsound=false\n");
}

void SoundOffTest::soundOffLoadsNoSoundLibrary()
{
    MainWindow window;
    window.highScoreWindow().listFolder = lists_.path();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.settingsMenu().soundAction()->isChecked());
    window.pickMode(2);
    window.view().playSound(Sound::Crash);
    window.view().showHighScores(2, 0);
    // Long past the first paint, when a game with sound prepares it.
    QTest::qWait(1000);
    QVERIFY(!soundLibraryLoaded());

    window.highScoreWindow().close();
    window.settingsMenu().soundAction()->trigger();
    window.view().playSound(Sound::Crash);
    QTRY_VERIFY_WITH_TIMEOUT(soundLibraryLoaded(), 5000);
}

QTEST_MAIN(SoundOffTest)
#include "SoundOffTest.moc"
