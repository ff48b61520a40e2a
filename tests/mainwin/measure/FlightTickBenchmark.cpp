// The cost of one flight tick: the rules' step, the playfield's clear and
// sprite, and the repaint of what changed.
#include "Form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

pelorin::Form1 *form = nullptr;

// Keeps the plane crossing: it never reaches a target and never crashes.
void keepCrossing(pelorin::GameState &state)
{
    state.targetCol = 99;
    if (state.planeX > 540) {
        state.planeX = 0;
        state.planeY = 0;
        state.curCol = 0;
        state.stepX = 0;
    }
}

void FlightTick(benchmark::State &run)
{
    form->b1_Click(1);
    form->setTimerEnabled(pelorin::Timer::Timer1, false);
    pelorin::GameState &state = form->rules().mutableState();
    for (auto _ : run) {
        keepCrossing(state);
        form->rules().Timer1_Timer();
        form->setTimerEnabled(pelorin::Timer::Timer1, false);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(FlightTick)->Unit(benchmark::kMicrosecond);

void ClearAndDrawOnly(benchmark::State &run)
{
    form->b1_Click(1);
    form->setTimerEnabled(pelorin::Timer::Timer1, false);
    int x = -18;
    for (auto _ : run) {
        form->clearPlayfield();
        form->drawSprite(pelorin::Sprite::Plane, x, 100);
        x = x > 520 ? -18 : x + 10;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(ClearAndDrawOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pelorin::Form1 window;
    window.show();
    QCoreApplication::processEvents();
    form = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
