// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the record window takes to open, and its page "掌握情况" to fill,
// over a large record (1,000,000 planes unless a number is given) of two
// players; and the mastery reading alone, for the family and for a player.
// With --show SECONDS it then shows the window at that page, for a look.
#include "record/PracticeDatabase.h"
#include "record/PracticeMasteryPage.h"
#include "record/PracticeMasteryQueries.h"
#include "record/PracticeQueries.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace pelorin;

namespace {

// A new record of `planes` planes in games of 25, the games of two players by
// turns, one game an hour up to now: sums of all four sets, one plane in
// eleven crashed, two in nine with a wrong key.
bool fillRecord(const QString &file, int planes)
{
    PracticeDatabase database(file);
    if (!database.open().canRead())
        return false;
    QSqlQuery query(database.connection());
    const int games = (planes + 24) / 25;
    const qint64 first = QDateTime::currentMSecsSinceEpoch() - games * 3'600'000LL;
    const QString counter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    bool ok = query.exec(QStringLiteral("BEGIN"));
    // The players' table as the record keeps it once players are added.
    if (!recordHasPlayers(database.connection())) {
        ok = ok && query.exec(QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                             "threshold_ms INTEGER NOT NULL DEFAULT 6000, created_at INTEGER NOT NULL)"));
        ok = ok && query.exec(QStringLiteral("ALTER TABLE games ADD COLUMN player_id INTEGER REFERENCES players(id)"));
    }
    ok = ok && query.exec(QStringLiteral("INSERT INTO players (id, name, created_at) VALUES (1, '小明', 0), (2, '小红', 0)"));
    ok = ok && query.exec(counter.arg(games - 1) + QStringLiteral(
        "INSERT INTO games (id, mode, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending, "
        "player_id) SELECT i + 1, 2 + i % 4, %1 + i * 3600000, 100000, 500, 20, 3, 2, 'over', 1 + i % 2 FROM n")
                              .arg(first));
    // a+b within 20 and its difference back: every set's sums come up.
    ok = ok && query.exec(counter.arg(planes - 1) + QStringLiteral(
        "INSERT INTO planes (id, game_id, number, question, answer, launched_at, answer_ms, crashed, wrong_keys) "
        "SELECT i + 1, i / 25 + 1, i % 25 + 1, "
        "CASE WHEN (i / 81) % 2 = 0 THEN (1 + i % 9) || '+' || (1 + (i / 9) % 9) "
        "ELSE (1 + i % 9 + (i / 9) % 9 + 1) || '-' || (1 + (i / 9) % 9) END, "
        "CASE WHEN (i / 81) % 2 = 0 THEN 2 + i % 9 + (i / 9) % 9 ELSE 1 + i % 9 END, "
        "%1 + i * 4000, CASE WHEN i % 11 = 0 THEN NULL ELSE 800 + (i * 37) % 8000 END, i % 11 = 0, "
        "CASE WHEN i % 9 < 2 THEN 1 ELSE 0 END FROM n")
                              .arg(first));
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return ok;
}

// The process's processor time in ms: what the wall time would be on an
// idle machine, the work being on one thread at a time.
double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void print(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s median %7.0f  min %7.0f  max %7.0f ms\n", what, ms[ms.size() / 2], ms.front(), ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const qsizetype show = arguments.indexOf(QStringLiteral("--show"));
    const int showSeconds = show > 0 && show + 1 < arguments.size() ? arguments[show + 1].toInt() : 0;
    if (show > 0)
        arguments.remove(show, std::min<qsizetype>(2, arguments.size() - show));
    const int planes = arguments.size() > 1 ? arguments[1].toInt() : 1'000'000;
    constexpr int runs = 5;
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/mastery-measure-XXXXXX"));
    const QString file = PracticeDatabase::fileIn(folder.path());
    QElapsedTimer timer;
    timer.start();
    // With a second argument, the record is also kept there, to look at.
    const bool kept = arguments.size() > 2;
    if (!fillRecord(file, planes) || (kept && !QFile::copy(file, arguments[2]))) {
        std::fprintf(stderr, "could not fill the record\n");
        return 1;
    }
    std::printf("== A record of %d planes, two players, made in %.1f s\n", planes,
                static_cast<double>(timer.elapsed()) / 1000.0);

    {
        PracticeDatabase database(file);
        database.open();
        std::vector<double> family;
        std::vector<double> player;
        std::vector<double> familyCpu;
        PracticeMastery mastery;
        for (int run = 0; run < runs; ++run) {
            const double cpu = processorMs();
            timer.start();
            readMastery(database.connection(), std::nullopt, learning::defaultThresholdMs,
                        QDateTime::currentDateTime(), &mastery);
            family.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            familyCpu.push_back(processorMs() - cpu);
            timer.start();
            readMastery(database.connection(), 1, learning::defaultThresholdMs, QDateTime::currentDateTime(),
                        &mastery);
            player.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        print("mastery read, the whole family (every plane)", family);
        print("  the same in processor time", familyCpu);
        std::vector<double> summaryCpu;
        std::vector<double> openCpu;
        for (int run = 0; run < runs; ++run) {
            double cpu = processorMs();
            PracticeDatabase again(file);
            again.open();
            openCpu.push_back(processorMs() - cpu);
            cpu = processorMs();
            PracticeSummary summary;
            readSummary(again.connection(), 2, QDateTime::currentDateTime(), &summary);
            summaryCpu.push_back(processorMs() - cpu);
        }
        print("the record opened and checked, processor time", openCpu);
        print("the first three pages' figures, processor time", summaryCpu);
        print("mastery read, one player (half the planes)", player);
        std::printf("%-52s %d of 45 learned in 10以内加法\n", "(one player's figures)", mastery.learnedIn(2));
    }

    std::vector<double> opened;
    std::vector<double> mastered;
    std::vector<double> openedCpu;
    std::vector<double> masteredCpu;
    double cpuAtStart = 0;
    for (int run = 0; run < runs; ++run) {
        QWidget mainWindow;
        mainWindow.show();
        PracticeRecorder recorder([&] { return folder.path(); });
        auto *window = new PracticeRecordWindow(&mainWindow, recorder);
        bool summaryShown = false;
        bool masteryShown = false;
        QObject::connect(window, &PracticeRecordWindow::summaryShown, [&] {
            if (!summaryShown) {
                opened.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                openedCpu.push_back(processorMs() - cpuAtStart);
            }
            summaryShown = true;
        });
        // The first showing is the empty grids made with the window; the
        // one counted is the record's.
        QObject::connect(window->masteryPage(), &PracticeMasteryPage::masteryShown, [&] {
            if (!masteryShown) {
                window->pages()->setCurrentWidget(window->masteryPage());
                window->repaint();
                mastered.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                masteredCpu.push_back(processorMs() - cpuAtStart);
            }
            masteryShown = true;
        });
        cpuAtStart = processorMs();
        timer.start();
        window->open();
        while (!summaryShown || !masteryShown)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window->close();
        recorder.close();
    }
    print("record window opened until its figures show", opened);
    print("record window opened until 掌握情况 shows", mastered);
    print("  the same in processor time: figures", openedCpu);
    print("  the same in processor time: 掌握情况", masteredCpu);

    if (showSeconds > 0) {
        QWidget mainWindow;
        mainWindow.show();
        PracticeRecorder recorder([&] { return folder.path(); });
        auto *window = new PracticeRecordWindow(&mainWindow, recorder);
        window->open();
        window->pages()->setCurrentWidget(window->masteryPage());
        QTimer::singleShot(showSeconds * 1000, &app, &QCoreApplication::quit);
        app.exec();
        recorder.close();
    }
    return 0;
}
