// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the real game on a Wayland compositor (Weston, started by in-weston)
// with real keys, and asks for what a compositor may do to its window:
// maximise it through the decoration's button, and, in Weston's kiosk shell,
// fill the screen with it. The game must stay alive and keep drawing, and
// always be whole on the compositor's output (PELORIN_WESTON_OUTPUT): a
// size that cannot fit is not offered, and a size picked while maximised
// gives way to the window's own when it is restored.
// This program itself looks at the screen and presses keys through X.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>
#include <optional>

namespace {

const QRgb topBarBlue = qRgb(0x00, 0x00, 0xc0);
const QRgb ballSquareBlue = qRgb(0x00, 0x00, 0xc1);
const QRgb questionYellow = qRgb(0xff, 0xff, 0x00);
constexpr int clientWidth = 599;
constexpr int clientHeight = 461;
constexpr int topBarHeight = 32;

bool isTopBarBlue(QRgb pixel)
{
    pixel |= 0xff000000;
    return pixel == topBarBlue || pixel == ballSquareBlue;
}

bool isLight(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(15000);
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsThroughWhatTheCompositorAsks();
    void aSizeThatCannotFitIsNotOffered();
    void aSizePickedWhileMaximisedGivesWayWhenRestored();

private:
    struct Bar {
        QPoint topLeft;
        double zoom;
    };
    QImage screen() const;
    // The game's top bar on the screen, if it shows: its top-left corner,
    // and the zoom the game is shown at.
    std::optional<Bar> findBar(const QImage &image) const;
    std::optional<QPoint> topBar() const;
    bool anyInBar(QRect area, const std::function<bool(QRgb)> &test) const;
    bool questionShown() const;
    bool ballShown(int ball) const;
    void click(QPoint at);
    void key(const QString &name);
    // The top-right corner of the window's frame that the toolkit draws.
    QPoint frameTopRight(QPoint bar) const;
    void maximiseByItsButton();
    // Picks an item of the "视图" menu, 0 being the first, with a click on
    // "开始" and keys.
    void pickViewItem(int item);
    // Whether the whole game shows inside the compositor's output, down to
    // its grass; what was found goes to *found.
    bool gameWhole(QString *found) const;
    // The output's size, when the test is meant for it.
    bool onOutput(const char *size) const { return qEnvironmentVariable("PELORIN_WESTON_OUTPUT") == size; }

    QProcess game_;
    QPoint bar_;
};

void WaylandTest::initTestCase()
{
    const QString path = qEnvironmentVariable("PELORIN_GAME");
    QVERIFY2(!path.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), "run through in-weston");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // No sound server here: the game runs silently.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    game_.setProcessEnvironment(environment);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(path, {});
    QVERIFY(game_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 15000);
    bar_ = *topBar();
    // Focus: a click on the game's playfield.
    click(bar_ + QPoint(300, 200));
}

void WaylandTest::cleanupTestCase()
{
    if (game_.state() != QProcess::NotRunning) {
        game_.terminate();
        if (!game_.waitForFinished(3000))
            game_.kill();
    }
}

QImage WaylandTest::screen() const
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<QPoint> WaylandTest::topBar() const
{
    const std::optional<Bar> bar = findBar(screen());
    if (!bar)
        return std::nullopt;
    return bar->topLeft;
}

std::optional<WaylandTest::Bar> WaylandTest::findBar(const QImage &image) const
{
    for (int y = 1; y + topBarHeight < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && isTopBarBlue(image.pixel(x, y))) {
                ++run;
                continue;
            }
            // The bar's first row, found by its right end: the pointer may
            // sit over its left end, by the menu. Its height gives the zoom
            // the game is shown at.
            if (run >= 400 && !isTopBarBlue(image.pixel(x - 200, y - 1))) {
                int height = 0;
                while (y + height < image.height() && isTopBarBlue(image.pixel(x - 3, y + height)))
                    ++height;
                const double zoom = double(height) / topBarHeight;
                return Bar{QPoint(x - qRound(clientWidth * zoom), y), zoom};
            }
            run = 0;
        }
    }
    return std::nullopt;
}

// Whether any pixel of a rectangle of the bar, in the game's own pixels,
// passes the test.
bool WaylandTest::anyInBar(QRect area, const std::function<bool(QRgb)> &test) const
{
    const QImage image = screen();
    const std::optional<Bar> bar = findBar(image);
    if (!bar)
        return false;
    const QRect scaled(bar->topLeft + QPoint(qRound(area.x() * bar->zoom), qRound(area.y() * bar->zoom)),
                       QSize(qRound(area.width() * bar->zoom), qRound(area.height() * bar->zoom)));
    for (int y = scaled.top(); y <= scaled.bottom(); ++y)
        for (int x = scaled.left(); x <= scaled.right(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

bool WaylandTest::questionShown() const
{
    return anyInBar(QRect(8, 8, 57, 17), [](QRgb pixel) { return (pixel | 0xff000000) == questionYellow; });
}

bool WaylandTest::ballShown(int ball) const
{
    // Inside the ball's square, away from its edges, where a zoomed picture
    // is never mixed with the bar's blue.
    return anyInBar(QRect(242 + 16 * ball, 10, 12, 12), [](QRgb pixel) { return !isTopBarBlue(pixel); });
}

void WaylandTest::click(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void WaylandTest::key(const QString &name)
{
    xdotool({"key", name});
}

QPoint WaylandTest::frameTopRight(QPoint bar) const
{
    // Up from the bar, past any bars around a game smaller than its window,
    // through the menu bar and the caption, both light, to the desktop or
    // the panel above the window; then along the caption's top rows to the
    // window's right edge.
    const QImage image = screen();
    const int x = bar.x() + 150;
    int y = bar.y() - 1;
    while (y > 0 && !isLight(image.pixel(x, y)))
        --y;
    while (y > 0 && isLight(image.pixel(x, y - 1)))
        --y;
    int right = x;
    while (right + 1 < image.width() && isLight(image.pixel(right + 1, y + 2)))
        ++right;
    return QPoint(right + 1, y);
}

void WaylandTest::maximiseByItsButton()
{
    // The toolkit's decoration: a 30-pixel caption with its buttons at the
    // right end, 18 pixels wide and 5 apart: close, maximise, minimise.
    const QPoint corner = frameTopRight(bar_);
    click(corner + QPoint(-42, 15));
}

void WaylandTest::playsThroughWhatTheCompositorAsks()
{
    const bool kiosk = qEnvironmentVariable("PELORIN_WESTON_SHELL") == QLatin1String("kiosk");

    // The first mode through the menu: "开始" over the bar's left end or, in
    // the kiosk shell, at the left end of a window that fills the compositor's
    // output, which sits at the top left of the X screen.
    click(kiosk ? QPoint(20, 10) : bar_ + QPoint(20, -10));
    QTest::qWait(700);
    key(QStringLiteral("Down"));
    QTest::qWait(300);
    key(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(questionShown(), 5000);
    QVERIFY(ballShown(4));

    // A key that is never an answer costs a life: real keys reach the game.
    key(QStringLiteral("F5"));
    QTRY_VERIFY_WITH_TIMEOUT(!ballShown(4), 3000);

    const QPoint ownPlace = bar_;
    if (!kiosk) {
        maximiseByItsButton();
        // Alive and drawn, the game going on, wherever the window now is.
        QTest::qWait(1500);
        QVERIFY2(game_.state() == QProcess::Running, "the game ended when its window was maximised");
        QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 5000);
        QVERIFY(questionShown());
        bar_ = *topBar();
        qInfo("the bar after maximising: (%d, %d)", bar_.x(), bar_.y());
        // The game sits in the middle of a larger window.
        QVERIFY(bar_ != ownPlace);
    }

    key(QStringLiteral("F5"));
    QTRY_VERIFY_WITH_TIMEOUT(!ballShown(3), 3000);
    QVERIFY(ballShown(2));

    if (!kiosk) {
        // And back to its own size.
        maximiseByItsButton();
        QTest::qWait(1500);
        QVERIFY2(game_.state() == QProcess::Running, "the game ended when its window was restored");
        QTRY_VERIFY_WITH_TIMEOUT(topBar() == std::optional(ownPlace), 5000);
        bar_ = *topBar();
    }
    key(QStringLiteral("F5"));
    QTRY_VERIFY_WITH_TIMEOUT(!ballShown(2), 3000);
    QTest::qWait(1000);
    QVERIFY(game_.state() == QProcess::Running);
    QVERIFY(questionShown());
}

void WaylandTest::pickViewItem(int item)
{
    // "开始" at the left end of the menu bar, below the caption, wherever
    // the game sits in its window.
    const QImage image = screen();
    const QPoint topRight = frameTopRight(bar_);
    int left = topRight.x() - 1;
    while (left > 0 && isLight(image.pixel(left - 1, topRight.y() + 2)))
        --left;
    click(QPoint(left + 20, topRight.y() + 30 + 10));
    QTest::qWait(700);
    key(QStringLiteral("Right"));
    QTest::qWait(300);
    for (int i = 0; i < item; ++i)
        key(QStringLiteral("Down"));
    key(QStringLiteral("Return"));
}

bool WaylandTest::gameWhole(QString *found) const
{
    const QImage image = screen();
    const std::optional<Bar> bar = findBar(image);
    if (!bar) {
        *found = QStringLiteral("no top bar on the screen");
        return false;
    }
    const QRect game(bar->topLeft, QSize(qRound(clientWidth * bar->zoom), qRound(clientHeight * bar->zoom)));
    const QStringList output = qEnvironmentVariable("PELORIN_WESTON_OUTPUT").split('x');
    const QRect shown(0, 0, output.value(0).toInt(), output.value(1).toInt());
    *found = QString("the game %1 x %2 at (%3, %4), zoom %5, on a %6 x %7 output")
                 .arg(game.width()).arg(game.height()).arg(game.x()).arg(game.y()).arg(bar->zoom)
                 .arg(shown.width()).arg(shown.height());
    if (!shown.contains(game))
        return false;
    // The grass along the playfield's bottom edge, two rows above the game's.
    const int grassRow = game.top() + qRound((clientHeight - 3) * bar->zoom) - 1;
    int green = 0;
    for (int x = game.left(); x <= game.right(); ++x) {
        const QRgb pixel = image.pixel(x, grassRow);
        if (qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 20)
            ++green;
    }
    found->append(QString(", %1 of its bottom row green").arg(green));
    return green > game.width() / 2;
}

void WaylandTest::aSizeThatCannotFitIsNotOffered()
{
    if (!onOutput("1600x1000"))
        QSKIP("for a 1600 x 1000 output");
    // The third item is "2倍大小": with the panel and the frame it cannot fit.
    pickViewItem(2);
    QTest::qWait(2000);
    QVERIFY(game_.state() == QProcess::Running);
    QString found;
    QTRY_VERIFY2_WITH_TIMEOUT(gameWhole(&found), qPrintable(found), 5000);
    qInfo("%s", qPrintable(found));
}

void WaylandTest::aSizePickedWhileMaximisedGivesWayWhenRestored()
{
    if (!onOutput("1600x1200"))
        QSKIP("for a 1600 x 1200 output");
    maximiseByItsButton();
    QTest::qWait(1500);
    QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 5000);
    bar_ = *topBar();
    pickViewItem(2);
    QTest::qWait(1500);
    QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 5000);
    bar_ = *topBar();
    maximiseByItsButton();
    QTest::qWait(2000);
    QVERIFY(game_.state() == QProcess::Running);
    QString found;
    QTRY_VERIFY2_WITH_TIMEOUT(gameWhole(&found), qPrintable(found), 5000);
    qInfo("%s", qPrintable(found));
}

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
