// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XDisplay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace e2e {

bool isTopBarBlue(QRgb pixel)
{
    const QRgb topBarBlue = qRgb(0x00, 0x00, 0xc0);
    // The life ball's picture sits on this blue; both count as the top bar's.
    const QRgb ballSquareBlue = qRgb(0x00, 0x00, 0xc1);
    // Grabs come as RGB32, whose alpha byte need not be 0xff; forcing it opaque makes the match
    // with qRgb, which is always opaque, depend on colour alone.
    pixel |= 0xff000000;
    return pixel == topBarBlue || pixel == ballSquareBlue;
}

bool lifeBallShown(const QImage &client, int ball, int zoom)
{
    // Ball n's 16 x 16 square starts at x = 240 + 16n, y = 8 at 1x, all scaled by zoom; for
    // example, ball 2 at zoom 2 covers x 544..575 and y 16..47.
    const QRect square(zoom * (240 + 16 * ball), zoom * 8, zoom * 16, zoom * 16);
    // Any pixel that is not one of the two blues counts as the ball, so a square holding only
    // those blues means the ball is gone.
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (!isTopBarBlue(client.pixel(x, y)))
                return true;
    return false;
}

bool questionShown(const QImage &client)
{
    // Scans x 8..64 and y 8..24 of the top bar for pure yellow; one such pixel is enough.
    for (int y = 8; y < 25; ++y)
        for (int x = 8; x < 65; ++x)
            if ((client.pixel(x, y) | 0xff000000) == qRgb(0xff, 0xff, 0x00))
                return true;
    return false;
}

QList<QPoint> planeLabelPath()
{
    QList<QPoint> path;
    // The crossing gives 56 points from (0, 0) to (550, 165), with x growing by 10 and y by 3 per
    // tick.
    for (int k = 0; k <= 55; ++k)
        path.append({10 * k, 3 * k});
    // Then come 12 columns 50 apart. Column c starts at y = 15c and steps down by 10 to 330; for
    // example, column 2 runs 30, 40, ..., 330.
    for (int column = 0; column < 12; ++column)
        for (int y = 15 * column; y <= 330; y += 10)
            path.append({50 * column, y});
    return path;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A command still running after 15 s gives the same empty answer as one that prints nothing.
    if (!process.waitForFinished(15000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

void pressKey(const QString &key)
{
    // --clearmodifiers releases any held modifier for the press, so a stuck Shift or Ctrl does not
    // change the key.
    xdotool({"key", "--clearmodifiers", key});
}

QString findWindow(const QString &title, int seconds)
{
    // timeout bounds the --sync wait, which would otherwise go on while no window matches; only
    // the first line of the ids is kept.
    return run(QStringLiteral("timeout"),
               {QString::number(seconds), "xdotool", "search", "--sync", "--onlyvisible", "--name", title})
        .section('\n', 0, 0);
}

bool windowShown(const QString &title)
{
    // Does not wait: a single search, true if any visible window matched.
    return !run("xdotool", {"search", "--onlyvisible", "--name", title}).isEmpty();
}

QRect windowRect(const QString &window)
{
    // xwininfo's absolute place is the client area's even where a window
    // manager has framed the window.
    QRect rect;
    for (const QString &line : run("xwininfo", {"-id", window}).split('\n')) {
        // Splits at the first colon into name and value; a value that is not a number reads as 0,
        // and only the four names below change rect.
        const QString name = line.section(':', 0, 0).trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (name == "Absolute upper-left X")
            rect.moveLeft(value);
        else if (name == "Absolute upper-left Y")
            rect.moveTop(value);
        else if (name == "Width")
            rect.setWidth(value);
        else if (name == "Height")
            rect.setHeight(value);
    }
    return rect;
}

QPoint clientOrigin(const QString &mainWindow)
{
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 10 s, because the top bar may not be painted yet when the window first
    // shows.
    while (waited.elapsed() < 10000) {
        const QPoint windowPos = windowRect(mainWindow).topLeft();
        // The column is 1 pixel wide and 80 high, 2 pixels in from the left edge, and spans the
        // menu bar. Its first blue row is where the menu bar ends.
        const QImage column = grab(QRect(windowPos.x() + 2, windowPos.y(), 1, 80));
        for (int y = 0; y < column.height(); ++y) {
            if (isTopBarBlue(column.pixel(0, y)))
                return windowPos + QPoint(0, y);
        }
        QTest::qWait(50);
    }
    return {};
}

QImage grab(const QRect &rect)
{
    // Window 0 grabs from the whole screen, so rect is in screen coordinates; converting to RGB32
    // gives callers one pixel format.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

Game::~Game()
{
    // Asks the game to end first, and kills it only if it has not exited within 3 s.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }
}

QString Game::start(QString *failure)
{
    const QString path = qEnvironmentVariable("PELORIN_GAME");
    // Without PELORIN_GAME there is nothing to start; the failure message names the runner to use.
    if (path.isEmpty()) {
        *failure = QStringLiteral("run through in-xvfb");
        return {};
    }
    // The game's error output goes straight to the test's own stderr.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(path, {});
    if (!process_.waitForStarted()) {
        *failure = QStringLiteral("the game did not start");
        return {};
    }
    const QString window = findWindow(QStringLiteral("^Pelorin$"));
    if (window.isEmpty())
        *failure = QStringLiteral("the game's window did not appear");
    return window;
}

bool openStartMenu(QPoint origin)
{
    // Equals origin + (20, -10): 20 pixels in from the left and 10 above the client area, inside
    // the menu bar.
    const QPoint startMenu = origin - QPoint(-20, 10);
    xdotool({"mousemove", QString::number(startMenu.x()), QString::number(startMenu.y()), "click", "1"});
    // Right of the question, left of the life balls: only the menu is there.
    return QTest::qWaitFor([&] { return !isTopBarBlue(grab(QRect(origin, QSize(120, 20))).pixel(100, 12)); }, 5000);
}

int markedMenuTitle(QPoint origin)
{
    // A row through the titles; the mark is the style's selection blue.
    const QImage row = grab(QRect(origin.x(), origin.y() - 12, 360, 1));
    // Past "开始" and "视图".
    for (int x = 78; x < row.width(); ++x) {
        const QRgb pixel = row.pixel(x, 0);
        // The mark is the first pixel whose blue exceeds its red by more than 60. The returned x
        // is measured from origin.x().
        if (qBlue(pixel) > qRed(pixel) + 60)
            return x;
    }
    return -1;
}

} // namespace e2e
