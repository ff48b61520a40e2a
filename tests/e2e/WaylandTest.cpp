// Plays the real game on a Wayland compositor (Weston, started by in-weston)
// with real keys, and asks for what a compositor may do to its window:
// maximise it through the decoration's button, and, in Weston's kiosk shell,
// fill the screen with it. The game must stay alive and keep drawing.
// This program itself looks at the screen and presses keys through X.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

const QRgb topBarBlue = qRgb(0x00, 0x00, 0xc0);
const QRgb ballSquareBlue = qRgb(0x00, 0x00, 0xc1);
const QRgb questionYellow = qRgb(0xff, 0xff, 0x00);
constexpr int clientWidth = 599;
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

private:
    QImage screen() const;
    // The top-left corner of the game's top bar on the screen, if it shows.
    std::optional<QPoint> topBar() const;
    bool questionShown() const;
    bool ballShown(int ball) const;
    void click(QPoint at);
    void key(const QString &name);
    // The game's window frame drawn by the toolkit: its top edge above the bar.
    int frameTop(QPoint bar) const;
    void maximiseByItsButton();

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
    const QImage image = screen();
    for (int y = 1; y + topBarHeight < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && isTopBarBlue(image.pixel(x, y))) {
                ++run;
                continue;
            }
            // The bar's first row, found by its right end: the pointer may
            // sit over its left end, by the menu.
            if (run >= 400 && !isTopBarBlue(image.pixel(x - 200, y - 1)))
                return QPoint(x - clientWidth, y);
            run = 0;
        }
    }
    return std::nullopt;
}

bool WaylandTest::questionShown() const
{
    const std::optional<QPoint> bar = topBar();
    if (!bar)
        return false;
    const QImage image = screen();
    for (int y = 8; y < 25; ++y)
        for (int x = 8; x < 65; ++x)
            if ((image.pixel(*bar + QPoint(x, y)) | 0xff000000) == questionYellow)
                return true;
    return false;
}

bool WaylandTest::ballShown(int ball) const
{
    const std::optional<QPoint> bar = topBar();
    if (!bar)
        return false;
    const QImage image = screen();
    for (int y = 8; y < 24; ++y)
        for (int x = 240 + 16 * ball; x < 256 + 16 * ball; ++x)
            if (!isTopBarBlue(image.pixel(*bar + QPoint(x, y))))
                return true;
    return false;
}

void WaylandTest::click(QPoint at)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void WaylandTest::key(const QString &name)
{
    xdotool({"key", name});
}

int WaylandTest::frameTop(QPoint bar) const
{
    // Up from the bar through the menu bar and the caption, both light,
    // to the desktop around the window.
    const QImage image = screen();
    int y = bar.y() - 1;
    while (y > 0 && isLight(image.pixel(bar.x() + 150, y - 1)))
        --y;
    return y;
}

void WaylandTest::maximiseByItsButton()
{
    // The toolkit's decoration: a 3-pixel border, a 30-pixel caption, and
    // its buttons at the right end, 18 pixels wide and 5 apart: close,
    // maximise, minimise.
    const int frameRight = bar_.x() + clientWidth + 3;
    click(QPoint(frameRight - 42, frameTop(bar_) + 15));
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

    if (!kiosk) {
        maximiseByItsButton();
        // Alive and drawn, the game going on, wherever the window now is.
        QTest::qWait(1500);
        QVERIFY2(game_.state() == QProcess::Running, "the game ended when its window was maximised");
        QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 5000);
        QVERIFY(questionShown());
        bar_ = *topBar();
        qInfo("the bar after maximising: (%d, %d)", bar_.x(), bar_.y());
    }

    key(QStringLiteral("F5"));
    QTRY_VERIFY_WITH_TIMEOUT(!ballShown(3), 3000);
    QVERIFY(ballShown(2));

    if (!kiosk) {
        // And back to its own size.
        maximiseByItsButton();
        QTest::qWait(1500);
        QVERIFY2(game_.state() == QProcess::Running, "the game ended when its window was restored");
        QTRY_VERIFY_WITH_TIMEOUT(topBar().has_value(), 5000);
        bar_ = *topBar();
    }
    key(QStringLiteral("F5"));
    QTRY_VERIFY_WITH_TIMEOUT(!ballShown(2), 3000);
    QTest::qWait(1000);
    QVERIFY(game_.state() == QProcess::Running);
    QVERIFY(questionShown());
}

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
