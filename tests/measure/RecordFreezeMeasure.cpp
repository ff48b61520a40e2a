// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the game's window stops answering, and how much memory it takes,
// while the record window opens and while it exports the record as CSV, over
// a large record (1,000,000 planes unless a number is given). The longest
// wait between two ticks of a 5 ms timer on the event thread is the time the
// window could not answer.
#include "record/PracticeDatabase.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

using namespace pelorin;

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Fills a new record with `planes` planes in games of 25, in one transaction.
bool fillRecord(const QString &file, int planes)
{
    PracticeDatabase database(file);
    if (!database.open().canRead())
        return false;
    QSqlDatabase db = database.connection();
    QSqlQuery query(db);
    const int games = (planes + 24) / 25;
    const qint64 first = QDateTime::currentMSecsSinceEpoch() - games * 3'600'000LL;
    const QString counter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    bool ok = query.exec(QStringLiteral("BEGIN"));
    ok = ok && query.exec(counter.arg(games - 1) + QStringLiteral(
        "INSERT INTO games (id, mode, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending) "
        "SELECT i + 1, 1 + i % 5, %1 + i * 3600000, 100000, 500, 20, 3, 2, 'over' FROM n").arg(first));
    ok = ok && query.exec(counter.arg(planes - 1) + QStringLiteral(
        "INSERT INTO planes (id, game_id, number, question, answer, launched_at, answer_ms, crashed, wrong_keys) "
        "SELECT i + 1, i / 25 + 1, i % 25 + 1, (2 + i % 8) || '+' || (2 + (i / 8) % 8), 4 + i % 8 + (i / 8) % 8, "
        "%1 + i * 4000, CASE WHEN i % 11 = 0 THEN NULL ELSE 800 + (i * 37) % 4000 END, i % 11 = 0, "
        "CASE WHEN i % 9 < 2 THEN 1 ELSE 0 END FROM n").arg(first));
    ok = ok && query.exec(QStringLiteral(
        "INSERT INTO wrong_keys (plane_id, number, typed, after_ms) SELECT id, 1, '1', 600 FROM planes WHERE wrong_keys = 1"));
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return ok;
}

struct Watch {
    qint64 longestGapMs = 0;
    qint64 peakKiB = 0;
    qint64 totalMs = 0;
};

// Runs `start`, then lets the event loop run until `done` holds, watching the
// gaps between timer ticks and the memory.
Watch watch(const std::function<void()> &start, const std::function<bool()> &done)
{
    Watch figures;
    QElapsedTimer sinceTick;
    QElapsedTimer total;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { figures.longestGapMs = std::max(figures.longestGapMs, sinceTick.restart()); });
    // The memory from a thread of its own: it goes on while the event thread is stuck.
    std::atomic<bool> watching{true};
    std::atomic<qint64> peak{residentKiB()};
    std::thread sampler([&] {
        while (watching) {
            peak = std::max(peak.load(), residentKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    total.start();
    sinceTick.start();
    ticks.start();
    // As a click would: from inside the event loop.
    QTimer::singleShot(0, [&] {
        sinceTick.restart();
        start();
        figures.longestGapMs = std::max(figures.longestGapMs, sinceTick.restart());
    });
    while (!done() && total.elapsed() < 600'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    figures.totalMs = total.elapsed();
    watching = false;
    sampler.join();
    figures.peakKiB = peak;
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int planes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1'000'000;
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/record-freeze-XXXXXX"));
    QElapsedTimer timer;
    timer.start();
    if (!fillRecord(PracticeDatabase::fileIn(folder.path()), planes)) {
        std::fprintf(stderr, "could not fill the record\n");
        return 1;
    }
    std::printf("== A record of %d planes, made in %.1f s\n", planes, static_cast<double>(timer.elapsed()) / 1000.0);

    QWidget mainWindow;
    mainWindow.show();
    PracticeRecorder recorder([&] { return folder.path(); });
    auto *window = new PracticeRecordWindow(&mainWindow, recorder);

    const qint64 before = residentKiB();
    const Watch opening = watch([&] { window->open(); },
                                [&] { return window->totalsLabel()->text().contains(QStringLiteral("架飞机")); });
    std::printf("record window opens: longest unresponsive %lld ms, until filled %lld ms, memory +%lld kB\n",
                static_cast<long long>(opening.longestGapMs), static_cast<long long>(opening.totalMs),
                static_cast<long long>(opening.peakKiB - before));

    const QString csv = folder.filePath(QStringLiteral("export.csv"));
    window->chooseExportFile = [&](const QString &) { return csv; };
    window->resultLine()->clear();
    const qint64 beforeExport = residentKiB();
    const Watch exporting = watch([&] { window->exportCsv(); },
                                  [&] { return !window->resultLine()->text().isEmpty(); });
    std::printf("CSV export: longest unresponsive %lld ms, until done %lld ms, memory +%lld kB, %lld bytes (%s)\n",
                static_cast<long long>(exporting.longestGapMs), static_cast<long long>(exporting.totalMs),
                static_cast<long long>(exporting.peakKiB - beforeExport), static_cast<long long>(QFile(csv).size()),
                qPrintable(window->resultLine()->text()));
    window->close();
    recorder.close();
    return 0;
}
