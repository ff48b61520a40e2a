// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under a window manager: its frame lands where the game puts
// its window, the how-to-play window stays above it and keeps the keyboard,
// the game waits while the child reads, and Esc closes the top ten without
// touching the list. PELORIN_LIST_FILE names the mode's list file.
#include "XDisplay.h"

#include <QFile>
#include <QTest>

using namespace e2e;

namespace {

constexpr QPoint windowPlace{100, 33};
constexpr int clientWidth = 599;
constexpr int topBarHeight = 32;
constexpr int playfieldHeight = 427;
constexpr int houseRowY = topBarHeight + 352;
// Longer than the slowest plane takes to fall at the starting speed;
// PELORIN_E2E_READING_MS shortens it while working on the test.
int readingTime()
{
    const int asked = qEnvironmentVariableIntValue("PELORIN_E2E_READING_MS");
    return asked > 0 ? asked : 41000;
}

// The window's frame: the client area less the extents the window manager
// announces (left, right, top, bottom).
QPoint frameTopLeft(const QString &window)
{
    const QString extents = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1);
    const QStringList parts = extents.split(',');
    if (parts.size() != 4)
        return {-1, -1};
    return windowRect(window).topLeft() - QPoint(parts[0].trimmed().toInt(), parts[2].trimmed().toInt());
}

QStringList stackingOrder()
{
    const QString list = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
    QStringList windows;
    for (const QString &id : list.split(','))
        windows << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frameLandsAtTheWindowsPlace();
    void readingTheHelpPausesTheGame();
    void escClosesTheTopTenAndKeepsTheList();

private:
    QImage client() const { return grab(QRect(origin, QSize(clientWidth, topBarHeight + playfieldHeight))); }
    QImage houseRow() const { return client().copy(0, houseRowY, clientWidth, 25); }
    QImage score() const { return client().copy(450, 6, 80, 27); }
    void clickAt(QPoint point);
    void openStartMenu() { clickAt(origin - QPoint(-20, 10)); }

    Game game;
    QString windowId;
    QPoint origin;
};

void WindowManagerTest::initTestCase()
{
    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
}

void WindowManagerTest::clickAt(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void WindowManagerTest::frameLandsAtTheWindowsPlace()
{
    QTRY_COMPARE_WITH_TIMEOUT(frameTopLeft(windowId), windowPlace, 5000);
    // The client area sits inside the frame, below its title bar.
    QVERIFY(windowRect(windowId).top() > windowPlace.y());
    origin = clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
}

void WindowManagerTest::readingTheHelpPausesTheGame()
{
    QVERIFY(!origin.isNull());
    xdotool({"windowfocus", "--sync", windowId});
    openStartMenu();
    QTRY_VERIFY_WITH_TIMEOUT(client().pixel(30, 10) != client().pixel(400, 10), 5000);
    pressKey("Down");
    pressKey("Return");
    QTRY_VERIFY_WITH_TIMEOUT(questionShown(client()), 5000);
    const QImage housesBefore = houseRow();
    const QImage scoreBefore = score();

    // "帮助" is the last menu: from the first, Left wraps round to it.
    openStartMenu();
    QTRY_VERIFY_WITH_TIMEOUT(client().pixel(30, 10) != client().pixel(400, 10), 5000);
    pressKey("Left");
    pressKey("Down");
    pressKey("Return");
    const QString help = findWindow(QStringLiteral("^玩法$"));
    QVERIFY2(!help.isEmpty(), "the how-to-play window did not open");

    // A click on the main window neither buries the help nor takes its keys.
    clickAt(origin + QPoint(300, 200));
    QTest::qWait(500);
    QTRY_COMPARE_WITH_TIMEOUT(run("xdotool", {"getactivewindow"}), help, 3000);
    const QStringList stacking = stackingOrder();
    QVERIFY2(stacking.indexOf(help) > stacking.indexOf(windowId), qPrintable(stacking.join(' ')));

    QTest::qWait(readingTime());

    pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("^玩法$")), 3000);
    xdotool({"windowfocus", "--sync", windowId});
    // Still waiting for the child: the first key resumes and is no answer.
    pressKey("space");
    QTest::qWait(300);
    if (houseRow() != housesBefore)
        grab(QRect(0, 0, 1024, 768)).save("/tmp/wm-screen.png");
    QCOMPARE(houseRow(), housesBefore);
    QCOMPARE(score(), scoreBefore);
    const QImage flying = client();
    QTRY_VERIFY_WITH_TIMEOUT(client().copy(0, topBarHeight, clientWidth, 340)
                                 != flying.copy(0, topBarHeight, clientWidth, 340),
                             3000);
}

void WindowManagerTest::escClosesTheTopTenAndKeepsTheList()
{
    for (int life = 0; life < 5; ++life) {
        pressKey("F5");
        QTest::qWait(150);
    }
    const QString topTen = findWindow(QStringLiteral("^排行榜$"));
    QVERIFY2(!topTen.isEmpty(), "the top ten did not open");
    const QString listFile = qEnvironmentVariable("PELORIN_LIST_FILE");
    QFile list(listFile);
    QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(listFile));
    const QByteArray before = list.readAll();
    list.close();
    QCOMPARE(before, QByteArray("0,0\r\n").repeated(10));

    QTRY_COMPARE_WITH_TIMEOUT(run("xdotool", {"getactivewindow"}), topTen, 3000);
    xdotool({"type", "--delay", "30", "Max"});
    pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("^排行榜$")), 3000);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), before);
}

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
