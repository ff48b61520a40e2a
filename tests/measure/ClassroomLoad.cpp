// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer room against a PostgreSQL of its own (a Unix socket only, with
// fsync as a school's server has it): simulated computers each play a plane
// every few seconds through the real recorder and sender; then the teacher's
// overview over a school year. Prints the figures; run by
// scripts/measure-classroom.

#include "PostgresServer.h"

#include "classroom/ClassroomSender.h"
#include "classroom/ClassroomServer.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeRecorder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace pelorin;

namespace {

// Shared by every computer's batch-committed callback and read by runRoom; both fields are changed
// and read only under the mutex. `microseconds` holds one entry per committed transaction, and
// `planes` sums the planes those transactions carried.
struct Latencies {
    QMutex mutex;
    std::vector<qint64> microseconds;
    int planes = 0;
};

// Takes the values by copy, so sorting leaves the caller's vector as it was. It returns 0 for an
// empty vector and otherwise a value in milliseconds, the inputs being microseconds.
double percentile(std::vector<qint64> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank. With 5 values and share 0.5, 0.5 * 4 + 0.5 = 2.5 truncates to 2,
    // the middle value; share 1.0 gives 4, the maximum.
    const auto index = static_cast<std::size_t>(share * double(values.size() - 1) + 0.5);
    // The min keeps a share above 1 inside the vector.
    return double(values[std::min(index, values.size() - 1)]) / 1000.0;
}

// CPU seconds of this process's threads whose name begins with `prefix`.
double threadCpuSeconds(const QByteArray &prefix)
{
    double seconds = 0;
    // The stat file counts CPU time in clock ticks, so this is the divisor to get seconds.
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        // A thread whose files cannot be opened, or whose name does not match, is skipped rather
        // than failing the sum.
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix))
            continue;
        const QByteArray text = stat.readAll();
        // The thread name in parentheses may hold spaces, so fields are split only after the last
        // ')'. The first field after it is the state, so utime and stime land at indexes 11 and
        // 12.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 13)
            seconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / double(ticks);
    }
    return seconds;
}

double processCpuSeconds()
{
    // User plus system time of every thread in the process, so both the senders and the timers are
    // counted.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One simulated classroom computer. Its recorder writes a local record in `folder`, and its sender
// reads that same file. Members are destroyed in reverse order, so the folder outlives the
// recorder and the sender.
struct Computer {
    QTemporaryDir folder;
    std::unique_ptr<PracticeRecorder> recorder;
    std::unique_ptr<ClassroomSender> sender;
    QTimer timer;
    int planes = 0;
};

void runRoom(PostgresServer &server, int computers, int intervalMs, double minutes)
{
    // One server-side player row per computer; the returned id, as text, is what setPlayer is
    // given.
    std::vector<QString> children;
    for (int i = 0; i < computers; ++i)
        children.push_back(server.adminValue(QStringLiteral("INSERT INTO pelorin.players (name) VALUES ('room %1') "
                                                            "RETURNING id::text")
                                                 .arg(i))
                               .toString());
    Latencies latencies;
    std::vector<std::unique_ptr<Computer>> room;
    for (int i = 0; i < computers; ++i) {
        auto computer = std::make_unique<Computer>();
        const QString path = computer->folder.path();
        computer->recorder = std::make_unique<PracticeRecorder>([path] { return path; });
        // Every computer logs in as room_a and sends from the file its own recorder writes.
        computer->sender = std::make_unique<ClassroomSender>(server.connectionFor(QStringLiteral("room_a")),
                                                             PracticeDatabase::fileIn(path));
        // Each committed transaction reports its duration and plane count. The latencies object
        // lives until runRoom returns, after the senders are stopped below.
        computer->sender->setBatchCommitted([&latencies](qint64 us, int planes) {
            QMutexLocker lock(&latencies.mutex);
            latencies.microseconds.push_back(us);
            latencies.planes += planes;
        });
        ClassroomSender *sender = computer->sender.get();
        // The recorder tells the sender as soon as a plane is kept, so sending follows each answer
        // instead of waiting.
        computer->recorder->setPlaneKeptForServer([sender] { sender->planeKept(); });
        computer->recorder->setPlayer(0, children[std::size_t(i)]);
        computer->sender->start();
        computer->recorder->gameStarted(2);
        Computer *self = computer.get();
        QObject::connect(&computer->timer, &QTimer::timeout, [self] {
            // A plane takes off and is answered; the one before is written
            // and sent.
            self->recorder->planeLaunched(std::to_string(self->planes % 10) + "+1", std::to_string(self->planes % 10 + 1));
            self->recorder->rightAnswer(10);
            ++self->planes;
        });
        // The computers' planes spread over the interval, as in a room.
        QTimer::singleShot(intervalMs * i / computers, &computer->timer, [self, intervalMs] { self->timer.start(intervalMs); });
        room.push_back(std::move(computer));
    }

    const double cpuBefore = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    // The event loop runs the room for the given minutes, for example 10 * 60000 = 600000 ms, and
    // then returns.
    QTimer::singleShot(int(minutes * 60'000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double elapsed = double(clock.elapsed()) / 1000.0;
    // Measured while the senders still run; the prefix is 15 characters, the most a Linux thread
    // name keeps.
    const double senderCpu = threadCpuSeconds("classroom sende");
    const double processCpu = processCpuSeconds() - cpuBefore;
    int played = 0;
    // Timers are stopped first, so `played` is final before the games end and the counting starts.
    for (auto &computer : room) {
        computer->timer.stop();
        computer->recorder->gameOver(0);
        played += computer->planes;
    }
    // The last planes go too, before counting.
    for (auto &computer : room)
        computer->recorder->waitForWrites();
    auto committed = [&latencies] {
        QMutexLocker lock(&latencies.mutex);
        return latencies.planes;
    };
    QElapsedTimer draining;
    draining.start();
    // Polls the committed count every 100 ms and gives up after 60 s, so a stalled sender ends the
    // run with planes still reported as waiting instead of hanging.
    while (committed() < played && draining.elapsed() < 60'000)
        QThread::msleep(100);
    int waiting = 0;
    for (auto &computer : room)
        waiting += std::max(0, computer->sender->waiting());

    std::vector<qint64> copy;
    int sent = 0;
    {
        // Takes a snapshot under the lock, so the printing and percentiles below work on fixed
        // numbers.
        QMutexLocker lock(&latencies.mutex);
        copy = latencies.microseconds;
        sent = latencies.planes;
    }
    std::printf("room: %d computers, a plane every %.1f s each, for %.1f min (%.0f s)\n", computers,
                intervalMs / 1000.0, minutes, elapsed);
    std::printf("  planes played %d, committed on the server %d (in %zu transactions), still waiting %d\n", played, sent,
                copy.size(), waiting);
    std::printf("  insert latency per transaction (BEGIN..COMMIT, a plane and its game): median %.2f ms, "
                "99th percentile %.2f ms, max %.2f ms\n",
                percentile(copy, 0.5), percentile(copy, 0.99), percentile(copy, 1.0));
    // The share is per computer. For example, 12 s of sender CPU over 600 s and 40 computers gives
    // 100 * 12 / 600 / 40 = 0.05%.
    std::printf("  CPU, all %d senders' threads: %.2f s = %.3f%% of one core per computer\n", computers, senderCpu,
                100.0 * senderCpu / elapsed / computers);
    std::printf("  CPU of the whole simulating process (40 recorders and senders, the timers): %.2f s\n", processCpu);
    // Recorders close before their senders stop.
    for (auto &computer : room) {
        computer->recorder->close();
        computer->sender->stop();
    }
}

bool fillYear(PostgresServer &server, int days, int children, int planesPerDay)
{
    // About 30 planes per game, and at least one game a day. With 300 planes there are 10 games of
    // 30; with 305, integer division still gives 10 games of 30, so the printed product can fall
    // below the requested count.
    const int gamesPerDay = std::max(1, planesPerDay / 30);
    const int planesPerGame = planesPerDay / gamesPerDay;
    QElapsedTimer clock;
    clock.start();
    // The && chain stops at the first failing statement. TRUNCATE CASCADE also clears the rows of
    // the room run. Game ids are an md5 of player, day and game number, and games start at 8:00
    // plus five minutes per game on each past day. Planes are 4 s apart. A fraction of them are
    // left unanswered, have a wrong key or crash at random. ANALYZE gives the planner statistics
    // before the reads are timed.
    const bool ok = server.admin(PostgresServer::databaseName(), QStringLiteral("TRUNCATE pelorin.players CASCADE"))
        && server.admin(PostgresServer::databaseName(),
                        QStringLiteral("INSERT INTO pelorin.players (name) SELECT 'child ' || n FROM generate_series(1, %1) n")
                            .arg(children))
        && server.admin(PostgresServer::databaseName(),
                        QStringLiteral("INSERT INTO pelorin.games (id, player_id, mode, started_at, computer) "
                                       "SELECT md5(p.id::text || d || '-' || g)::uuid, p.id, 2 + (g % 4), "
                                       "date_trunc('day', now()) - make_interval(days => d) + make_interval(mins => 8 * 60 + g * 5), "
                                       "'room' FROM pelorin.players p, generate_series(0, %1 - 1) d, generate_series(1, %2) g")
                            .arg(days)
                            .arg(gamesPerDay))
        && server.admin(PostgresServer::databaseName(),
                        QStringLiteral(
                            "INSERT INTO pelorin.planes (id, game_id, player_id, number, question, answer, launched_at, "
                            "answer_ms, wrong_keys, crashed, game_ms) "
                            "SELECT gen_random_uuid(), g.id, g.player_id, n, q.a || '+' || q.b, (q.a + q.b)::text, "
                            "g.started_at + make_interval(secs => n * 4), "
                            "CASE WHEN random() < 0.05 THEN NULL ELSE (500 + random() * 9000)::int END, "
                            "(random() < 0.15)::int, random() < 0.05, n * 4000 "
                            "FROM pelorin.games g, generate_series(1, %1) n, "
                            "LATERAL (SELECT (n * 7 + extract(doy FROM g.started_at)::int) % 10 AS a, "
                            "                (n * 3 + g.mode) % 10 AS b) q")
                            .arg(planesPerGame))
        && server.admin(PostgresServer::databaseName(), QStringLiteral("ANALYZE"));
    // Counts the rows actually present rather than trusting the requested sizes.
    const qint64 planes = server.adminValue(QStringLiteral("SELECT count(*) FROM pelorin.planes")).toLongLong();
    std::printf("school year: %d days x %d children x %d planes = %lld planes, made in %.0f s\n", days, children,
                gamesPerDay * planesPerGame, planes, double(clock.elapsed()) / 1000.0);
    return ok;
}

void timeReads(PostgresServer &server)
{
    // Reads as the teacher login, which gets the whole class.
    ClassroomServer teacher(server.connectionFor(QStringLiteral("teacher")));
    std::vector<qint64> overviewMs;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        const auto overview = teacher.overview(QDateTime::currentDateTime());
        // Milliseconds are scaled to microseconds because percentile divides by 1000, so the
        // resolution stays whole milliseconds.
        overviewMs.push_back(clock.elapsed() * 1000);
        // A failed overview prints the server's detail and skips the rest of the timings.
        if (!overview) {
            std::printf("overview failed: %s\n", qPrintable(teacher.status().detail));
            return;
        }
    }
    std::printf("  teacher's overview (whole class, whole year): median %.0f ms, max %.0f ms of 5\n",
                percentile(overviewMs, 0.5), percentile(overviewMs, 1.0));
    ClassroomServer room(server.connectionFor(QStringLiteral("room_a")));
    const auto players = room.players();
    if (!players || players->empty())
        return;
    std::vector<qint64> historyMs;
    std::size_t tries = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Cycles through the players, one per run. A failed read counts as zero tries, and only
        // the last run's count is printed.
        tries = room.history(players->at(std::size_t(run) % players->size()).id).value_or(std::vector<ClassroomTry>{}).size();
        historyMs.push_back(clock.elapsed() * 1000);
    }
    std::printf("  one child's history on a classroom computer (%zu tries): median %.0f ms, max %.0f ms of 5\n", tries,
                percentile(historyMs, 0.5), percentile(historyMs, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("How long the room plays."),
                                     QStringLiteral("minutes"), QStringLiteral("10"));
    const QCommandLineOption computers(QStringLiteral("computers"), QStringLiteral("Computers in the room."),
                                       QStringLiteral("count"), QStringLiteral("40"));
    const QCommandLineOption interval(QStringLiteral("interval-ms"), QStringLiteral("Between a computer's planes."),
                                      QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Days of the school year."),
                                  QStringLiteral("days"), QStringLiteral("200"));
    const QCommandLineOption children(QStringLiteral("children"), QStringLiteral("Children in the class."),
                                      QStringLiteral("count"), QStringLiteral("30"));
    const QCommandLineOption planes(QStringLiteral("planes"), QStringLiteral("Planes per child and day."),
                                    QStringLiteral("count"), QStringLiteral("300"));
    parser.addOptions({minutes, computers, interval, days, children, planes});
    parser.process(app);

    // The room must be created with its setup script and both logins, or nothing is measured.
    PostgresServer server(true);
    if (!server.create(QStringLiteral(PELORIN_CLASSROOM_SETUP_SQL))
        || !server.addLogin(QStringLiteral("room_a"), QStringLiteral("pelorin_classroom"), QStringLiteral("room-secret"))
        || !server.addLogin(QStringLiteral("teacher"), QStringLiteral("pelorin_teacher"), QStringLiteral("teacher-secret"))) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(server.error()));
        return 1;
    }
    // Zero minutes skips the room and zero days skips the year. The room runs first because
    // filling the year truncates its players.
    if (parser.value(minutes).toDouble() > 0)
        runRoom(server, parser.value(computers).toInt(), parser.value(interval).toInt(), parser.value(minutes).toDouble());
    if (parser.value(days).toInt() > 0) {
        if (!fillYear(server, parser.value(days).toInt(), parser.value(children).toInt(), parser.value(planes).toInt()))
            std::fprintf(stderr, "filling the year failed: %s\n", qPrintable(server.error()));
        else
            timeReads(server);
    }
    return 0;
}
