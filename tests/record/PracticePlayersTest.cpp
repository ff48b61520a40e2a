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
#include "RecordFixtures.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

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
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "older");
        old.setDatabaseName(file);
        QVERIFY(old.open());
        QString error;
        QVERIFY2(PracticeSchema::migrate(old, 0, version, &error), qPrintable(error));
        QSqlQuery query(old);
        QVERIFY(query.exec("PRAGMA journal_mode = WAL"));
        QVERIFY(query.exec("INSERT INTO games (id, mode, started_at, duration_ms, score, right_answers, wrong_keys, "
                           "houses_lost, ending) VALUES (1, 2, 1700000000000, 6000, 400, 1, 1, 1, 'over')"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 1)"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (2, 1, 2, '5+1', '6', 1700000005000, NULL, 1, 0)"));
        if (version >= 2)
            QVERIFY(query.exec("INSERT INTO wrong_keys (plane_id, number, typed, after_ms) VALUES (1, 1, '8', 900)"));
        if (extra)
            QVERIFY(query.exec(extra));
        if (mark) {
            QString detail;
            QVERIFY(PracticeFileChecks::markAsOurs(old, &detail));
        }
        old.close();
    }
    QSqlDatabase::removeDatabase("older");
}

QStringList columnsOf(const QSqlDatabase &database, const QString &table)
{
    QStringList columns;
    QSqlQuery query(database);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

std::vector<PlayerRecord> playersIn(const QSqlDatabase &database)
{
    std::vector<PlayerRecord> players;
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
};

void PracticePlayersTest::upgradeKeepsEveryGameForTheFirstPlayer_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("marked");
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
    QCOMPARE(database.open().opening, Opening::Ready);
    QSqlDatabase db = database.connection();
    QCOMPARE(schemaVersionOf(db), PracticeSchema::currentVersion);
    QCOMPARE(single(db, "PRAGMA application_id").toInt(), PracticeFileChecks::applicationId);
    QVERIFY(playersIn(db).empty());
    // Games from before the classroom keep no id, and nothing waits to be sent.
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games WHERE uuid IS NULL").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM classroom_outbox").toInt(), 0);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games WHERE player_id IS NULL").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 1);

    qint64 first = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 1'700'000'100'000, &first));
    qint64 second = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小红"), 1'700'000'200'000, &second));
    QCOMPARE(single(db, "SELECT group_concat(player_id) FROM games").toLongLong(), first);
    PlayerShare share;
    QVERIFY(PracticePlayers::readShare(db, first, &share));
    QCOMPARE(share.games, 1);
    QCOMPARE(share.planes, 2);
    QVERIFY(PracticePlayers::readShare(db, second, &share));
    QCOMPARE(share.games, 0);
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{first, QStringLiteral("小明"), {}},
                                                       {second, QStringLiteral("小红"), {}}}));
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
    writeOlderRecord(file, version, "CREATE TABLE classroom_outbox (plane_id INTEGER)", true);
    const QByteArray before = readAll(file);
    QVERIFY(!before.isEmpty());

    {
        PracticeDatabase database(file);
        const Opening opening = database.open().opening;
        QVERIFY(opening != Opening::Ready);
        QVERIFY(!database.canWrite());
        qint64 id = 0;
        QVERIFY(!database.writePlane(&id, game(2, 1'700'000'100'000), plane(1, "1+1", "2", 900)));
    }
    QCOMPARE(readAll(file), before);
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));

    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after");
    db.setDatabaseName(file);
    QVERIFY(db.open());
    QCOMPARE(schemaVersionOf(db), version);
    const bool hadPlayers = version >= 4;
    QCOMPARE(single(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'players'").toInt(), hadPlayers ? 1 : 0);
    QCOMPARE(columnsOf(db, "games").contains("player_id"), hadPlayers);
    QVERIFY(!columnsOf(db, "games").contains("uuid"));
    QVERIFY(!columnsOf(db, "planes").contains("uuid"));
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    db.close();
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
    writeOlderRecord(file, 1,
                     "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                     "INSERT INTO planes SELECT i, 1, i, '2+2', '4', 1700000000000 + i, 900, 0, 10 FROM n");
    const QByteArray before = readAll(file);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    Opening opening = Opening::Ready;
    {
        PracticeDatabase database(file);
        opening = database.open().opening;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(opening != Opening::Ready);
    QCOMPARE(readAll(file), before);
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));

    // With room again, the same file is upgraded and marked.
    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::Ready);
    QCOMPARE(schemaVersionOf(database.connection()), PracticeSchema::currentVersion);
    QCOMPARE(single(database.connection(), "PRAGMA application_id").toInt(), PracticeFileChecks::applicationId);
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
    QVERIFY(database.writePlane(&game1, game(2, 1'700'000'000'000), plane(1, "1+1", "2", 900)));
    qint64 lea = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 1'700'000'050'000, &lea));
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 1'700'000'060'000, &ming));
    GameRecord his = game(3, 1'700'000'100'000);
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
    for (const qint64 player : {lea, ming, ming}) {
        GameRecord record = game(2, 1'700'000'000'000 + player);
        record.playerId = player;
        qint64 id = 0;
        QVERIFY(database.writePlane(&id, record, plane(1, "1+1", "2", 900, false, 2)));
        QVERIFY(database.writePlane(&id, record, plane(2, "1+2", "3", std::nullopt, true)));
    }
    PlayerShare share;
    QVERIFY(PracticePlayers::readShare(db, ming, &share));
    QCOMPARE(share.games, 2);
    QCOMPARE(share.planes, 4);

    QVERIFY(PracticePlayers::removePlayer(db, ming));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), {}}}));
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
    QVERIFY(!PracticePlayers::addPlayer(db, QStringLiteral("Lea"), 2, &again));
    qint64 ming = 0;
    QVERIFY(PracticePlayers::addPlayer(db, QStringLiteral("小明"), 3, &ming));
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
    QCOMPARE(playersIn(db).front().practice, (PlayerPractice{6000, 0b1111}));
    QVERIFY(PracticePlayers::setPractice(db, lea, {3000, 0b0101}));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), {3000, 0b0101}}}));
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
    GameRecord demo = game(1, dayOne + 60'000);
    demo.playerId = ming;
    qint64 id = 0;
    QVERIFY(database.writePlane(&id, later, planeAt(1, "7-2", "5", std::nullopt, dayTwo + 1000, true)));
    id = 0;
    QVERIFY(database.writePlane(&id, earlier, planeAt(1, "3+4", "7", 2500, dayOne + 1000, false, 2)));
    QVERIFY(database.writePlane(&id, earlier, planeAt(2, "5+1", "6", 4100, dayOne + 6000)));
    id = 0;
    QVERIFY(database.writePlane(&id, demo, planeAt(1, "1+1", "2", 300, dayOne + 61'000)));

    PracticeHistory history;
    QVERIFY(PracticePlayers::readHistory(db, ming, &history));
    QCOMPARE(history.practice, (PlayerPractice{12000, 0b0011}));
    QStringList tries;
    const learning::Day first = static_cast<learning::Day>(QDate(1970, 1, 1).daysTo(QDate(2026, 3, 2)));
    for (const PracticeTry &each : history.tries)
        tries << QStringLiteral("%1 day+%2 %3ms %4 wrong %5")
                     .arg(QString::fromStdString(each.question))
                     .arg(each.attempt.day - first)
                     .arg(each.attempt.answerMs ? QString::number(*each.attempt.answerMs) : QStringLiteral("-"))
                     .arg(each.attempt.wrongKeys)
                     .arg(each.attempt.crashed ? QStringLiteral("crashed") : QStringLiteral("landed"));
    // The demonstration is left out: the game answers it.
    QCOMPARE(tries, (QStringList{"3+4 day+0 2500ms 2 wrong landed", "5+1 day+0 4100ms 0 wrong landed",
                                 "7-2 day+1 -ms 0 wrong crashed"}));
    QCOMPARE(history.tries.front().attempt.launchedAtMs, dayOne + 1000);

    QVERIFY(PracticePlayers::readHistory(db, lea, &history));
    QCOMPARE(history.tries.size(), 1u);
    QCOMPARE(history.practice, PlayerPractice{});
    QVERIFY(PracticePlayers::readHistory(db, 0, &history)); // nobody's: none left
    QVERIFY(history.tries.empty());
    QVERIFY(!PracticePlayers::readHistory(db, ming + 10, &history));
}

QTEST_GUILESS_MAIN(PracticePlayersTest)
#include "PracticePlayersTest.moc"
