// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the practice record's figures: the cost of writing one plane, the
// cost of hearing an event on the game's thread, and the record window's
// opening time over a record of 10,000 planes. With --screenshots FOLDER it
// also saves the window's pages at three sizes.
#include "record/PracticeDatabase.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pelorin;

namespace {

// Summary of one set of samples, in whatever unit they were taken in.
struct Figures {
    double median = 0;
    double p99 = 0;
    double max = 0;
    double mean = 0;
};

// Takes a copy and sorts it. The median is the element at size / 2, the upper one for an even
// count, and the 99th percentile is at size × 99 / 100: for 3000 samples that is index 2970. The
// mean is built by adding each value's share.
Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Figures f;
    f.median = values[values.size() / 2];
    f.p99 = values[values.size() * 99 / 100];
    f.max = values.back();
    for (double v : values)
        f.mean += v / static_cast<double>(values.size());
    return f;
}

// Prints one line with the label left-aligned in 48 columns.
void print(const char *what, const Figures &f, const char *unit)
{
    std::printf("%-48s median %7.3f  mean %7.3f  99%% %7.3f  max %8.3f %s\n", what, f.median, f.mean, f.p99, f.max,
                unit);
}

// Builds plane n from seed. The seed picks both addends in 2 to 9: seed 10 gives "4+3" with answer
// 7. The plane crashes when seed is a multiple of 11, since 13 and 11 share no factor; otherwise
// it has an answer time of 800 to 4799 ms. It has one wrong key when seed mod 9 is 0 or 4, two
// seeds in nine.
PlaneRecord planeNumber(int n, int seed)
{
    PlaneRecord plane;
    plane.number = n;
    const int a = 2 + seed % 8;
    const int b = 2 + (seed / 8) % 8;
    plane.question = QStringLiteral("%1+%2").arg(a).arg(b);
    plane.answer = QString::number(a + b);
    // Planes launch 4 s apart, one seed step each.
    plane.launchedAt = 1'716'000'000'000 + seed * 4000LL;
    if ((seed * 13) % 11 == 0) {
        plane.crashed = true;
    } else {
        plane.answerMs = 800 + (seed * 37) % 4000;
    }
    if ((seed * 7) % 9 < 2)
        plane.wrongKeys.push_back({QStringLiteral("1"), 600, {}});
    return plane;
}

// Writes `planes` planes in games of 25 into a new record; the write times in ms.
std::vector<double> writePlanes(const QString &file, int planes, int mode, qint64 firstGameAt)
{
    PracticeDatabase database(file);
    database.open();
    std::vector<double> times;
    // The game's id starts at 0 for every new game; writePlane is given its address.
    qint64 id = 0;
    GameRecord game;
    game.mode = mode;
    QElapsedTimer timer;
    // The game's totals are added up before each write, so each write carries the game as it
    // stands after that plane. Only plane 25 marks the game as over.
    for (int i = 0; i < planes; ++i) {
        const int n = i % 25 + 1;
        if (n == 1) {
            id = 0;
            game = GameRecord();
            game.mode = mode;
            // One game an hour, back from now.
            game.startedAt = firstGameAt + (i / 25) * 3'600'000LL;
        }
        const PlaneRecord plane = planeNumber(n, i);
        game.durationMs = n * 4000;
        game.ending = n == 25 ? GameEnding::Over : GameEnding::StillPlaying;
        // The score falls with the answer time: 1200 ms gives 500 - 120 = 380. A crashed plane
        // scores 0.
        game.score += plane.answerMs ? static_cast<qint32>(500 - *plane.answerMs / 10) : 0;
        game.rightAnswers += plane.answerMs ? 1 : 0;
        game.wrongKeys += static_cast<int>(plane.wrongKeys.size());
        game.housesLost += plane.crashed ? 1 : 0;
        // Only writePlane itself is timed.
        timer.start();
        database.writePlane(&id, game, plane);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString screenshots;
    const QStringList arguments = app.arguments();
    // The screenshot folder is taken only when a value follows the flag.
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshots"));
    if (at >= 0 && at + 1 < arguments.size())
        screenshots = arguments[at + 1];

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/record-measure-XXXXXX"));
        // 3000 planes make 120 games, the first 120 hours before now, so the last starts about an
        // hour ago.
        const auto times = writePlanes(PracticeDatabase::fileIn(folder.path()), 3000, 2, now - 3000 / 25 * 3'600'000LL);
        std::printf("== One plane written (its own transaction, WAL, synchronous=NORMAL), %zu planes\n", times.size());
        print("plane write", figures(times), "ms");
    }

    {
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/record-measure-XXXXXX"));
        PracticeRecorder recorder([&] { return folder.path(); });
        recorder.gameStarted(2);
        // The game's start is written before the timed calls begin.
        recorder.waitForWrites();
        std::vector<double> launches;
        std::vector<double> keys;
        QElapsedTimer timer;
        // Each round launches a plane, types a wrong key and answers; only the first two are
        // timed, in µs, on this thread.
        for (int i = 0; i < 2000; ++i) {
            timer.start();
            recorder.planeLaunched("7+8", "15");
            launches.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
            timer.start();
            recorder.wrongKey("3");
            keys.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
            recorder.rightAnswer(i * 10);
        }
        // All handed-over writes finish before the recorder closes.
        recorder.waitForWrites();
        std::printf("== On the game's thread (the plane is handed to the recorder's thread)\n");
        print("plane launched (last plane handed over)", figures(launches), "us");
        print("wrong key", figures(keys), "us");
        recorder.close();
    }

    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/record-measure-XXXXXX"));
    const QString file = PracticeDatabase::fileIn(folder.path());
    // 10,000 planes make 400 games, all of mode 4.
    constexpr int planes = 10'000;
    writePlanes(file, planes, 4, now - planes / 25 * 3'600'000LL);
    std::printf("== The record window over %d planes (%d games) of one mode\n", planes, planes / 25);
    std::vector<double> first;
    std::vector<double> again;
    // Each run makes a new main window and recorder, so each first opening opens and checks the
    // file again.
    for (int run = 0; run < 7; ++run) {
        QWidget mainWindow;
        mainWindow.show();
        PracticeRecorder recorder([&] { return folder.path(); });
        // Parented to the main window, so it goes away with it at the end of the run.
        auto *window = new PracticeRecordWindow(&mainWindow, recorder);
        QElapsedTimer timer;
        timer.start();
        window->open();
        // The repaint and the event pass put the painting inside the timed span.
        window->repaint();
        QCoreApplication::processEvents();
        first.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        window->close();
        timer.start();
        window->open();
        window->repaint();
        QCoreApplication::processEvents();
        again.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // Only the first run saves screenshots: every page at each of three sizes, named for
        // example record-780x580-page2.png.
        if (run == 0 && !screenshots.isEmpty()) {
            QDir().mkpath(screenshots);
            for (const QSize size : {QSize(520, 400), QSize(780, 580), QSize(1280, 900)}) {
                window->resize(size);
                for (int page = 0; page < window->pages()->count(); ++page) {
                    window->pages()->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    window->grab().save(QStringLiteral("%1/record-%2x%3-page%4.png")
                                            .arg(screenshots)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(page + 1));
                }
            }
        }
        window->close();
        recorder.close();
    }
    print("first opening (file opened and checked)", figures(first), "ms");
    print("opening again", figures(again), "ms");
    return 0;
}
