// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game's window sizes under a window manager on a 1920 x 1080
// screen: "2倍大小" from the menu doubles the game area below the menu bar and
// shows the plane as a whole-pixel copy of its pictures; "全屏" covers the
// screen; F11 goes back to the window without costing a life. Screen grabs
// go to PELORIN_SCREENSHOTS when it names a folder.
#include "assets/Assets.h"
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

using namespace e2e;

namespace {

constexpr QSize clientSize{599, 461};
constexpr int topBarHeight = 32;

void keepScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("PELORIN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name + ".png");
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void doubleSizeFromTheMenu();
    void fullScreenFromTheMenu();
    void f11GoesBackWithoutCostingALife();

private:
    // Picks an item of the "视图" menu, 0 being the first, with real clicks and keys.
    void pickViewItem(int item);
    void pickFirstMode();
    // The game's client area below the menu bar, as the screen shows it.
    QRect gameArea() const;
    bool planeDoubled(const QImage &game, QString *found) const;

    Game game;
    QString windowId;
    int menuHeight = -1;
};

void ZoomTest::initTestCase()
{
    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    // The menu bar ends where the top bar's blue starts.
    const QPoint origin = clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    menuHeight = origin.y() - windowRect(windowId).y();
    QVERIFY(menuHeight > 0);
    QCOMPARE(windowRect(windowId).size(), clientSize + QSize(0, menuHeight));
    xdotool({"windowfocus", "--sync", windowId});
}

QRect ZoomTest::gameArea() const
{
    const QRect window = windowRect(windowId);
    return window.adjusted(0, menuHeight, 0, 0);
}

void ZoomTest::pickViewItem(int item)
{
    // A click opens "开始"; Right moves to "视图" with its first item marked.
    const QRect window = windowRect(windowId);
    xdotool({"mousemove", QString::number(window.x() + 20), QString::number(window.y() + menuHeight / 2), "click",
             "1"});
    QTest::qWait(300);
    pressKey("Right");
    QTest::qWait(300);
    for (int i = 0; i < item; ++i)
        pressKey("Down");
    pressKey("Return");
}

void ZoomTest::pickFirstMode()
{
    const QRect window = windowRect(windowId);
    xdotool({"mousemove", QString::number(window.x() + 20), QString::number(window.y() + menuHeight / 2), "click",
             "1"});
    QTest::qWait(300);
    pressKey("Down");
    pressKey("Return");
    // The pointer away from the playfield's plane.
    xdotool({"mousemove", "5", "1075"});
}

bool ZoomTest::planeDoubled(const QImage &game, QString *found) const
{
    // The playfield at 1x with the plane painted where the rules put it,
    // each of its pixels to be found on screen as a 2 x 2 block.
    const QImage background =
        pelorin::Assets::picture(pelorin::Picture::Background).convertToFormat(QImage::Format_RGB32);
    const QImage mask = pelorin::Assets::picture(pelorin::Picture::PlaneMask).convertToFormat(QImage::Format_RGB32);
    const QImage image = pelorin::Assets::picture(pelorin::Picture::Plane).convertToFormat(QImage::Format_RGB32);
    const QRect visible(0, 0, clientSize.width(), clientSize.height() - topBarHeight);
    const QImage playfield = game.copy(QRect(0, 2 * topBarHeight, 2 * visible.width(), 2 * visible.height()));

    const QList<QPoint> path = planeLabelPath();

    int bestShape = 0;
    int bestDiffering = -1;
    QPoint bestLabel;
    for (const QPoint &label : path) {
        const QPoint corner = label - QPoint(18, 0);
        // The question is written over the plane's body, in a font of its own size.
        const QRect question(label + QPoint(0, 12), QSize(50, 20));
        int shape = 0;
        int differing = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QPoint at = corner + QPoint(x, y);
                if (!visible.contains(at) || question.contains(at) || (mask.pixel(x, y) | 0xff000000) == 0xffffffff)
                    continue;
                ++shape;
                const QRgb expected = ((background.pixel(at) & mask.pixel(x, y)) ^ image.pixel(x, y)) | 0xff000000;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if ((playfield.pixel(2 * at.x() + dx, 2 * at.y() + dy) | 0xff000000) != expected)
                            ++differing;
            }
        }
        if (shape >= 100 && (bestDiffering < 0 || differing < bestDiffering)) {
            bestDiffering = differing;
            bestShape = shape;
            bestLabel = label;
        }
    }
    *found = QString("plane label at (%1, %2): %3 sprite pixels, %4 screen pixels not their 2x copy")
                 .arg(bestLabel.x()).arg(bestLabel.y()).arg(bestShape).arg(bestDiffering);
    return bestDiffering == 0;
}

void ZoomTest::doubleSizeFromTheMenu()
{
    pickViewItem(2);

    // The game area doubles; the menu bar keeps the desktop's size.
    QTRY_COMPARE_WITH_TIMEOUT(gameArea().size(), QSize(1198, 922), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(isTopBarBlue(grab(gameArea()).pixel(2, 0)), 5000);
    const QImage window = grab(windowRect(windowId));
    QVERIFY(!isTopBarBlue(window.pixel(2, menuHeight - 1)));
    QVERIFY(isTopBarBlue(window.pixel(2, menuHeight + 2 * topBarHeight - 1)));
    QVERIFY(!isTopBarBlue(window.pixel(2, menuHeight + 2 * topBarHeight)));

    xdotool({"windowfocus", "--sync", windowId});
    pickFirstMode();
    QTRY_VERIFY_WITH_TIMEOUT(lifeBallShown(grab(gameArea()), 0, 2), 5000);
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY(lifeBallShown(grab(gameArea()), ball, 2));

    QString found;
    QTRY_VERIFY2_WITH_TIMEOUT(planeDoubled(grab(gameArea()), &found), qPrintable(found), 5000);
    qInfo("%s", qPrintable(found));
    keepScreenshot(QStringLiteral("double-size"));
}

void ZoomTest::fullScreenFromTheMenu()
{
    pickViewItem(3);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    QTRY_COMPARE_WITH_TIMEOUT(windowRect(windowId), QRect(QPoint(0, 0), screen), 5000);
    QVERIFY(run("xprop", {"-id", windowId, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN"));

    // The menu bar stays; the game is centred at the largest size that fits,
    // with plain bars beside it.
    const double zoom = std::min(double(screen.width()) / clientSize.width(),
                                 double(screen.height() - menuHeight) / clientSize.height());
    const int gameWidth = qRound(clientSize.width() * zoom);
    const int left = (screen.width() - gameWidth) / 2;
    auto centred = [&] {
        const QImage shown = grab(QRect(QPoint(0, 0), screen));
        const int middle = screen.height() / 2;
        return !isTopBarBlue(shown.pixel(left, menuHeight - 1)) && isTopBarBlue(shown.pixel(left, menuHeight))
            && isTopBarBlue(shown.pixel(left + gameWidth - 1, menuHeight + 2))
            && (shown.pixel(left - 1, middle) | 0xff000000) == qRgb(0, 0, 0)
            && (shown.pixel(left + gameWidth, middle) | 0xff000000) == qRgb(0, 0, 0);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(centred(), qPrintable(QString("the game is not shown from x = %1, %2 wide, between "
                                                            "black bars")
                                                        .arg(left).arg(gameWidth)),
                              5000);
    keepScreenshot(QStringLiteral("full-screen"));
}

void ZoomTest::f11GoesBackWithoutCostingALife()
{
    xdotool({"windowfocus", "--sync", windowId});
    pressKey("F11");

    QTRY_COMPARE_WITH_TIMEOUT(gameArea().size(), QSize(1198, 922), 5000);
    QVERIFY(!run("xprop", {"-id", windowId, "_NET_WM_STATE"}).contains("_NET_WM_STATE_FULLSCREEN"));
    QTRY_VERIFY_WITH_TIMEOUT(isTopBarBlue(grab(gameArea()).pixel(2, 0)), 5000);
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY2(lifeBallShown(grab(gameArea()), ball, 2), qPrintable(QString("ball %1 lost").arg(ball)));

    // Esc is still a wrong answer: the keys reach the game, F11 was none.
    pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!lifeBallShown(grab(gameArea()), 4, 2), 3000);
    QVERIFY(lifeBallShown(grab(gameArea()), 3, 2));

    // The size is remembered for the next run.
    QFile settings(QDir::homePath() + "/.config/pelorin/pelorin.conf");
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("size=2x"));
}

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
