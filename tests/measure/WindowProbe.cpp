// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and CPU probe for scripts/measure-window.
//
//   window-probe empty   an empty window of the game's size
//   window-probe menu    an empty window with a one-item Chinese menu bar:
//                        what any window with Chinese text pays for its fonts
//   window-probe game    the game's main window
// Both print "painted <ns>": the realtime clock once the window's first
// paint has been handled, and quit.
//
//   window-probe floor <seconds>
// Plays at the flight timer's floor for that long, answering each plane
// after 20 ticks, then prints the CPU time used, the flight ticks run and the
// peak resident set, and the CPU time from the 100th flight tick on, once
// the window has been shown and enlarged.
//
//   window-probe ticks <count>
// The same game for 100 flight ticks, then calls flightTicksCounted(),
// plays <count> flight ticks more, calls flightTicksDone() and quits. Under
// callgrind with --zero-before=flightTicksCounted and
// --dump-before=flightTicksDone, that dump holds the instructions of those
// ticks alone: timers, rules, painting and the flush to the X server, without
// the start-up, the first enlargements and the end.
#include "window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Mark where the counted ticks begin and end, for callgrind. The empty asm
// keeps the calls from being optimised away.
extern "C" __attribute__((noinline)) void flightTicksCounted()
{
    asm volatile("");
}
extern "C" __attribute__((noinline)) void flightTicksDone()
{
    asm volatile("");
}

namespace {

constexpr long warmUpTicks = 100;

long long realtimeNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double cpuSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Reports the end of the first paint of a window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window)
        : window_(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!done_ && event->type() == QEvent::Paint && widget && widget->window() == window_) {
            done_ = true;
            // After this event loop pass: the paint is finished and flushed.
            QTimer::singleShot(0, [] {
                std::printf("painted %lld\n", realtimeNanoseconds());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool done_ = false;
};

// Plays at the floor for `seconds`, or, with `ticks` above 0, for that many
// flight ticks after the warm-up.
int playAtTheFloor(int seconds, long ticks = 0)
{
    pelorin::MainWindow window;
    window.show();
    window.pickMode(2);

    pelorin::GameRules &rules = window.rules();
    long flightTicks = 0;
    // The window is shown, enlarged and painted for the first time within
    // the first ticks: the figures from the warm-up's end leave that out.
    rusage warm{};
    qint64 warmWall = -1;
    QElapsedTimer wall;
    auto forceFloor = [&] {
        rules.mutableState().flightInterval = pelorin::GameRules::intervalFloor;
        window.view().setTimerInterval(pelorin::Timer::Flight, pelorin::GameRules::intervalFloor);
    };
    forceFloor();
    // Connected after the window's own handler: runs after each flight tick.
    QObject::connect(&window.timer(pelorin::Timer::Flight), &QTimer::timeout, &window, [&] {
        ++flightTicks;
        if (flightTicks == warmUpTicks) {
            getrusage(RUSAGE_SELF, &warm);
            warmWall = wall.elapsed();
            if (ticks > 0)
                flightTicksCounted();
        }
        if (ticks > 0 && flightTicks == warmUpTicks + ticks) {
            flightTicksDone();
            QCoreApplication::quit();
            return;
        }
        const pelorin::GameState &state = rules.state();
        if (!state.playing) {
            window.pickMode(2);
            forceFloor();
            return;
        }
        if (!state.missileFired && state.flightTicks > 20 && !state.expectedAnswer.empty()) {
            for (char digit : std::string(state.expectedAnswer))
                window.keyDown(digit);
        }
    });

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    wall.start();
    if (ticks <= 0)
        QTimer::singleShot(seconds * 1000, &QCoreApplication::quit);
    QApplication::exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);

    if (ticks > 0) {
        std::printf("ticks %ld counted after %ld\n", ticks, warmUpTicks);
        return 0;
    }
    const double elapsed = double(wall.elapsed()) / 1000;
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    std::printf("floor wall %.2f s, cpu %.3f s, %.2f %% of one core, %ld flight ticks (%.1f per second), "
                "peak RSS %ld kB\n",
                elapsed, cpu, 100 * cpu / elapsed, flightTicks, double(flightTicks) / elapsed, after.ru_maxrss);
    if (warmWall >= 0) {
        const double warmElapsed = elapsed - double(warmWall) / 1000;
        const double warmCpu = cpuSeconds(after) - cpuSeconds(warm);
        std::printf("  from flight tick %ld on: wall %.2f s, cpu %.3f s (user %.3f, system %.3f), %.2f %% of one core\n",
                    warmUpTicks, warmElapsed, warmCpu,
                    double(after.ru_utime.tv_sec - warm.ru_utime.tv_sec)
                        + double(after.ru_utime.tv_usec - warm.ru_utime.tv_usec) / 1e6,
                    double(after.ru_stime.tv_sec - warm.ru_stime.tv_sec)
                        + double(after.ru_stime.tv_usec - warm.ru_stime.tv_usec) / 1e6,
                    100 * warmCpu / warmElapsed);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelorin"));
    QApplication::setOrganizationName(QStringLiteral("pelorin"));
    const char *what = argc > 1 ? argv[1] : "";

    if (std::strcmp(what, "floor") == 0)
        return playAtTheFloor(argc > 2 ? std::atoi(argv[2]) : 10);
    if (std::strcmp(what, "ticks") == 0)
        return playAtTheFloor(0, argc > 2 ? std::atol(argv[2]) : 1000);

    if (std::strcmp(what, "game") == 0) {
        pelorin::MainWindow window;
        FirstPaint probe(&window);
        window.show();
        return QApplication::exec();
    }
    if (std::strcmp(what, "empty") == 0) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Empty"));
        window.setFixedSize(599, 481);
        FirstPaint probe(&window);
        window.show();
        return QApplication::exec();
    }
    if (std::strcmp(what, "menu") == 0) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Empty"));
        window.menuBar()->addMenu(QStringLiteral("开始"));
        window.setFixedSize(599, 481);
        FirstPaint probe(&window);
        window.show();
        return QApplication::exec();
    }
    std::fprintf(stderr, "usage: window-probe empty|menu|game|floor [seconds]|ticks [count]\n");
    return 2;
}
