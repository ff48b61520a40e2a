// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game under a window manager on a 1280 x 1024 screen, started at a
// remembered "2倍大小": its frame lands whole inside the screen's work area,
// as near the window's own place as it can; and F11 switches full screen on
// and off with real keys, also after a menu was closed with Esc.
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace e2e;

namespace {

constexpr QPoint windowPlace{100, 33};
constexpr QSize doubleGame{1198, 922};

// The window's frame: the client area grown by the extents the window
// manager announces (left, right, top, bottom).
QRect frameRect(const QString &window)
{
    const QStringList parts = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (parts.size() != 4)
        return {};
    return windowRect(window).adjusted(-parts[0].trimmed().toInt(), -parts[2].trimmed().toInt(),
                                       parts[1].trimmed().toInt(), parts[3].trimmed().toInt());
}

// The area the window manager leaves to windows (without its panels).
QRect workArea()
{
    const QStringList parts = run("xprop", {"-root", "_NET_WORKAREA"}).section('=', 1).split(',');
    if (parts.size() < 4)
        return {};
    return QRect(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                 parts[3].trimmed().toInt());
}

bool fullScreen(const QString &window)
{
    return run("xprop", {"-id", window, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN");
}

} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWholeOnTheScreen();
    void f11TogglesAfterAMenuClosedWithEsc();

private:
    QRect gameArea() const { return windowRect(windowId).adjusted(0, menuHeight, 0, 0); }

    Game game;
    QString windowId;
    int menuHeight = -1;
};

void FullScreenTest::initTestCase()
{
    // The size the player picked last time.
    const QString folder = QDir::homePath() + "/.config/pelorin";
    QVERIFY(QDir().mkpath(folder));
    QFile settings(folder + "/pelorin.conf");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[window]\nsize=2x\nsizeInAWindow=2x\n");
    settings.close();

    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    const QPoint origin = clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    menuHeight = origin.y() - windowRect(windowId).y();
    QVERIFY(menuHeight > 0);
}

void FullScreenTest::startsWholeOnTheScreen()
{
    QTRY_COMPARE_WITH_TIMEOUT(gameArea().size(), doubleGame, 5000);
    const QRect area = workArea();
    QVERIFY(!area.isEmpty());
    // Where the window manager has put the frame once the game has placed it.
    QTest::qWait(1000);
    const QRect frame = frameRect(windowId);
    QVERIFY(!frame.isEmpty());
    QVERIFY2(area.contains(frame), qPrintable(QString("the frame %1 x %2 at (%3, %4) is not inside the work area "
                                                      "%5 x %6 at (%7, %8)")
                                                  .arg(frame.width()).arg(frame.height())
                                                  .arg(frame.x()).arg(frame.y())
                                                  .arg(area.width()).arg(area.height())
                                                  .arg(area.x()).arg(area.y())));
    // Moved from the window's place no further than it has to.
    const QPoint expected(std::max(area.left(), std::min(windowPlace.x(), area.right() + 1 - frame.width())),
                          std::max(area.top(), std::min(windowPlace.y(), area.bottom() + 1 - frame.height())));
    QCOMPARE(frame.topLeft(), expected);
}

void FullScreenTest::f11TogglesAfterAMenuClosedWithEsc()
{
    xdotool({"windowfocus", "--sync", windowId});
    // "视图" opened with a click on "开始" and Right, then closed with Esc.
    const QRect window = windowRect(windowId);
    xdotool({"mousemove", QString::number(window.x() + 20), QString::number(window.y() + menuHeight / 2), "click",
             "1"});
    QTest::qWait(300);
    pressKey("Right");
    QTest::qWait(300);
    pressKey("Escape");
    QTest::qWait(300);
    // The pointer away from the menu bar.
    xdotool({"mousemove", "640", "1020"});

    for (int round = 0; round < 2; ++round) {
        pressKey("F11");
        QTRY_VERIFY2_WITH_TIMEOUT(fullScreen(windowId), qPrintable(QString("F11 number %1 did not go full screen")
                                                                      .arg(2 * round + 1)),
                                  5000);
        QTest::qWait(500);
        pressKey("F11");
        QTRY_VERIFY2_WITH_TIMEOUT(!fullScreen(windowId), qPrintable(QString("F11 number %1 did not leave full "
                                                                            "screen")
                                                                        .arg(2 * round + 2)),
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(gameArea().size(), doubleGame, 5000);
        QTest::qWait(500);
    }
}

QTEST_MAIN(FullScreenTest)
#include "FullScreenTest.moc"
