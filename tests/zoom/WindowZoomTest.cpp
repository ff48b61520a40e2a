// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's sizes: the "视图" menu, the game at each zoom, full screen,
// F11, and the size remembered between runs. Runs offscreen on a screen set
// by the test's configuration (screens/*.json).
#include "assets/Assets.h"
#include "window/MainWindow.h"
#include "playfield/PictureBox.h"
#include "ScratchConfigFolder.h"
#include "zoom/WindowSizeSetting.h"
#include "zoom/WindowZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <cmath>

using pelorin::MainWindow;
using pelorin::WindowSize;
using pelorin::WindowSizeSetting;

Q_DECLARE_METATYPE(WindowSize)

namespace {

// The part of an element that the widget itself paints, children left out,
// at the screen's own resolution.
QImage ownPixels(QWidget *widget)
{
    // Both the image size and its pixel ratio come from the widget's device pixel ratio, so
    // render() paints at full screen resolution; at ratio 2 a 16×16 widget gives a 32×32 image.
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Only DrawWindowBackground is passed, without DrawChildren, so a child such as a label over
    // the playfield never enters the image compared.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Screen pixels per picture pixel, when that is a whole number.
int wholeFactor(double zoom, qreal ratio)
{
    // Example: zoom 1.5 at ratio 1 gives 1.5, not whole, so 0 comes back; at ratio 2 it gives 3.
    // The tolerance absorbs rounding error in the product.
    const double factor = zoom * ratio;
    return std::abs(factor - std::round(factor)) < 1e-9 ? int(std::round(factor)) : 0;
}

// Each picture pixel must show as a block of whole screen pixels of its own
// colour at a whole factor; at 1.5 two screen pixels of three along each
// axis lie in one picture pixel and must show it unmixed.
QString crispnessFault(const QImage &shown, const QImage &picture, double zoom)
{
    // The ratio set on the image by ownPixels turns the zoom into screen pixels per picture pixel.
    const qreal ratio = shown.devicePixelRatio();
    const int factor = wholeFactor(zoom, ratio);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            QPoint source;
            if (factor) {
                // With a whole factor, integer division maps each screen pixel back to its source;
                // at factor 2, screen pixels 0 and 1 both come from picture pixel 0.
                source = QPoint(x / factor, y / factor);
            } else {
                // Three screen pixels for two picture pixels: the middle one mixes.
                if (x % 3 == 1 || y % 3 == 1)
                    continue;
                // The outer pixels of each group of three map onto two picture pixels: x 0 gives
                // 0, x 2 gives 1, x 3 gives 2, x 5 gives 3, and likewise along y.
                source = QPoint(x / 3 * 2 + (x % 3 == 2), y / 3 * 2 + (y % 3 == 2));
            }
            // Screen pixels that map past the picture's edge, as when the widget's size was
            // rounded up, are skipped rather than counted as faults.
            if (!picture.rect().contains(source))
                continue;
            // Colours must match exactly; the first mismatch stops the scan and becomes the
            // failure text, with both colours in hex.
            if (shown.pixel(x, y) != picture.pixel(source))
                return QString("screen pixel (%1, %2) is %3, the picture's (%4, %5) is %6")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 0, 16)
                    .arg(source.x()).arg(source.y()).arg(picture.pixel(source), 0, 16);
        }
    }
    // An empty string means every checked pixel matched its source.
    return {};
}

} // namespace

// Each private slot is one Qt Test function, and each _data slot gives its namesake one run per
// row; init and cleanup run around every test function, so each starts with no saved size and no
// window.
class WindowZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void viewMenuOffersTheSizes();
    void eachSizeScalesTheWholeGame_data();
    void eachSizeScalesTheWholeGame();
    void textIsDrawnAtTheScaledSize_data();
    void textIsDrawnAtTheScaledSize();
    void questionKeepsItsWholeDigits_data();
    void questionKeepsItsWholeDigits();
    void picturesStayCrisp_data();
    void picturesStayCrisp();
    void rulesKeepTheirOwnPixels_data();
    void rulesKeepTheirOwnPixels();
    void fullScreenCentresTheGameBetweenBars();
    void f11TogglesFullScreenAndIsNeverAnAnswer();
    void aPauseOutlastsTheSizeChanges();
    void theSizeIsRememberedBetweenRuns();
    void tooBigFallsBackToTheLargestThatFits_data();
    void tooBigFallsBackToTheLargestThatFits();
    void aFailedSaveIsToldToThePlayer();
    void anUnreadableSettingsFileIsLeftAlone_data();
    void anUnreadableSettingsFileIsLeftAlone();

private:
    void openWindow();
    void pick(WindowSize size);
    template <typename T = QWidget>
    T *child(const char *name) const;

    ScratchConfigFolder configFolder;
    // Owned here; openWindow replaces it and cleanup deletes it, leaving it null between tests.
    MainWindow *window = nullptr;
};

void WindowZoomTest::init()
{
    // QFile::remove deletes only an ordinary file; a folder left at this path is removed in
    // cleanup.
    QFile::remove(WindowSizeSetting::filePath());
}

void WindowZoomTest::cleanup()
{
    delete window;
    window = nullptr;
    // aFailedSaveIsToldToThePlayer puts a folder at the setting's path, so that is removed
    // recursively first; the next line covers an ordinary file.
    QDir(WindowSizeSetting::filePath()).removeRecursively();
    QFile::remove(WindowSizeSetting::filePath());
}

void WindowZoomTest::openWindow()
{
    // Deleting the earlier window first lets a second call stand for a new run of the program,
    // which must read whatever the first one saved.
    delete window;
    window = new MainWindow;
    window->show();
    // Waiting for exposure makes the later geometry, screen and font checks see a shown, laid-out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void WindowZoomTest::pick(WindowSize size)
{
    // Triggering the action runs what a click on the menu entry runs; processEvents then delivers
    // the resize and layout events that the change queues.
    window->windowZoom().action(size)->trigger();
    QCoreApplication::processEvents();
}

template <typename T>
T *WindowZoomTest::child(const char *name) const
{
    // Found by object name anywhere below the window.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    // qFatal ends the whole run rather than one test, so a renamed element is reported at once.
    if (!found)
        qFatal("no element %s", name);
    return found;
}

void WindowZoomTest::viewMenuOffersTheSizes()
{
    openWindow();
    const QList<QAction *> menus = window->menuBar()->actions();
    QCOMPARE(menus.size(), 5); // 开始, 视图, 记录, 玩家, 帮助
    QCOMPARE(menus[1]->text(), QStringLiteral("视图"));
    const QList<QAction *> sizes = menus[1]->menu()->actions();
    const QStringList captions{"标准大小", "1.5倍大小", "2倍大小", "全屏"};
    QCOMPARE(sizes.size(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(sizes[i]->text(), captions[i]);
        QVERIFY(sizes[i]->isCheckable());
        // In an exclusive group, checking one size unchecks the others.
        QVERIFY(sizes[i]->actionGroup() && sizes[i]->actionGroup()->isExclusive());
        // The first run shows the standard size.
        QCOMPARE(sizes[i]->isChecked(), i == 0);
    }
    // F11 is bound to the fourth entry, the full-screen one.
    QCOMPARE(sizes[3]->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(window->windowZoom().current(), WindowSize::Standard);
}

void WindowZoomTest::eachSizeScalesTheWholeGame_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("topBarHeight");
    QTest::addColumn<QRect>("playfield");
    QTest::addColumn<QRect>("house5");
    QTest::addColumn<QRect>("lifeBall2");
    QTest::addColumn<QRect>("score");
    // Each row is the standard values times the zoom, rounded: the 599×461 client at 1.5 is
    // 898.5×691.5, shown as 899×692, and house5's 49×25 becomes 73.5×37.5, shown as 74×38.
    QTest::newRow("standard") << WindowSize::Standard << QSize(599, 461) << 32 << QRect(0, 32, 608, 427)
                              << QRect(250, 352, 49, 25) << QRect(272, 8, 16, 16) << QRect(450, 6, 80, 27);
    QTest::newRow("1.5") << WindowSize::OneAndAHalf << QSize(899, 692) << 48 << QRect(0, 48, 912, 641)
                         << QRect(375, 528, 74, 38) << QRect(408, 12, 24, 24) << QRect(675, 9, 120, 41);
    QTest::newRow("2") << WindowSize::Double << QSize(1198, 922) << 64 << QRect(0, 64, 1216, 854)
                       << QRect(500, 704, 98, 50) << QRect(544, 16, 32, 32) << QRect(900, 12, 160, 54);
}

void WindowZoomTest::eachSizeScalesTheWholeGame()
{
    QFETCH(WindowSize, size);
    QFETCH(QSize, client);
    QFETCH(int, topBarHeight);
    QFETCH(QRect, playfield);
    QFETCH(QRect, house5);
    QFETCH(QRect, lifeBall2);
    QFETCH(QRect, score);
    openWindow();
    // Read before the change, so the test can show that the menu bar is not zoomed.
    const int menuHeight = window->menuBar()->height();

    pick(size);

    QCOMPARE(window->windowZoom().current(), size);
    QVERIFY(window->windowZoom().action(size)->isChecked());
    QVERIFY(!window->isFullScreen());
    QCOMPARE(window->centralWidget()->size(), client);
    // In a window the "client" widget fills the central widget exactly.
    QCOMPARE(child("client")->geometry(), QRect(QPoint(0, 0), client));
    // The menu bar keeps the desktop's size; the window is fixed, with no
    // maximise button.
    QCOMPARE(window->menuBar()->height(), menuHeight);
    // The window is the zoomed client plus the unzoomed menu bar in height, with no extra width.
    QCOMPARE(window->size(), client + QSize(0, menuHeight));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(child("topBar")->geometry(), QRect(0, 0, client.width(), topBarHeight));
    QCOMPARE(child("playfield")->geometry(), playfield);
    QCOMPARE(child("house5")->geometry(), house5);
    QCOMPARE(child("lifeBall2")->geometry(), lifeBall2);
    QCOMPARE(child("scoreLabel")->geometry(), score);
}

void WindowZoomTest::textIsDrawnAtTheScaledSize_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::addColumn<int>("planePixels");
    QTest::addColumn<int>("topBarPixels");
    // The sizes are the standard 14 and 19 pixels times the zoom, rounded: 19 × 1.5 = 28.5 gives
    // 29.
    QTest::newRow("standard") << WindowSize::Standard << 14 << 19;
    QTest::newRow("1.5") << WindowSize::OneAndAHalf << 21 << 29;
    QTest::newRow("2") << WindowSize::Double << 28 << 38;
}

void WindowZoomTest::textIsDrawnAtTheScaledSize()
{
    QFETCH(WindowSize, size);
    QFETCH(int, planePixels);
    QFETCH(int, topBarPixels);
    openWindow();
    const QFont menuFont = window->menuBar()->font();
    pick(size);

    // Plane and missile labels take the first size; the question and score in the top bar take the
    // second.
    const struct {
        const char *name;
        int pixels;
    } labels[] = {{"planeLabel", planePixels}, {"missileLabel", planePixels},
                  {"questionLabel", topBarPixels}, {"scoreLabel", topBarPixels}};
    for (const auto &expected : labels) {
        const QFont font = child<QLabel>(expected.name)->font();
        QCOMPARE(font.pixelSize(), expected.pixels);
        // The font the text is drawn with has that size itself.
        QCOMPARE(QFontInfo(font).pixelSize(), expected.pixels);
        // A matching family shows that the requested font was found and not swapped for another.
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
    QVERIFY(child<QLabel>("planeLabel")->font().bold());
    QVERIFY(child<QLabel>("scoreLabel")->font().bold());
    // The menus keep the desktop's size.
    QCOMPARE(window->menuBar()->font(), menuFont);
    QCOMPARE(child<QMenu>("viewMenu")->font(), menuFont);
}

void WindowZoomTest::questionKeepsItsWholeDigits_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::newRow("standard") << WindowSize::Standard;
    QTest::newRow("1.5") << WindowSize::OneAndAHalf;
    QTest::newRow("2") << WindowSize::Double;
}

void WindowZoomTest::questionKeepsItsWholeDigits()
{
    QFETCH(WindowSize, size);
    openWindow();
    pick(size);
    QLabel *question = child<QLabel>("questionLabel");
    const QString digits = QStringLiteral("3689");
    // The label's own text is replaced, so the test doesn't depend on the question the game drew.
    question->setText(digits);

    // The same text in a label three times as tall shows where its ink ends.
    QLabel tall;
    // A copy with the same font and alignment but three times the height still draws glyph parts
    // the real label would clip, so the lowest inked row can be measured.
    tall.setFont(question->font());
    tall.setAlignment(question->alignment());
    tall.setText(digits);
    // A filled background gives one plain paper colour to compare against.
    tall.setAutoFillBackground(true);
    tall.resize(question->width(), 3 * question->height());
    const QImage ink = tall.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bottom-right corner, far below the text, is taken as the paper colour.
    const QRgb paper = ink.pixel(ink.width() - 1, ink.height() - 1);
    // The real label's height in device pixels, to match the grabbed image: a 29-pixel label at
    // ratio 2 shows 58 rows.
    const int shownRows = qRound(question->height() * ink.devicePixelRatio());
    int inkRows = 0;
    // inkRows ends one past the lowest row holding any pixel unlike the paper.
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (ink.pixel(x, y) != paper)
                inkRows = y + 1;
    // No ink at all would mean nothing was drawn, and the check below would pass for nothing.
    QVERIFY(inkRows > 0);
    QVERIFY2(inkRows <= shownRows, qPrintable(QString("the digits need %1 rows, the label shows %2")
                                                  .arg(inkRows).arg(shownRows)));
    // And the top bar shows them whole.
    QVERIFY(question->geometry().bottom() < child("topBar")->height());
}

void WindowZoomTest::picturesStayCrisp_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::newRow("standard") << WindowSize::Standard;
    QTest::newRow("1.5") << WindowSize::OneAndAHalf;
    QTest::newRow("2") << WindowSize::Double;
}

void WindowZoomTest::picturesStayCrisp()
{
    QFETCH(WindowSize, size);
    openWindow();
    pick(size);
    // The zoom is read back from the layout, not assumed, so at 1.5 crispnessFault takes its
    // three-for-two path.
    const double zoom = window->scaledLayout().zoom();
    // pickMode(1) starts a game; the flight timer is stopped so only the manual ticks below move
    // the plane.
    window->pickMode(1);
    window->timer(pelorin::Timer::Flight).stop();
    // The plane out in the open, painted on the background.
    for (int tick = 0; tick < 12; ++tick)
        window->rules().flightTick();
    // Stopped again in case the ticks restarted it, so no timer tick changes the buffer while it
    // is compared.
    window->timer(pelorin::Timer::Flight).stop();
    const QImage &buffer = window->playfield().buffer();
    // A buffer unlike the bare background shows that something was painted into it, so a real
    // frame is checked.
    QVERIFY(buffer != pelorin::Assets::picture(pelorin::Picture::Background));

    // The playfield is compared with its own buffer; the house and the life ball with their own
    // pictures.
    QString fault = crispnessFault(ownPixels(&window->playfield()), buffer, zoom);
    QVERIFY2(fault.isEmpty(), qPrintable("playfield: " + fault));

    auto *house = child<pelorin::PictureBox>("house3");
    fault = crispnessFault(ownPixels(house), house->picture().toImage(), zoom);
    QVERIFY2(fault.isEmpty(), qPrintable("house: " + fault));
    auto *ball = child<pelorin::PictureBox>("lifeBall0");
    fault = crispnessFault(ownPixels(ball), ball->picture().toImage(), zoom);
    QVERIFY2(fault.isEmpty(), qPrintable("life ball: " + fault));
}

void WindowZoomTest::rulesKeepTheirOwnPixels_data()
{
    QTest::addColumn<WindowSize>("size");
    QTest::newRow("standard") << WindowSize::Standard;
    QTest::newRow("1.5") << WindowSize::OneAndAHalf;
    QTest::newRow("2") << WindowSize::Double;
    QTest::newRow("full screen") << WindowSize::FullScreen;
}

void WindowZoomTest::rulesKeepTheirOwnPixels()
{
    QFETCH(WindowSize, size);
    openWindow();
    pick(size);
    // Full screen arrives asynchronously; QTRY waits until the window is full screen and the
    // layout zoom exceeds 1 before the zoom is read.
    if (size == WindowSize::FullScreen)
        QTRY_VERIFY(window->isFullScreen() && window->scaledLayout().zoom() > 1);
    const double zoom = window->scaledLayout().zoom();
    window->pickMode(1);
    window->timer(pelorin::Timer::Flight).stop();
    // A target it never reaches: the plane keeps crossing.
    window->rules().mutableState().targetColumn = 99;

    // While it crosses, the plane moves 10 right and 3 down a tick in the
    // game's pixels at every size; on screen it is there times the zoom.
    for (int tick = 1; tick <= 15; ++tick) {
        window->rules().flightTick();
        const pelorin::GameState &state = window->rules().state();
        // Example: tick 1 gives (10, 3) and tick 3 gives (30, 9); flightTicks runs one ahead of
        // the loop count, 2 after the first tick.
        QCOMPARE(state.planeX, 10.0F * float(tick));
        QCOMPARE(state.planeY, 3.0F * float(tick));
        QCOMPARE(state.flightTicks, tick + 1);
        // On screen the position is the game's times the zoom, rounded by qRound: at 1.5, tick 3
        // gives (45, 13.5), shown at (45, 14).
        QCOMPARE(child("planeLabel")->pos(), QPoint(qRound(10 * tick * zoom), qRound(3 * tick * zoom)));
    }
    // Stopped once more so no tick runs after the test.
    window->timer(pelorin::Timer::Flight).stop();
}

void WindowZoomTest::fullScreenCentresTheGameBetweenBars()
{
    openWindow();
    pick(WindowSize::Double);
    // Going through Double first lets the checks below show that full screen doesn't keep the
    // earlier window size.
    pick(WindowSize::FullScreen);

    const QRect screen = window->screen()->geometry();
    // QTRY waits until the window system has applied full screen.
    QTRY_COMPARE(window->geometry(), screen);
    QVERIFY(window->isFullScreen());
    QVERIFY(window->menuBar()->isVisible());
    QVERIFY(window->windowZoom().action(WindowSize::FullScreen)->isChecked());

    const QSize space = window->centralWidget()->size();
    // The central widget takes the whole screen below the menu bar.
    QCOMPARE(space, screen.size() - QSize(0, window->menuBar()->height()));
    // The largest zoom that fits both ways: on a 1920×1080 screen with a 30-pixel menu bar the
    // space is 1920×1050, and 1920/599 ≈ 3.21 while 1050/461 ≈ 2.28, so the height decides.
    const double zoom = std::min(space.width() / 599.0, space.height() / 461.0);
    QCOMPARE(window->scaledLayout().zoom(), zoom);
    QWidget *client = child("client");
    const QSize game(qRound(599 * zoom), qRound(461 * zoom));
    QCOMPARE(client->size(), game);
    // Centred with integer halves: in the example above the game is about 1364×1050, leaving 556
    // pixels across, so the client sits at x 278, y 0.
    QCOMPARE(client->pos(), QPoint((space.width() - game.width()) / 2, (space.height() - game.height()) / 2));
    // Plain bars beside the game.
    const QImage frame = window->centralWidget()->grab().toImage();
    // Pixels one column in from each edge, halfway down, fall in the side bars and must be black.
    QCOMPARE(frame.pixel(1, frame.height() / 2), qRgb(0, 0, 0));
    QCOMPARE(frame.pixel(frame.width() - 2, frame.height() / 2), qRgb(0, 0, 0));

    // Back in a window: fixed at the size picked.
    pick(WindowSize::OneAndAHalf);
    // Picking a windowed size leaves full screen.
    QVERIFY(!window->isFullScreen());
    QCOMPARE(window->centralWidget()->size(), QSize(899, 692));
    // Back in a window, the game again fills the central widget from its top-left corner.
    QCOMPARE(client->pos(), QPoint(0, 0));
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

void WindowZoomTest::f11TogglesFullScreenAndIsNeverAnAnswer()
{
    openWindow();
    pick(WindowSize::Double);
    window->pickMode(1);
    QWidget *topBar = child("topBar");
    // Noted so the test can show later that F11 cost no life.
    const int lastLife = window->rules().state().lastLifeIndex;

    // keyClick sends a press and a release to the top bar, where answer keys arrive, so the test
    // can show F11 is not taken as an answer.
    QTest::keyClick(topBar, Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QCOMPARE(window->windowZoom().current(), WindowSize::FullScreen);
    // Held down, it does not flicker between the two.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(topBar, &repeated);
    QVERIFY(window->isFullScreen());

    // Sent to the playfield this time, to show F11 works from there as well and returns to the
    // size picked before full screen.
    QTest::keyClick(child("playfield"), Qt::Key_F11);
    QTRY_VERIFY(!window->isFullScreen());
    QCOMPARE(window->windowZoom().current(), WindowSize::Double);
    // The same client size that Double gives in eachSizeScalesTheWholeGame.
    QCOMPARE(window->centralWidget()->size(), QSize(1198, 922));

    // No life was lost, and nothing was typed.
    QCOMPARE(window->rules().state().lastLifeIndex, lastLife);
    QVERIFY(child("lifeBall4")->isVisible());
    QCOMPARE(window->rules().state().typedDigits, std::string());
    QVERIFY(window->rules().state().playing);

    // Esc is still a wrong answer.
    QTest::keyClick(topBar, Qt::Key_Escape);
    // The hidden life ball shows that the keys still reach the game after F11 was handled, and Esc
    // leaves the window size as it was.
    QVERIFY(child("lifeBall4")->isHidden());
    QVERIFY(!window->isFullScreen());
}

void WindowZoomTest::aPauseOutlastsTheSizeChanges()
{
    openWindow();
    window->pickMode(1);
    // The game is paused before any size change, so the test can show the pause survives each
    // change.
    window->pauseGame();
    QVERIFY(window->paused());
    QWidget *overlay = child("pauseOverlay");

    pick(WindowSize::Double);
    QVERIFY(window->paused());
    // The overlay covers the playfield exactly, 1216×854 at Double as in
    // eachSizeScalesTheWholeGame.
    QCOMPARE(overlay->geometry(), child("playfield")->rect());
    QCOMPARE(overlay->size(), QSize(1216, 854));

    // F11 neither resumes nor answers: the game waits in full screen too.
    QTest::keyClick(child("topBar"), Qt::Key_F11);
    QTRY_VERIFY(window->isFullScreen());
    QVERIFY(window->paused());
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), child("playfield")->rect());
    // A stopped flight timer shows the game itself waits, not only its overlay.
    QVERIFY(!window->timer(pelorin::Timer::Flight).isActive());
}

void WindowZoomTest::theSizeIsRememberedBetweenRuns()
{
    openWindow();
    pick(WindowSize::Double);
    // Picking a size writes the setting file at once, before the window is closed.
    QVERIFY(QFile::exists(WindowSizeSetting::filePath()));

    // A new window stands for the next run, which reads the file.
    openWindow();
    QCOMPARE(window->windowZoom().current(), WindowSize::Double);
    QVERIFY(window->windowZoom().action(WindowSize::Double)->isChecked());
    QCOMPARE(window->centralWidget()->size(), QSize(1198, 922));

    // Full screen too; F11 then goes back to the window size picked before it.
    pick(WindowSize::FullScreen);
    // The saved full-screen setting keeps Double as the windowed size, and F11 below returns to
    // it.
    openWindow();
    QTRY_VERIFY(window->isFullScreen());
    QCOMPARE(window->windowZoom().current(), WindowSize::FullScreen);
    QTest::keyClick(child("topBar"), Qt::Key_F11);
    QTRY_VERIFY(!window->isFullScreen());
    QCOMPARE(window->windowZoom().current(), WindowSize::Double);

    // A setting this program does not know is the standard size.
    delete window;
    window = nullptr;
    QFile file(WindowSizeSetting::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A window group whose size value matches no WindowSize.
    file.write("[window]\nsize=enormous\n");
    file.close();
    openWindow();
    QCOMPARE(window->windowZoom().current(), WindowSize::Standard);
    QCOMPARE(window->centralWidget()->size(), QSize(599, 461));
}

void WindowZoomTest::tooBigFallsBackToTheLargestThatFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<WindowSize>("remembered");
    QTest::addColumn<WindowSize>("shown");
    // The largest window size the screen holds.
    QTest::addColumn<WindowSize>("largest");
    // Each run's configured screen matches at most one of these sizes; the rows for other sizes
    // skip.
    const QSize fullHd(1920, 1080), xga(1024, 768), svga(800, 600);
    QTest::newRow("1920 x 1080, 2") << fullHd << WindowSize::Double << WindowSize::Double << WindowSize::Double;
    // On 1024×768 the 1198-pixel-wide Double client can't fit, so the window falls back to 1.5,
    // 899 wide.
    QTest::newRow("1024 x 768, 2") << xga << WindowSize::Double << WindowSize::OneAndAHalf << WindowSize::OneAndAHalf;
    QTest::newRow("1024 x 768, 1.5")
        << xga << WindowSize::OneAndAHalf << WindowSize::OneAndAHalf << WindowSize::OneAndAHalf;
    // A remembered full screen is kept on any screen, while the menu still offers window sizes
    // only up to 1.5.
    QTest::newRow("1024 x 768, full screen")
        << xga << WindowSize::FullScreen << WindowSize::FullScreen << WindowSize::OneAndAHalf;
    // On 800×600 even the 899-pixel-wide 1.5 client is too wide, so only standard is left.
    QTest::newRow("800 x 600, 2") << svga << WindowSize::Double << WindowSize::Standard << WindowSize::Standard;
    QTest::newRow("800 x 600, 1.5") << svga << WindowSize::OneAndAHalf << WindowSize::Standard << WindowSize::Standard;
}

void WindowZoomTest::tooBigFallsBackToTheLargestThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(WindowSize, remembered);
    QFETCH(WindowSize, shown);
    QFETCH(WindowSize, largest);
    if (QGuiApplication::primaryScreen()->size() != screen)
        QSKIP("a case for another screen's run");
    // The second field is the windowed size that F11 returns to: Double for a remembered full
    // screen, otherwise the remembered size itself.
    const WindowSizeSetting setting{remembered,
                                    remembered == WindowSize::FullScreen ? WindowSize::Double : remembered};
    QVERIFY(setting.save());

    openWindow();

    QCOMPARE(window->windowZoom().current(), shown);
    QVERIFY(window->windowZoom().action(shown)->isChecked());
    // Full screen is left out, as it covers the screen.
    if (shown != WindowSize::FullScreen) {
        QVERIFY(window->frameGeometry().width() <= screen.width());
        QVERIFY(window->frameGeometry().height() <= screen.height());
    }
    // The menu offers only what fits, and the remembered choice is kept for
    // a larger screen.
    QMenu *viewMenu = child<QMenu>("viewMenu");
    // Emitting aboutToShow runs what opening the menu runs, which updates the enabled entries,
    // without putting up a popup.
    QMetaObject::invokeMethod(viewMenu, "aboutToShow");
    for (WindowSize size : pelorin::WindowSizes::all) {
        // Relies on WindowSize values comparing in size order; full screen is offered on every
        // screen.
        const bool offered = size <= largest || size == WindowSize::FullScreen;
        QCOMPARE(window->windowZoom().action(size)->isEnabled(), offered);
    }
    // The file still holds the remembered choice: the fallback that was shown did not overwrite
    // it.
    QCOMPARE(WindowSizeSetting::load().size, remembered);
}

void WindowZoomTest::aFailedSaveIsToldToThePlayer()
{
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(WindowSizeSetting::filePath()));
    openWindow();
    // With a folder at the path the setting can't be read, so the window starts at the standard
    // size.
    QCOMPARE(window->windowZoom().current(), WindowSize::Standard);

    pick(WindowSize::Double);

    // The size still changes even though saving it fails.
    QCOMPARE(window->centralWidget()->size(), QSize(1198, 922));
    // The message box is found by object name among the window's children.
    auto *message = window->findChild<QMessageBox *>("windowSizeNotSaved");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("没能记下来")));
    // The failed save left the folder as it was.
    QVERIFY(QFileInfo(WindowSizeSetting::filePath()).isDir());
    message->close();
}

void WindowZoomTest::anUnreadableSettingsFileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The three rows hold contents the settings reader must not accept: binary bytes, lines of
    // brackets and bare equals signs, and a group header with no closing bracket.
    QTest::newRow("not text") << QByteArrayLiteral("\x00\xff\xfe\x01 size=double\n");
    QTest::newRow("broken lines") << QByteArray("[[[\n=\nsize\n");
    QTest::newRow("unclosed section") << QByteArray("[window\nsize=double\n");
}

void WindowZoomTest::anUnreadableSettingsFileIsLeftAlone()
{
    QFETCH(QByteArray, contents);
    // The folder must exist before the file can be written into it.
    QVERIFY(QDir().mkpath(QFileInfo(WindowSizeSetting::filePath()).path()));
    // Reads the file as it is now; a file that can't be opened returns a marker that no row holds,
    // so the comparison fails.
    const auto fileContents = [] {
        QFile file(WindowSizeSetting::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    {
        // Scoped so the file is closed and flushed before the window reads it.
        QFile file(WindowSizeSetting::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    openWindow();
    QCOMPARE(window->windowZoom().current(), WindowSize::Standard);

    pick(WindowSize::Double);

    // The size is shown, and the player is told it was not remembered: the
    // file, which this program cannot read, is exactly as it was.
    QCOMPARE(window->centralWidget()->size(), QSize(1198, 922));
    auto *message = window->findChild<QMessageBox *>("windowSizeNotSaved");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    // The failed save left the file byte for byte as written.
    QCOMPARE(fileContents(), contents);
    message->close();
}

QTEST_MAIN(WindowZoomTest)
#include "WindowZoomTest.moc"
