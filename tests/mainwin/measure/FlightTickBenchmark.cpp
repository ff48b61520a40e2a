// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one flight tick: the rules' step, the playfield's clear and
// sprite, and the repaint of what changed.
#include "MainWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

pelorin::MainWindow *mainWindow = nullptr;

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
BENCHMARK(FlightTick)->Unit(benchmark::kMicrosecond);

void ClearAndDrawOnly(benchmark::State &run)
{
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
BENCHMARK(ClearAndDrawOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pelorin::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    mainWindow = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
