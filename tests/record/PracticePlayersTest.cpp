// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players of a family in the record file: their names, the upgrade that
// brings them in (and leaves the file as it was when it fails), the games
// recorded before them, and what goes with a player removed.
#include "record/PracticeDatabase.h"
#include "record/PracticePlayers.h"
#include "record/PracticeSchema.h"
#include "RecordFixtures.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace fixtures;
using Opening = PracticeStoreStatus::Opening;

Q_DECLARE_METATYPE(pelorin::PlayerNameProblem)

namespace {

// A record as the schema before players kept it, with one game of two
// planes; `extra` runs on it last.
void writeRecordBeforePlayers(const QString &file, const char *extra = nullptr)
{
    {
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "before players");
        old.setDatabaseName(file);
        QVERIFY(old.open());
        QString error;
        QVERIFY2(PracticeSchema::migrate(old, 0, 2, &error), qPrintable(error));
        QSqlQuery query(old);
        QVERIFY(query.exec("INSERT INTO games VALUES (1, 2, 1700000000000, 6000, 400, 1, 1, 0, 'over')"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 1)"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (2, 1, 2, '5+1', '6', 1700000005000, NULL, 1, 0)"));
        QVERIFY(query.exec("INSERT INTO wrong_keys VALUES (1, 1, '8', 900)"));
        if (extra)
            QVERIFY(query.exec(extra));
        old.close();
    }
    QSqlDatabase::removeDatabase("before players");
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
    if (!readPlayers(database, &players))
        qWarning("the players could not be read");
    return players;
}

} // namespace

class PracticePlayersTest : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void upgradeKeepsEveryGameForTheFirstPlayer();
    void failedUpgradeLeavesTheFileAsItWas();
    void gamesBelongToTheirPlayer();
    void removingAPlayerTakesTheirGamesOnly();
    void theFileRefusesATakenName();
    void practiceSettings();
};

void PracticePlayersTest::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("self");
    QTest::addColumn<PlayerNameProblem>("problem");
    QTest::addColumn<QString>("kept");

    const QString twentyChinese = QString(20, QChar(0x660E));
    // Twenty characters outside the first plane: forty UTF-16 units.
    QString twentyFaces;
    for (int i = 0; i < 20; ++i)
        twentyFaces += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("chinese") << QStringLiteral("小红") << qint64(0) << PlayerNameProblem::None << QStringLiteral("小红");
    QTest::newRow("spaces around") << QStringLiteral("  Lena ") << qint64(0) << PlayerNameProblem::None << QStringLiteral("Lena");
    QTest::newRow("empty") << QString() << qint64(0) << PlayerNameProblem::Empty << QString();
    QTest::newRow("only spaces") << QStringLiteral(" \t ") << qint64(0) << PlayerNameProblem::Empty << QString();
    QTest::newRow("only ideographic spaces") << QStringLiteral("\u3000\u3000") << qint64(0) << PlayerNameProblem::Empty << QString();
    QTest::newRow("twenty characters") << twentyChinese << qint64(0) << PlayerNameProblem::None << twentyChinese;
    QTest::newRow("twenty-one") << twentyChinese + QStringLiteral("x") << qint64(0) << PlayerNameProblem::TooLong << QString();
    QTest::newRow("twenty outside the first plane") << twentyFaces << qint64(0) << PlayerNameProblem::None << twentyFaces;
    QTest::newRow("taken") << QStringLiteral("小明") << qint64(0) << PlayerNameProblem::Taken << QString();
    QTest::newRow("taken with spaces") << QStringLiteral(" 小明") << qint64(0) << PlayerNameProblem::Taken << QString();
    QTest::newRow("own name when renaming") << QStringLiteral("小明") << qint64(1) << PlayerNameProblem::None << QStringLiteral("小明");
    QTest::newRow("another's name when renaming") << QStringLiteral("Lea") << qint64(1) << PlayerNameProblem::Taken << QString();
}

void PracticePlayersTest::names()
{
    QFETCH(QString, typed);
    QFETCH(qint64, self);
    QFETCH(PlayerNameProblem, problem);
    QFETCH(QString, kept);
    const std::vector<PlayerRecord> family{{1, QStringLiteral("小明")}, {2, QStringLiteral("Lea")}};
    QCOMPARE(checkPlayerName(typed, family, self), problem);
    if (problem == PlayerNameProblem::None)
        QCOMPARE(playerName(typed), kept);
}

void PracticePlayersTest::upgradeKeepsEveryGameForTheFirstPlayer()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    writeRecordBeforePlayers(file);

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::Ready);
    QSqlDatabase db = database.connection();
    QCOMPARE(schemaVersionOf(db), PracticeSchema::currentVersion);
    QVERIFY(playersIn(db).empty());
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games WHERE player_id IS NULL").toInt(), 1);

    qint64 first = 0;
    QVERIFY(addPlayer(db, QStringLiteral("小明"), 1'700'000'100'000, &first));
    qint64 second = 0;
    QVERIFY(addPlayer(db, QStringLiteral("小红"), 1'700'000'200'000, &second));
    QCOMPARE(single(db, "SELECT group_concat(player_id) FROM games").toLongLong(), first);
    PlayerShare share;
    QVERIFY(readPlayerShare(db, first, &share));
    QCOMPARE(share.games, 1);
    QCOMPARE(share.planes, 2);
    QVERIFY(readPlayerShare(db, second, &share));
    QCOMPARE(share.games, 0);
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{first, QStringLiteral("小明"), 6000, 15},
                                                       {second, QStringLiteral("小红"), 6000, 15}}));
}

void PracticePlayersTest::failedUpgradeLeavesTheFileAsItWas()
{
    // The upgrade's last statement names an index this file already has: the
    // players' table and the games' new column were made before it failed.
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    writeRecordBeforePlayers(file, "CREATE INDEX games_by_player ON games(mode)");

    {
        PracticeDatabase database(file);
        const Opening opening = database.open().opening;
        QVERIFY(opening != Opening::Ready);
        QVERIFY(!database.canWrite());
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "after");
    db.setDatabaseName(file);
    QVERIFY(db.open());
    QCOMPARE(schemaVersionOf(db), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'players'").toInt(), 0);
    QVERIFY(!columnsOf(db, "games").contains("player_id"));
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 1);
    QCOMPARE(single(db, "PRAGMA quick_check").toString(), QStringLiteral("ok"));
    db.close();
    db = {};
    QSqlDatabase::removeDatabase("after");
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));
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
    QVERIFY(addPlayer(db, QStringLiteral("Lea"), 1'700'000'050'000, &lea));
    qint64 ming = 0;
    QVERIFY(addPlayer(db, QStringLiteral("小明"), 1'700'000'060'000, &ming));
    GameRecord his = game(3, 1'700'000'100'000);
    his.playerId = ming;
    qint64 game2 = 0;
    QVERIFY(database.writePlane(&game2, his, plane(1, "5-1", "4", 900)));
    QVERIFY(database.writePlane(&game2, his, plane(2, "6-1", "5", 900)));

    QCOMPARE(single(db, QStringLiteral("SELECT player_id FROM games WHERE id = %1").arg(game1)).toLongLong(), lea);
    QCOMPARE(single(db, QStringLiteral("SELECT player_id FROM games WHERE id = %1").arg(game2)).toLongLong(), ming);
}

void PracticePlayersTest::removingAPlayerTakesTheirGamesOnly()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    QVERIFY(addPlayer(db, QStringLiteral("小明"), 2, &ming));
    for (const qint64 player : {lea, ming, ming}) {
        GameRecord record = game(2, 1'700'000'000'000 + player);
        record.playerId = player;
        qint64 id = 0;
        QVERIFY(database.writePlane(&id, record, plane(1, "1+1", "2", 900, false, 2)));
        QVERIFY(database.writePlane(&id, record, plane(2, "1+2", "3", std::nullopt, true)));
    }
    PlayerShare share;
    QVERIFY(readPlayerShare(db, ming, &share));
    QCOMPARE(share.games, 2);
    QCOMPARE(share.planes, 4);

    QVERIFY(removePlayer(db, ming));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), 6000, 15}}));
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games").toInt(), 1);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 2);
    QVERIFY(!removePlayer(db, ming)); // gone already: nothing to remove
}

void PracticePlayersTest::theFileRefusesATakenName()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());
    QSqlDatabase db = database.connection();
    qint64 lea = 0;
    qint64 again = 0;
    QVERIFY(addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    QVERIFY(!addPlayer(db, QStringLiteral("Lea"), 2, &again));
    qint64 ming = 0;
    QVERIFY(addPlayer(db, QStringLiteral("小明"), 3, &ming));
    QVERIFY(!renamePlayer(db, ming, QStringLiteral("Lea")));
    QVERIFY(renamePlayer(db, ming, QStringLiteral("明明")));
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
    QVERIFY(addPlayer(db, QStringLiteral("Lea"), 1, &lea));
    QVERIFY(setPlayerPractice(db, lea, 3000, 0b0101));
    QCOMPARE(playersIn(db), (std::vector<PlayerRecord>{{lea, QStringLiteral("Lea"), 3000, 0b0101}}));
    QVERIFY(!setPlayerPractice(db, lea + 1, 3000, 1));
}

QTEST_GUILESS_MAIN(PracticePlayersTest)
#include "PracticePlayersTest.moc"
