// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's computer end to end: a PostgreSQL started by the test with
// a class of two children, the system's settings naming it with the
// teacher's login, the real program in an X display; 记录 › 练习记录 opened,
// Ctrl+Tab to the page "全班", and the children's rows read back as the
// page's Ctrl+C copies them.
#include "ClassroomFixtures.h"
#include "XDisplay.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TeacherOverviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theTeacherSeesTheClass();

private:
    QImage client(int width, int height) const { return e2e::grab(QRect(origin, QSize(width, height))); }
    void openStartMenu() { QVERIFY(e2e::openStartMenu(origin)); }
    int markedMenuTitle() const { return e2e::markedMenuTitle(origin); }

    PostgresServer server;
    QTemporaryDir settings;
    e2e::Game game;
    QString windowId;
    QPoint origin;
};

void TeacherOverviewTest::initTestCase()
{
    // Never skipped: a server that does not start fails the test.
    QVERIFY2(fixtures::prepareServer(server), qPrintable(server.error()));
    QVERIFY(!fixtures::addChild(server, QStringLiteral("小明")).isEmpty());
    QVERIFY(!fixtures::addChild(server, QStringLiteral("小红")).isEmpty());

    const pelorin::ClassroomConnection teacher = server.connectionFor(fixtures::teacher());
    QVERIFY(QDir(settings.path()).mkpath(QStringLiteral("pelorin")));
    QFile file(settings.filePath(QStringLiteral("pelorin/pelorin.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[classroom]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n")
                   .arg(teacher.host)
                   .arg(teacher.port)
                   .arg(teacher.database, teacher.user)
                   .toUtf8());
    file.close();
    // The game reads them, and its password from PGPASSFILE, as a school's
    // computer would.
    qputenv("XDG_CONFIG_DIRS", settings.path().toLocal8Bit());

    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    origin = e2e::clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    e2e::xdotool({"windowfocus", "--sync", windowId});
}

void TeacherOverviewTest::theTeacherSeesTheClass()
{
    // "记录" › "练习记录": from the open "开始" menu, Right past "视图" to
    // "记录", then the item under its title.
    openStartMenu();
    for (int menu = 0; menu < 2; ++menu) {
        const QImage shown = client(300, 200);
        e2e::pressKey("Right");
        QTRY_VERIFY_WITH_TIMEOUT(client(300, 200) != shown, 5000);
    }
    int titleX = -1;
    QTRY_VERIFY_WITH_TIMEOUT((titleX = markedMenuTitle()) > 0, 5000);
    QTest::qWait(300);
    e2e::xdotool({"mousemove", QString::number(origin.x() + titleX + 15), QString::number(origin.y() + 10),
                  "click", "1"});
    const QString recordWindow = e2e::findWindow(QStringLiteral("^练习记录$"));
    QVERIFY2(!recordWindow.isEmpty(), "the record window did not open");
    e2e::xdotool({"windowfocus", "--sync", recordWindow});
    QTest::qWait(500);

    // 最近30局, 每天练习, 最难的题, 掌握情况, 全班.
    for (int page = 0; page < 4; ++page) {
        e2e::pressKey("ctrl+Tab");
        QTest::qWait(200);
    }
    // The page reads the server on a thread of its own: its rows come when
    // they come.
    QString copied;
    QTRY_VERIFY_WITH_TIMEOUT((QGuiApplication::clipboard()->clear(), e2e::pressKey("ctrl+c"), QTest::qWait(300),
                              (copied = QGuiApplication::clipboard()->text()).contains(QStringLiteral("小红"))),
                             20000);
    const QStringList rows = copied.trimmed().split('\n');
    QCOMPARE(rows.size(), 3); // the header and the two children
    QVERIFY2(rows[0].startsWith(QStringLiteral("姓名\t本周练习\t本周局数\t10以内加法")), qPrintable(rows[0]));
    QCOMPARE(rows[1].split('\t').mid(0, 3), (QStringList{"小明", "0分钟", "0"}));
    QCOMPARE(rows[2].split('\t').first(), QStringLiteral("小红"));

    e2e::pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::windowShown(QStringLiteral("^练习记录$")), 5000);
}

QTEST_MAIN(TeacherOverviewTest)
#include "TeacherOverviewTest.moc"
