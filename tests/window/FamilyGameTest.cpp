// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No classroom server in the system settings: the family game, which never
// loads a database client library for a server, nor Qt's driver for one,
// through the first paint and a game played and recorded.
#include "window/MainWindow.h"
#include "players/PlayersMenu.h"
#include "scores/HighScoreWindow.h"

#include "ScratchConfigFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

namespace {

// Whether a library whose file name holds `name` is mapped into this process.
bool loaded(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

class FamilyGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noServerLoadsNoServerLibrary();

private:
    ScratchConfigFolder config_;
    QTemporaryDir systemConfig_;
    QTemporaryDir lists_;
};

void FamilyGameTest::initTestCase()
{
    // The machine's own /etc/xdg is not read: its settings are this folder's,
    // which names no server.
    qputenv("XDG_CONFIG_DIRS", systemConfig_.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
}

void FamilyGameTest::noServerLoadsNoServerLibrary()
{
    MainWindow window;
    window.highScoreWindow().listFolder = lists_.path();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pickMode(2);
    // Long enough for planes to take off and the record to be opened.
    QTest::qWait(1500);
    QVERIFY(!loaded("libpq"));
    QVERIFY(!loaded("qsqlpsql"));
    // Nothing of a classroom shows either.
    QVERIFY(!window.recordWaiting());
    QVERIFY(!window.playersMenu().inClass());
}

QTEST_MAIN(FamilyGameTest)
#include "FamilyGameTest.moc"
