// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real game in an X display: picks a mode through the menu, watches
// the plane fly, loses every life with keys that are never an answer, and
// enters a name in the high-score window. PELORIN_LIST_FILE names the list
// file the name must reach.
#include "assets/Assets.h"
#include "XDisplay.h"

#include <QFile>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>

using namespace e2e;

namespace {


constexpr int clientWidth = 599;
constexpr int topBarHeight = 32;
constexpr QSize playfieldSize{608, 427};
constexpr int houseRowY = 352;

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playsAGameToTheEnd();

private:
    // The window's client area below the menu bar, as the screen shows it.
    QImage client() const;
    QImage playfield() const { return client().copy(QRect(QPoint(0, topBarHeight), playfieldSize)); }
    bool planeOnItsPath(const QImage &screen, const QImage &background, QString *found) const;

    Game game;
    QString windowId;
    QPoint origin;
};

void PlayTest::initTestCase()
{
    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    origin = clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    xdotool({"windowfocus", "--sync", windowId});
}

QImage PlayTest::client() const
{
    return grab(QRect(origin, QSize(clientWidth, topBarHeight + playfieldSize.height())));
}

bool PlayTest::planeOnItsPath(const QImage &screen, const QImage &background, QString *found) const
{
    const QImage mask = pelorin::Assets::picture(pelorin::Picture::PlaneMask).convertToFormat(QImage::Format_RGB32);
    const QImage image = pelorin::Assets::picture(pelorin::Picture::Plane).convertToFormat(QImage::Format_RGB32);
    const QRect visible(0, 0, clientWidth, playfieldSize.height());

    const QList<QPoint> path = planeLabelPath();

    // The share of the sprite's shape that differs from the screen.
    auto mismatch = [&](QPoint label, int *shapePixels) {
        const QPoint corner = label - QPoint(18, 0);
        // The question is written over the plane on the label's second line.
        const QRect question(label + QPoint(0, 16), QSize(50, 16));
        int differing = 0;
        *shapePixels = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QPoint at = corner + QPoint(x, y);
                if (!visible.contains(at) || question.contains(at) || (mask.pixel(x, y) | 0xff000000) == 0xffffffff)
                    continue;
                ++*shapePixels;
                const QRgb expected = ((background.pixel(at) & mask.pixel(x, y)) ^ image.pixel(x, y)) | 0xff000000;
                if ((screen.pixel(at) | 0xff000000) != expected)
                    ++differing;
            }
        }
        return *shapePixels == 0 ? 1.0 : double(differing) / *shapePixels;
    };

    double best = 1;
    QPoint bestLabel;
    int bestShape = 0;
    for (const QPoint &label : path) {
        int shape = 0;
        const double share = mismatch(label, &shape);
        if (share < best) {
            best = share;
            bestLabel = label;
            bestShape = shape;
        }
    }
    *found = QString("plane label at (%1, %2): %3 sprite pixels, %4 % not as painted")
                 .arg(bestLabel.x()).arg(bestLabel.y()).arg(bestShape).arg(100 * best, 0, 'f', 1);
    if (bestShape < 100 || best > 0.02)
        return false;

    const QRegion plane = QRegion(QRect(bestLabel - QPoint(18, 0), mask.size())) + QRect(bestLabel, QSize(50, 32));
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            if (!plane.contains(QPoint(x, y)) && screen.pixel(x, y) != background.pixel(x, y)) {
                *found += QString("; the playfield changed at (%1, %2)").arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

void PlayTest::playsAGameToTheEnd()
{
    // Before any game: the background and the houses, no question, no lives.
    const QImage idle = client();
    const QImage background = playfield();
    QVERIFY(!questionShown(idle));
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY(!lifeBallShown(idle, ball));
    QVERIFY(background.pixel(25, houseRowY + 12) != background.pixel(25, houseRowY - 20));

    // The first mode through the menu: a click opens "开始", keys pick "演示".
    const QPoint menuStart = origin - QPoint(-20, 10);
    xdotool({"mousemove", QString::number(menuStart.x()), QString::number(menuStart.y()), "click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(client().pixel(30, 10) != client().pixel(400, 10), 5000);
    pressKey("Down");
    pressKey("Return");
    QTRY_VERIFY_WITH_TIMEOUT(questionShown(client()), 5000);
    xdotool({"mousemove", QString::number(origin.x() + 300), QString::number(origin.y() + 200)});

    const QImage playing = client();
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY2(lifeBallShown(playing, ball), qPrintable(QString("ball %1 missing").arg(ball)));

    // Between two ticks the plane is where the rules put it: its sprite
    // 18 pixels left of the label, at (10k, 3k) after k ticks while it
    // crosses, then over its column's left edge while it descends; nothing
    // else on the playfield has changed but the label's text.
    QString found;
    QTRY_VERIFY2_WITH_TIMEOUT(planeOnItsPath(playfield(), background, &found), qPrintable(found), 5000);
    qInfo("%s", qPrintable(found));

    // Keys that are never an answer: each costs the rightmost life left.
    const QStringList wrongKeys{"F5", "shift", "F5", "Escape"};
    for (int i = 0; i < wrongKeys.size(); ++i) {
        pressKey(wrongKeys[i]);
        const int ball = 4 - i;
        QTRY_VERIFY2_WITH_TIMEOUT(!lifeBallShown(client(), ball), qPrintable(QString("ball %1 still shown").arg(ball)), 3000);
        QVERIFY(lifeBallShown(client(), 0));
    }

    // The fifth ends the game: no ball left, the high-score window opens,
    // and the plane has left the playfield.
    pressKey("F5");
    QTRY_VERIFY_WITH_TIMEOUT(!lifeBallShown(client(), 0), 3000);
    const QString scoresWindow = findWindow(QStringLiteral("^排行榜$"));
    QVERIFY2(!scoresWindow.isEmpty(), "the high-score window did not open");
    const QRect covered = windowRect(scoresWindow).translated(-origin - QPoint(0, topBarHeight));
    auto planeGone = [&] {
        const QImage now = playfield();
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < clientWidth; ++x)
                if (!covered.contains(x, y) && now.pixel(x, y) != background.pixel(x, y))
                    return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(planeGone(), 3000);

    // A first game in a new list always makes the list: type a name, Enter.
    const QString listFile = qEnvironmentVariable("PELORIN_LIST_FILE");
    QVERIFY2(!listFile.isEmpty(), "PELORIN_LIST_FILE is not set");
    QVERIFY2(QFile::exists(listFile), qPrintable(listFile + " was not created when the window opened"));
    xdotool({"windowfocus", "--sync", scoresWindow});
    xdotool({"type", "--delay", "30", "Tom"});
    pressKey("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!windowShown(QStringLiteral("^排行榜$")), 5000);

    QFile list(listFile);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray expected = "Tom,0\r\n" + QByteArray("0,0\r\n").repeated(9);
    QCOMPARE(list.readAll(), expected);
}

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
