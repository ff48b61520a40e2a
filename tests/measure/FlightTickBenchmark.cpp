// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one flight tick at each window size: the rules' step, the
// playfield's clear and sprite (with the enlarged copy brought up to date),
// and the repaint of what changed.
#include "window/MainWindow.h"
#include "zoom/WindowZoom.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using pelorin::WindowSize;

pelorin::MainWindow *mainWindow = nullptr;

void waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

// Picks the size from the menu and waits for the desktop to show it.
void showAt(WindowSize size, benchmark::State &run)
{
    mainWindow->windowZoom().action(size)->trigger();
    if (size == WindowSize::FullScreen)
        waitUntil([] { return mainWindow->isFullScreen() && mainWindow->scaledLayout().zoom() > 1; });
    waitUntil([] { return mainWindow->isVisible(); });
    QCoreApplication::processEvents();
    run.SetLabel(QStringLiteral("%1, zoom %2, window %3 x %4")
                     .arg(pelorin::WindowSizes::nameOf(size))
                     .arg(mainWindow->scaledLayout().zoom(), 0, 'f', 3)
                     .arg(mainWindow->width())
                     .arg(mainWindow->height())
                     .toStdString());
}

// Keeps the plane crossing: it never reaches a target and never crashes.
void keepCrossing(pelorin::GameState &state)
{
    state.targetColumn = 99;
    if (state.planeX > 540) {
        state.planeX = 0;
        state.planeY = 0;
        state.currentColumn = 0;
        state.stepInColumn = 0;
    }
}

void FlightTick(benchmark::State &run)
{
    showAt(static_cast<WindowSize>(run.range(0)), run);
    mainWindow->pickMode(1);
    mainWindow->view().setTimerEnabled(pelorin::Timer::Flight, false);
    pelorin::GameState &state = mainWindow->rules().mutableState();
    for (auto _ : run) {
        keepCrossing(state);
        mainWindow->rules().flightTick();
        mainWindow->view().setTimerEnabled(pelorin::Timer::Flight, false);
        QCoreApplication::processEvents();
    }
}

void ClearAndDrawOnly(benchmark::State &run)
{
    showAt(static_cast<WindowSize>(run.range(0)), run);
    mainWindow->pickMode(1);
    mainWindow->view().setTimerEnabled(pelorin::Timer::Flight, false);
    int x = -18;
    for (auto _ : run) {
        mainWindow->view().clearPlayfield();
        mainWindow->view().drawSprite(pelorin::Sprite::Plane, x, 100);
        x = x > 520 ? -18 : x + 10;
    }
    QCoreApplication::processEvents();
}

void atEachSize(benchmark::internal::Benchmark *benchmark)
{
    for (WindowSize size : {WindowSize::Standard, WindowSize::Double, WindowSize::FullScreen})
        benchmark->Arg(static_cast<int>(size));
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FlightTick)->Apply(atEachSize);
BENCHMARK(ClearAndDrawOnly)->Apply(atEachSize);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelorin"));
    pelorin::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    mainWindow = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
