// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the docs' pictures from the game itself: runs the real main window
// offscreen at the standard size, plays two moments of a game with a fixed
// random source, and saves the window, menu bar included.
//   docs_pictures <screenshot.png> <scene.png>
// The screenshot: a plane with its question over the houses and the missile
// of the right answer rising towards it. The scene: a plane crashing on a
// house, after a wrong key has cost a ball.

#include "window/MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace pelorin;

namespace {

// Picked for a crash in the middle of the row of houses.
constexpr std::uint64_t seed = 6;
// The menu "开始": 10以内加法 and 20以内加法.
constexpr int additionsTo10 = 2;
constexpr int additionsTo20 = 4;

const GameState &state(MainWindow &window)
{
    return window.rules().state();
}

// The digit keys' codes are the digits' characters.
void typeAnswer(MainWindow &window)
{
    for (const char digit : std::string(state(window).expectedAnswer))
        window.keyDown(digit);
}

void typeWrongDigit(MainWindow &window)
{
    const std::string &answer = state(window).expectedAnswer;
    window.keyDown(answer.empty() || answer[0] != '9' ? '9' : '8');
}

bool save(const QImage &picture, const char *path)
{
    if (!picture.isNull() && picture.save(QString::fromLocal8Bit(path), "PNG"))
        return true;
    std::fprintf(stderr, "docs_pictures: cannot write %s\n", path);
    return false;
}

// A new game of the mode, not paused (an offscreen window is never active).
void startGame(MainWindow &window, int mode)
{
    window.pickMode(mode);
    if (window.paused())
        window.resumeGame();
}

QImage screenshot(MainWindow &window)
{
    startGame(window, additionsTo20);
    for (int tick = 0; tick < 16; ++tick)
        window.rules().flightTick();
    typeAnswer(window);
    // Rising, still well below the plane.
    for (int tick = 0; tick < 40 && state(window).missileY > state(window).planeY + 120; ++tick)
        window.rules().missileTick();
    window.rules().flightTick();
    return window.grab().toImage();
}

QImage crash(MainWindow &window)
{
    startGame(window, additionsTo10);
    for (int tick = 0; tick < 8; ++tick)
        window.rules().flightTick();
    typeWrongDigit(window);
    // The tick that reaches the ground starts the crash: the picture is
    // taken in the sequence's first pause, with the explosion on the house.
    QImage picture;
    for (int tick = 0; tick < 1000 && picture.isNull(); ++tick) {
        const GameState &now = state(window);
        if (now.targetColumn == now.currentColumn && now.planeY >= now.groundY)
            QTimer::singleShot(0, &window, [&] { picture = window.grab().toImage(); });
        window.rules().flightTick();
        QCoreApplication::processEvents();
    }
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <screenshot.png> <scene.png>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No remembered size of the player's: the standard size.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelorin"));

    MainWindow window;
    window.random().holdSeed(seed);
    window.show();
    window.activateWindow();
    QCoreApplication::processEvents();
    // The script ticks the rules itself; the window's timers stay out of it.
    window.timer(Timer::Flight).blockSignals(true);
    window.timer(Timer::Missile).blockSignals(true);

    const bool saved = save(screenshot(window), argv[1]) && save(crash(window), argv[2]);
    window.close();
    return saved ? 0 : 1;
}
