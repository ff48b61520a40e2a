// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players of a family in a real record file: the upgrade that brings
// them in from each older schema (and leaves the file as it was when it
// fails), the games recorded before them, what goes with a player removed,
// their practice settings and the history a practice round reads.
#include "record/PracticeDatabase.h"
#include "record/PracticeFileChecks.h"
#include "record/PracticePlayers.h"
#include "record/PracticeSchema.h"
#include "learning/PracticeFacts.h"
#include "RecordFixtures.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace pelorin;
using namespace fixtures;
using Opening = PracticeStoreStatus::Opening;

namespace {

// A record as the schema `version` kept it, with one game of two planes and
// a wrong key; `extra` runs on it last, and `mark` marks it as ours.
void writeOlderRecord(const QString &file, int version, const char *extra = nullptr, bool mark = false)
{
    {
        // Tests players and the schema upgrade against real SQLite record files in temporary
        // folders. writeOlderRecord builds a file at an older schema version by migrating from
        // version 0. Opening that file through PracticeDatabase then runs the upgrade, and the
        // tests check that every game survives, unowned, for the first player added. When the
        // upgrade fails, the file must stay byte for byte as it was. Other tests add, rename and
        // remove players, store their practice settings, and compare readHistory against a
        // learning::FactRecord fed the same planes in the order they flew.
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "older");
        old.setDatabaseName(file);
        QVERIFY(old.open());
        QString error;
        // Migrating from 0 to version builds exactly that version's schema, so the upgrade under
        // test starts from it.
        QVERIFY2(PracticeSchema::migrate(old, 0, version, &error), qPrintable(error));
        QSqlQuery query(old);
        QVERIFY(query.exec("PRAGMA journal_mode = WAL"));
        // One game of mode 2, with two planes below.
        QVERIFY(query.exec("INSERT INTO games (id, mode, started_at, duration_ms, score, right_answers, wrong_keys, "
                           "houses_lost, ending) VALUES (1, 2, 1700000000000, 6000, 400, 1, 1, 1, 'over')"));
        // Positional inserts, so the values follow the planes table's column order, which is the
        // same at every version used. Plane 1's last value is its count of wrong keys, which an
        // upgrade from version 1 turns into wrong_keys rows.
        QVERIFY(query.exec("INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 1)"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (2, 1, 2, '5+1', '6', 1700000005000, NULL, 1, 0)"));
        // The wrong_keys table exists only from version 2, so either way the upgraded file holds
        // one wrong key.
        if (version >= 2)
            QVERIFY(query.exec("INSERT INTO wrong_keys (plane_id, number, typed, after_ms) VALUES (1, 1, '8', 900)"));
        if (extra)
            QVERIFY(query.exec(extra));
        if (mark) {
            QString detail;
            // Without the mark, the file is one from before the mark, and the upgrade must add it.
            QVERIFY(PracticeFileChecks::markAsOurs(old, &detail));
        }
        // The connection is closed and the QSqlDatabase goes out of scope before removeDatabase,
        // which Qt requires of a named connection still in use.
        old.close();
    }
    QSqlDatabase::removeDatabase("older");
}

QStringList columnsOf(const QSqlDatabase &database, const QString &table)
{
    QStringList columns;
    QSqlQuery query(database);
    // Column 1 of table_info is the column's name; a missing table gives an empty list.
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

std::vector<PlayerRecord> playersIn(const QSqlDatabase &database)
{
    std::vector<PlayerRecord> players;
    // On failure this warns and returns what was read so far.
    if (!PracticePlayers::readPlayers(database, &players))
        qWarning("the players could not be read");
    return players;
}

} // namespace

class PracticePlayersTest : public QObject {
    Q_OBJECT
private slots:
    void upgradeKeepsEveryGameForTheFirstPlayer_data();
    void upgradeKeepsEveryGameForTheFirstPlayer();
    void failedUpgradeLeavesTheFileAsItWas_data();
    void failedUpgradeLeavesTheFileAsItWas();
    void anOlderFileOutOfRoomIsLeftUnmarked();
    void gamesBelongToTheirPlayer();
    void removingAPlayerTakesTheirGamesOnly();
    void theFileRefusesATakenName();
    void practiceSettings();
    void historyOfAPlayer();
    void historyIsLearnedInTheOrderThePlanesFlew_data();
    void historyIsLearnedInTheOrderThePlanesFlew();
};

void PracticePlayersTest::upgradeKeepsEveryGameForTheFirstPlayer_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("marked");
    // Versions 1 to 3 unmarked, and 3 and 4 marked, so both the mark and the schema upgrade are
    // exercised.
    QTest::newRow("version 1, from before the mark") << 1 << false;
    QTest::newRow("version 2, from before the mark") << 2 << false;
    QTest::newRow("version 3, from before the mark") << 3 << false;
    QTest::newRow("version 3, marked") << 3 << true;
    QTest::newRow("version 4, marked") << 4 << true;
}

void PracticePlayersTest::upgradeKeepsEveryGameForTheFirstPlayer()
{
    QFETCH(int, version);
    QFETCH(bool, marked);
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    writeOlderRecord(file, version, nullptr, marked);

    PracticeDatabase database(file);
    // Opening runs the upgrade to the current version.
    QCOMPARE(database.open().opening, Opening::Ready);
    QSqlDatabase db = database.connection();
    QCOMPARE(schemaVersionOf(db), PracticeSchema::currentVersion);
    // Unmarked files come out marked as well.
    QCOMPARE(single(db, "PRAGMA application_id").toInt(), PracticeFileChecks::applicationId);
    QVERIFY(playersIn(db).empty());
    // Games from before the classroom keep no id, and nothing waits to be sent.
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games WHERE uuid IS NULL").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM classroom_outbox").toInt(), 0);
    // The one old game belongs to nobody until a player is added.
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games WHERE player_id IS NULL").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 1);

    qint64 first = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 1'700'000'100'000, &first));
    qint64 second = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小红"), 1'700'000'200'000, &second));
    // The first player added takes every game of nobody's; with one game, group_concat is just
    // that player's id.
    QCOMPARE(single(db, "SELECT group_concat(player_id) FROM games").toLongLong(), first);
    PlayerShare share;
    QVERIFY(PracticePlayers::readShare(db, first, &share));
    QCOMPARE(share.games, 1);
    QCOMPARE(share.planes, 2);
    QVERIFY(PracticePlayers::readShare(db, second, &share));
    // The second player gets none.
    QCOMPARE(share.games, 0);
    // Both players carry a default-constructed practice setting.
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{first, QStringLiteral("小明"), {}},
                                                       {second, QStringLiteral("小红"), {}}}));
    // No file whose name contains damaged appears next to the record.
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));
}

void PracticePlayersTest::failedUpgradeLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
    QTest::newRow("version 4") << 4;
}

void PracticePlayersTest::failedUpgradeLeavesTheFileAsItWas()
{
    // The upgrade's last statement names a table this file already has:
    // every earlier step, the players' table and the games' ids among them,
    // were made before it failed.
    QFETCH(int, version);
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // The file is marked, so only the schema upgrade itself can fail here.
    writeOlderRecord(file, version, "CREATE TABLE classroom_outbox (plane_id INTEGER)", true);
    // The file's bytes, read before the failing open, for comparing after it.
    const QByteArray before = readAll(file);
    QVERIFY(!before.isEmpty());

    {
        PracticeDatabase database(file);
        const Opening opening = database.open().opening;
        QVERIFY(opening != Opening::Ready);
        // A record that failed to open refuses writes, and writePlane returns false.
        QVERIFY(!database.canWrite());
        qint64 id = 0;
        QVERIFY(!database.writePlane(&id, game(2, 1'700'000'100'000), plane(1, "1+1", "2", 900)));
    }
    // Byte-identical: none of the upgrade's earlier steps reached the file.
    QCOMPARE(readAll(file), before);
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));

    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after");
    db.setDatabaseName(file);
    QVERIFY(db.open());
    QCOMPARE(schemaVersionOf(db), version);
    const bool hadPlayers = version >= 4;
    // The players' table and player_id exist only when the file already had them at version 4.
    QCOMPARE(single(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'players'").toInt(), hadPlayers ? 1 : 0);
    QCOMPARE(columnsOf(db, "games").contains("player_id"), hadPlayers);
    QVERIFY(!columnsOf(db, "games").contains("uuid"));
    QVERIFY(!columnsOf(db, "planes").contains("uuid"));
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    db.close();
    // The handle is emptied so removeDatabase finds no connection in use.
    db = {};
    QSqlDatabase::removeDatabase("after");
}

void PracticePlayersTest::anOlderFileOutOfRoomIsLeftUnmarked()
{
    // A record from before the mark, whose upgrade writes far more than the
    // mark alone: 1,998 planes of ten counted wrong keys become 19,980 rows.
    // Under a file size limit the mark would fit, the upgrade does not.
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // The recursive query makes plane ids 3 to 2000, which is 1,998 planes. Each flies in game 1
    // with a count of 10 in the last column.
    writeOlderRecord(file, 1,
                     "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                     "INSERT INTO planes SELECT i, 1, i, '2+2', '4', 1700000000000 + i, 900, 0, 10 FROM n");
    const QByteArray before = readAll(file);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Ignored so that passing the size limit makes the write fail with an error; the default
    // action of SIGXFSZ ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // A soft limit of 64 KiB on any file this process writes.
    limit.rlim_cur = 64 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    Opening opening = Opening::Ready;
    {
        PracticeDatabase database(file);
        opening = database.open().opening;
    }
    // Restored before any check, so a failing check cannot leave the limit in place for later
    // tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(opening != Opening::Ready);
    // The upgrade that ran out of room left the file exactly as it was.
    QCOMPARE(readAll(file), before);
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));

    // With room again, the same file is upgraded and marked.
    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::Ready);
    QCOMPARE(schemaVersionOf(database.connection()), PracticeSchema::currentVersion);
    QCOMPARE(single(database.connection(), "PRAGMA application_id").toInt(), PracticeFileChecks::applicationId);
    // 1,998 planes of 10 keys is 19,980 rows, plus the one from plane 1.
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM wrong_keys").toInt(), 19981);
}

void PracticePlayersTest::gamesBelongToTheirPlayer()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();

    // Played before any player was added.
    qint64 game1 = 0;
    // The game id starts at 0 and writePlane fills it in. A later plane written with that id joins
    // the same game, as the counts in removingAPlayerTakesTheirGamesOnly show.
    QVERIFY(database.writePlane(&game1, game(2, 1'700'000'000'000), plane(1, "1+1", "2", 900)));
    qint64 lea = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1'700'000'050'000, &lea));
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 1'700'000'060'000, &ming));
    GameRecord his = game(3, 1'700'000'100'000);
    // The game is stored under the playerId in its record.
    his.playerId = ming;
    qint64 game2 = 0;
    QVERIFY(database.writePlane(&game2, his, plane(1, "5-1", "4", 900)));
    QVERIFY(database.writePlane(&game2, his, plane(2, "6-1", "5", 900)));

    QCOMPARE(single(db, QStringLiteral("SELECT player_id FROM games WHERE id = %1").arg(game1)).toLongLong(), lea);
    QCOMPARE(single(db, QStringLiteral("SELECT player_id FROM games WHERE id = %1").arg(game2)).toLongLong(), ming);

    // A player no longer in the record (removed by another copy of the
    // game, or remembered from a record moved aside): the game is kept, as
    // nobody's.
    GameRecord gone = game(2, 1'700'000'200'000);
    // An id no player has: the game is still written, with player_id NULL.
    gone.playerId = ming + 100;
    qint64 game3 = 0;
    QVERIFY(database.writePlane(&game3, gone, plane(1, "2+2", "4", 900)));
    QVERIFY(single(db, QStringLiteral("SELECT player_id FROM games WHERE id = %1").arg(game3)).isNull());
}

void PracticePlayersTest::removingAPlayerTakesTheirGamesOnly()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 2, &ming));
    // One game for Lea and two for 小明. Each game has a plane with two wrong keys and a crashed
    // plane without an answer.
    for (const qint64 player : {lea, ming, ming}) {
        GameRecord record = game(2, 1'700'000'000'000 + player);
        record.playerId = player;
        qint64 id = 0;
        QVERIFY(database.writePlane(&id, record, plane(1, "1+1", "2", 900, false, 2)));
        QVERIFY(database.writePlane(&id, record, plane(2, "1+2", "3", std::nullopt, true)));
    }
    PlayerShare share;
    QVERIFY(PracticePlayers::readShare(db, ming, &share));
    // 小明's share is his two games and their four planes.
    QCOMPARE(share.games, 2);
    QCOMPARE(share.planes, 4);

    QVERIFY(PracticePlayers::removePlayer(db, ming));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), {}}}));
    // Only Lea's game, its two planes and its two wrong keys are left, so wrong keys go with their
    // planes.
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 2);
    QVERIFY(!PracticePlayers::removePlayer(db, ming)); // gone already: nothing to remove
}

void PracticePlayersTest::theFileRefusesATakenName()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 lea = 0;
    qint64 again = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    // A second player with a name already taken is refused.
    QVERIFY(!PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 2, &again));
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 3, &ming));
    // Renaming to a taken name is refused as well, while a free name is accepted.
    QVERIFY(!PracticePlayers::renamePlayer(db, ming, QStringLiteral("Lea")));
    QVERIFY(PracticePlayers::renamePlayer(db, ming, QStringLiteral("明明")));
    QCOMPARE(playersIn(db).size(), 2u);
    QCOMPARE(playersIn(db).back().name, QStringLiteral("明明"));
}

void PracticePlayersTest::practiceSettings()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 lea = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    // A player added has a 6000 ms threshold and 0b1111 as the second value.
    QCOMPARE(playersIn(db).front().practice, (PlayerPractice{6000, 0b1111}));
    QVERIFY(PracticePlayers::setPractice(db, lea, {3000, 0b0101}));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), {3000, 0b0101}}}));
    // An id that is not a player's is refused.
    QVERIFY(!PracticePlayers::setPractice(db, lea + 1, {3000, 1}));
}

void PracticePlayersTest::historyOfAPlayer()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    // Two local days, the second game written first: the history follows
    // the games' starts and the planes' flight.
    const qint64 dayOne = QDateTime(QDate(2026, 3, 2), QTime(18, 0)).toMSecsSinceEpoch();
    const qint64 dayTwo = QDateTime(QDate(2026, 3, 3), QTime(7, 30)).toMSecsSinceEpoch();
    auto planeAt = [](int number, const char *question, const char *answer, std::optional<qint64> answerMs,
                      qint64 at, bool crashed = false, int wrongKeys = 0) {
        PlaneRecord record = plane(number, question, answer, answerMs, crashed, wrongKeys);
        record.launchedAt = at;
        return record;
    };
    qint64 nobodys = 0;
    QVERIFY(database.writePlane(&nobodys, game(4, dayOne - 1000), planeAt(1, "9+9", "18", 700, dayOne - 900)));
    qint64 lea = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1, &lea)); // takes the game above
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 2, &ming));
    QVERIFY(PracticePlayers::setPractice(db, ming, {12000, 0b0011}));
    GameRecord later = game(3, dayTwo);
    later.playerId = ming;
    GameRecord earlier = game(2, dayOne);
    earlier.playerId = ming;
    // A game of mode 1 for 小明, one minute after the earlier game.
    GameRecord demo = game(1, dayOne + 60'000);
    demo.playerId = ming;
    qint64 id = 0;
    // The later game is written first, and id is reset to 0 so that each game is a new one.
    QVERIFY(database.writePlane(&id, later, planeAt(1, "7-2", "5", std::nullopt, dayTwo + 1000, true)));
    id = 0;
    QVERIFY(database.writePlane(&id, earlier, planeAt(1, "3+4", "7", 2500, dayOne + 1000, false, 2)));
    QVERIFY(database.writePlane(&id, earlier, planeAt(2, "5+1", "6", 4100, dayOne + 6000)));
    id = 0;
    QVERIFY(database.writePlane(&id, demo, planeAt(1, "1+1", "2", 300, dayOne + 61'000)));

    PracticeHistory history;
    QVERIFY(PracticePlayers::readHistory(db, ming, &history));
    QCOMPARE(history.practice, (PlayerPractice{12000, 0b0011}));
    QVERIFY(history.learned);
    QCOMPARE(history.learned->thresholdMs(), 12000);
    // learning::Day counts days from 1970-01-01, so first is 2026-03-02's day number.
    const learning::Day first = static_cast<learning::Day>(QDate(1970, 1, 1).daysTo(QDate(2026, 3, 2)));
    // Reads history as it stands when called, so it follows each later readHistory into the same
    // history.
    const auto tried = [&history, first](const char *question) {
        const learning::FactSummary &summary = history.learned->summary(*learning::PracticeFacts::game().find(question));
        if (!summary.asked())
            return QStringLiteral("never");
        return QStringLiteral("day+%1 %2 tries %3 missed %4 fluent")
            .arg(*summary.lastTriedOn() - first)
            .arg(summary.tries())
            .arg(summary.misses())
            .arg(summary.fluentTries());
    };
    QCOMPARE(tried("3+4"), QStringLiteral("day+0 1 tries 1 missed 0 fluent"));
    QCOMPARE(tried("5+1"), QStringLiteral("day+0 1 tries 0 missed 1 fluent")); // 4.1 s is fluent within 12 s
    QCOMPARE(tried("7-2"), QStringLiteral("day+1 1 tries 1 missed 0 fluent"));
    // The demonstration is left out: the game answers it. 9+9 is Lea's.
    QCOMPARE(tried("1+1"), QStringLiteral("never"));
    QCOMPARE(tried("9+9"), QStringLiteral("never"));
    // The last try is kept to the millisecond of the plane's launch, not of its game's start.
    QCOMPARE(history.learned->summary(*learning::PracticeFacts::game().find("3+4")).lastTriedAtMs(), dayOne + 1000);

    QVERIFY(PracticePlayers::readHistory(db, lea, &history));
    // Lea's 700 ms 9+9 is fluent under her own threshold.
    QCOMPARE(tried("9+9"), QStringLiteral("day+0 1 tries 0 missed 1 fluent"));
    // Lea's settings were never set, and they read back as a default-constructed PlayerPractice.
    QCOMPARE(history.practice, PlayerPractice{});
    // Id 0 reads nobody's games; Lea took the only one, so 9+9 is never asked.
    QVERIFY(PracticePlayers::readHistory(db, 0, &history)); // nobody's: none left
    QCOMPARE(tried("9+9"), QStringLiteral("never"));
    // An id no player has fails and leaves no learned record.
    QVERIFY(!PracticePlayers::readHistory(db, ming + 10, &history));
    QVERIFY(!history.learned);
}

namespace {

// One plane as it flew, for the ordering test.
struct FlownPlane {
    const char *question;
    std::optional<int> answerMs; // none: crashed, or the game ended first
    bool crashed = false;
    int wrongKeys = 0;
};

// One game: its day, its starting minute and its planes in the order they flew.
struct FlownGame {
    int day;          // days before today
    int minute;       // of that day, when it began
    std::vector<FlownPlane> planes;
};

// Flattens every compared field of a fact's summary into one line, so a QCOMPARE of the lists
// shows which sum differs. The status is taken on the sum's own last day (0 if never tried), so
// both records are judged on the same day whatever today is.
QString summaryText(const learning::FactRecord &record, learning::FactId fact)
{
    const learning::FactSummary &summary = record.summary(fact);
    const auto today = summary.lastTriedOn().value_or(0);
    return QStringLiteral("%1: status %2 tries %3 fluent %4 missed %5 due %6 stability %7 difficulty %8 last %9 at %10")
        .arg(QString::fromStdString(record.facts()[fact].question))
        .arg(int(summary.status(today)))
        .arg(summary.tries())
        .arg(summary.fluentTries())
        .arg(summary.misses())
        .arg(summary.dueDay() ? QString::number(*summary.dueDay()) : QStringLiteral("-"))
        .arg(summary.memory().stability)
        .arg(summary.memory().difficulty)
        .arg(summary.lastTriedOn() ? QString::number(*summary.lastTriedOn()) : QStringLiteral("-"))
        .arg(summary.lastTriedAtMs());
}

} // namespace

// Lets std::vector<FlownGame> be a QTest data column.
Q_DECLARE_METATYPE(std::vector<FlownGame>)

void PracticePlayersTest::historyIsLearnedInTheOrderThePlanesFlew_data()
{
    QTest::addColumn<std::vector<FlownGame>>("games"); // in the order they are written
    QTest::addColumn<int>("thresholdMs");
    // Two copies of the game at once: their planes written in turn.
    QTest::addColumn<bool>("interleaved");
    // Written as days 1, 3 and 2 back; in flight order the crash three days ago comes first.
    QTest::newRow("games written out of order")
        << std::vector<FlownGame>{{1, 600, {{"7+8", 2000}}}, {3, 600, {{"7+8", std::nullopt, true}}},
                                  {2, 600, {{"7+8", 2100}, {"3+4", 1500}}}}
        << 6000 << false;
    QTest::newRow("learned, then missed, then reviewed")
        << std::vector<FlownGame>{{9, 600, {{"9-3", 1000}}},
                                  {8, 600, {{"9-3", 1200}}},
                                  {5, 600, {{"9-3", 1800, false, 1}}},
                                  {4, 600, {{"9-3", 900}}},
                                  {0, 600, {{"9-3", 1000}}}}
        << 6000 << false;
    QTest::newRow("reviews passed over weeks")
        << std::vector<FlownGame>{{40, 600, {{"6+6", 1000}}}, {39, 600, {{"6+6", 1000}}}, {38, 600, {{"6+6", 1000}}},
                                  {35, 600, {{"6+6", 1000}}}, {28, 600, {{"6+6", 1000}}}, {14, 600, {{"6+6", 1000}}},
                                  {1, 600, {{"6+6", 1000}}}}
        << 6000 << false;
    // The game at minute 900 (15:00) is written before the one at minute 480 (08:00) of the same
    // day.
    QTest::newRow("two games of a day, the later written first")
        << std::vector<FlownGame>{{2, 900, {{"5+1", 1000, false, 2}, {"8-5", 7000}}},
                                  {2, 480, {{"5+1", 1000}, {"8-5", 1000}}},
                                  {1, 480, {{"5+1", 1000}, {"8-5", 1000}}}}
        << 6000 << false;
    // An unanswered plane that did not crash, and 12+30, which is in no set.
    QTest::newRow("unfinished planes and sums of no set")
        << std::vector<FlownGame>{{3, 600, {{"2+2", 1000}, {"12+30", 1000}, {"4+4", std::nullopt}}},
                                  {2, 600, {{"2+2", 1000}, {"4+4", 2000}}}}
        << 6000 << false;
    // Under a 3000 ms threshold the 4000 ms answers are slow and the 2500 ms one is fluent.
    QTest::newRow("slow for one child, fluent for another")
        << std::vector<FlownGame>{{3, 600, {{"7+6", 4000}}}, {2, 600, {{"7+6", 4000}}}, {1, 600, {{"7+6", 2500}}}}
        << 3000 << false;
    // Games at minutes 600 and 601 of one day, written plane by plane in turn.
    QTest::newRow("two games at once, their planes written in turn")
        << std::vector<FlownGame>{{2, 600, {{"7+8", 1000}, {"3+4", 1000}, {"6+6", std::nullopt, true}}},
                                  {2, 601, {{"7+8", std::nullopt, true}, {"6+6", 1000}, {"3+4", 1000, false, 1}}},
                                  {1, 600, {{"7+8", 1000}, {"6+6", 1000}}}}
        << 6000 << true;
}

void PracticePlayersTest::historyIsLearnedInTheOrderThePlanesFlew()
{
    QFETCH(std::vector<FlownGame>, games);
    QFETCH(int, thresholdMs);
    QFETCH(bool, interleaved);
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 1, &ming));
    // The row's threshold is stored as 小明's, so readHistory learns with it.
    QVERIFY(PracticePlayers::setPractice(db, ming, {thresholdMs, 0b1111}));

    // What the rules make of the planes in the order they flew.
    const QDate today = QDate::currentDate();
    // Local midnight of the game's day plus its minutes, in milliseconds.
    const auto startOf = [&today](const FlownGame &game) {
        return QDateTime(today.addDays(-game.day), QTime(0, 0)).addSecs(60 * game.minute).toMSecsSinceEpoch();
    };
    std::vector<FlownGame> flown = games;
    // Stable, so games that start at the same moment keep the order they were written in.
    std::stable_sort(flown.begin(), flown.end(),
                     [&](const FlownGame &a, const FlownGame &b) { return startOf(a) < startOf(b); });
    // The reference: the same tries fed to a FactRecord directly, in flight order.
    learning::FactRecord expected(learning::PracticeFacts::game(), thresholdMs);
    for (const FlownGame &game : flown) {
        for (std::size_t i = 0; i < game.planes.size(); ++i) {
            const FlownPlane &each = game.planes[i];
            learning::FactTry attempt;
            attempt.launchedAtMs = startOf(game) + qint64(i) * 10'000;
            attempt.day = static_cast<learning::Day>(QDate(1970, 1, 1).daysTo(today.addDays(-game.day)));
            attempt.answerMs = each.answerMs;
            attempt.crashed = each.crashed;
            attempt.wrongKeys = each.wrongKeys;
            expected.addTry(each.question, attempt);
        }
    }

    // One game id per game, 0 until its first plane is written.
    std::vector<qint64> ids(games.size(), 0);
    const auto write = [&](std::size_t g, std::size_t i) {
        const FlownGame &game = games[g];
        // Every game is written as mode 2.
        GameRecord record = fixtures::game(2, startOf(game));
        record.playerId = ming;
        const FlownPlane &each = game.planes[i];
        PlaneRecord written = plane(int(i) + 1, each.question, QStringLiteral("0"),
                                    each.answerMs ? std::optional<qint64>(*each.answerMs) : std::nullopt,
                                    each.crashed, each.wrongKeys);
        written.launchedAt = startOf(game) + qint64(i) * 10'000;
        return database.writePlane(&ids[g], record, written);
    };
    std::size_t longest = 0;
    for (const FlownGame &game : games)
        longest = std::max(longest, game.planes.size());
    // Interleaved: plane i of every game before plane i + 1 of any, as two copies of the game
    // running at once would write them.
    if (interleaved) {
        for (std::size_t i = 0; i < longest; ++i)
            for (std::size_t g = 0; g < games.size(); ++g)
                if (i < games[g].planes.size())
                    QVERIFY(write(g, i));
    } else {
        for (std::size_t g = 0; g < games.size(); ++g)
            for (std::size_t i = 0; i < games[g].planes.size(); ++i)
                QVERIFY(write(g, i));
    }

    PracticeHistory history;
    QVERIFY(PracticePlayers::readHistory(db, ming, &history));
    QVERIFY(history.learned);
    QStringList read;
    QStringList wanted;
    // Only the sums asked in either record are compared, each as one line.
    for (learning::FactId fact = 0; fact < expected.facts().size(); ++fact) {
        if (expected.summary(fact).asked() || history.learned->summary(fact).asked()) {
            read << summaryText(*history.learned, fact);
            wanted << summaryText(expected, fact);
        }
    }
    // Guards against passing with nothing compared.
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(read, wanted);
    // The known answer time must match as well.
    QCOMPARE(history.learned->knownAnswerMs(), expected.knownAnswerMs());
}

QTEST_GUILESS_MAIN(PracticePlayersTest)
#include "PracticePlayersTest.moc"
