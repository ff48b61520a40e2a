// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long reading a player's practice history takes (the planes a
// practice round learns from) over a record of 1,000,000 planes, half of
// them the player's, and the same through the recorder's thread.
#include "record/PracticeDatabase.h"
#include "record/PracticePlayers.h"
#include "record/PracticeRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using namespace pelorin;

namespace {

// Adds two players, then fills games and planes with one recursive counter per table inside a
// single BEGIN/COMMIT; each step runs only if every earlier one succeeded. Games take player_id
// *player + i % 2, so they alternate between the first player's id and the id after it, and half
// the games and their planes count as the first player's.
bool fill(QSqlDatabase database, int planes, qint64 *player)
{
    if (!PracticePlayers::addPlayer(database, QStringLiteral("Lea"), 1, player))
        return false;
    qint64 other = 0;
    if (!PracticePlayers::addPlayer(database, QStringLiteral("小明"), 2, &other))
        return false;
    QSqlQuery query(database);
    // Each game holds 25 planes: 1,000,000 planes give 40,000 games.
    const int games = planes / 25;
    // The counter yields i = 0 up to %1 inclusive, so passing count - 1 gives count rows.
    const QString counter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    bool ok = query.exec(QStringLiteral("BEGIN"));
    // Modes cycle through 2 to 5, and the games start one hour apart.
    ok = ok && query.exec(counter.arg(games - 1) + QStringLiteral(
        "INSERT INTO games (mode, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending, "
        "player_id) SELECT 2 + i % 4, 1700000000000 + i * 3600000, 100000, 500, 24, 1, 1, 'over', %1 + i % 2 FROM n")
                                               .arg(*player));
    // Plane i goes to the (i / 25)-th game counted from the lowest game id, numbered 1 to 25
    // within it; for example, i = 26 is plane 2 of the second game.
    ok = ok && query.exec(counter.arg(planes - 1) + QStringLiteral(
        "INSERT INTO planes (game_id, number, question, answer, launched_at, answer_ms, crashed, wrong_keys) "
        "SELECT (SELECT MIN(id) FROM games) + i / 25, i % 25 + 1, (i % 9) || '+' || (i % 7), '0', "
        "1700000000000 + i * 4000, 900 + i % 5000, 0, i % 3 FROM n"));
    return ok && query.exec(QStringLiteral("COMMIT"));
}

// Sums the tries of every fact in the learned record; this is the number printed as planes read.
// It is 0 when the history holds no learned record.
int triesIn(const PracticeHistory &history)
{
    int tries = 0;
    if (history.learned)
        for (learning::FactId fact = 0; fact < history.learned->facts().size(); ++fact)
            tries += history.learned->summary(fact).tries();
    return tries;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const int planes = 1'000'000;
    qint64 player = 0;
    {
        // The scope closes this direct connection before the recorder below opens the same file.
        PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
        if (!database.open().canRead() || !fill(database.connection(), planes, &player)) {
            std::fprintf(stderr, "could not make the record\n");
            return 1;
        }
        // Three reads, so the first read of the file can be compared with the later ones.
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            PracticeHistory history;
            const bool ok = PracticePlayers::readHistory(database.connection(), player, &history);
            std::printf("history of %d planes of %d, read in %lld ms%s\n", triesIn(history), planes,
                        static_cast<long long>(timer.elapsed()), ok ? "" : " (failed)");
        }
    }
    PracticeRecorder recorder([&folder] { return folder.path(); });
    QElapsedTimer timer;
    timer.start();
    bool done = false;
    int read = 0;
    // The callback only copies the count and flags that it ran; "(not done)" is printed if it has
    // not run by the time waitForWrites returns.
    recorder.readPracticeHistoryLater(player, [&](bool, const PracticeHistory &history) {
        read = triesIn(history);
        done = true;
    });
    // Used as the point after which the read is over, so the time also covers the recorder opening
    // the file.
    recorder.waitForWrites();
    std::printf("through the recorder's thread, the file opened first: %d planes in %lld ms%s\n", read,
                static_cast<long long>(timer.elapsed()), done ? "" : " (not done)");
    return 0;
}
