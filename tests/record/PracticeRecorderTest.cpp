// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder: events from the rules become games and planes in the record,
// written off the caller's thread, the file opened only once a game starts.
#include "record/PracticeCsv.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeRecorder.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace pelorin;
using namespace fixtures;

// Named, not private to the file: the test class below holds a HandClock.
namespace recorderTest {

// A fixed wall-clock start, so started_at and launched_at can be compared exactly.
constexpr qint64 startOfPlay = 1'716'200'000'000;

// A clock the test moves by hand.
struct HandClock {
    // Both clocks move together on advance(). Their start values differ, so wall time and steady
    // time can be told apart in the record.
    qint64 wall = startOfPlay;
    qint64 steady = 50'000;
    void advance(qint64 ms)
    {
        wall += ms;
        steady += ms;
    }
    PracticeRecorder::Clock clock()
    {
        // The lambdas capture `this`, so this HandClock must outlive every recorder using it.
        // init() assigns a fresh HandClock in place, so its address never changes.
        return {[this] { return wall; }, [this] { return steady; }};
    }
};

} // namespace recorderTest

using namespace recorderTest;

class PracticeRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingIsOpenedBeforeTheFirstGame();
    void aGameIsRecordedPlaneByPlane();
    void aGameAbandonedByANewGame();
    void closingMidGameKeepsThePlanesSoFar();
    void pausedTimeIsNotPractice();
    void faultsReachTheStatus();
    void theWindowMayOpenTheRecordBeforeAnyGame();
    void gamesBelongToThePlayerPicked();
    void onlyAClassroomChildsPlanesWaitForTheServer();
    void wrongKeysAreNamed_data();
    void wrongKeysAreNamed();

private:
    QString file() const { return PracticeDatabase::fileIn(folder->path()); }
    std::unique_ptr<PracticeRecorder> makeRecorder()
    {
        // Each recorder gets the hand clock, so every duration below is exactly what the test
        // advanced.
        return std::make_unique<PracticeRecorder>([this] { return folder->path(); }, hand.clock());
    }
    // The record as a second program sees it.
    QVariant look(const QString &sql)
    {
        // A fresh connection for every query. It sees only what the recorder has committed, so
        // call it after waitForWrites() or close().
        PracticeDatabase reader(file());
        reader.open();
        return single(reader.connection(), sql);
    }

    std::unique_ptr<QTemporaryDir> folder;
    HandClock hand;
};

void PracticeRecorderTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    hand = HandClock();
}

void PracticeRecorderTest::cleanup()
{
    folder.reset();
}

void PracticeRecorderTest::nothingIsOpenedBeforeTheFirstGame()
{
    auto recorder = makeRecorder();
    // A wrong key with no game running records nothing and does not create the file.
    recorder->wrongKey("5"); // no game: nothing to record
    QVERIFY(!recorder->opened());
    QCOMPARE(recorder->status().opening, PracticeStoreStatus::Opening::NotYet);
    QVERIFY(QDir(folder->path()).isEmpty());

    recorder->gameStarted(2);
    // Opening happens on the recorder's thread, so the test waits before checking the status.
    recorder->waitForWrites();
    QVERIFY(recorder->opened());
    QCOMPARE(recorder->status().opening, PracticeStoreStatus::Opening::Ready);
    QVERIFY(QFileInfo::exists(file()));
}

void PracticeRecorderTest::aGameIsRecordedPlaneByPlane()
{
    auto recorder = makeRecorder();
    recorder->gameStarted(4);
    recorder->planeLaunched("9+7", "16");
    hand.advance(1200);
    recorder->wrongKey("3");
    hand.advance(800);
    // The answer comes 2,000 ms after launch, with one wrong key at 1,200 ms.
    recorder->rightAnswer(460);
    hand.advance(300);
    recorder->planeLaunched("8+5", "13");
    recorder->waitForWrites();
    // The first plane is in; the second flies and is not.
    QCOMPARE(look("SELECT COUNT(*) FROM planes").toInt(), 1);
    // The game row is kept current while playing: score 460 and duration 2,300 ms, the moment the
    // second plane was launched.
    QCOMPARE(look("SELECT ending || ' ' || score || ' ' || duration_ms FROM games").toString(),
             QStringLiteral("playing 460 2300"));

    hand.advance(4000);
    // The second plane crashes 6,300 ms in, unanswered.
    recorder->planeCrashed(7);
    hand.advance(200);
    recorder->planeLaunched("6+6", "12");
    hand.advance(500);
    recorder->wrongKey("2");
    recorder->wrongKey("1");
    recorder->wrongKey("9");
    recorder->wrongKey("0");
    // Game over at 7,000 ms. Wrong keys total 1 + 4 = 5, with 1 right answer and 1 house lost.
    recorder->gameOver(460);
    recorder->waitForWrites();

    QCOMPARE(look("SELECT mode || ' ' || started_at || ' ' || duration_ms || ' ' || score || ' ' || right_answers "
                  "|| ' ' || wrong_keys || ' ' || houses_lost || ' ' || ending FROM games")
                 .toString(),
             QStringLiteral("4 %1 7000 460 1 5 1 over").arg(startOfPlay));
    QCOMPARE(look(QStringLiteral("SELECT group_concat(number || ' ' || question || '=' || answer || ' ' || "
                                 "(launched_at - %1) || ' ' || coalesce(answer_ms, '-') || ' ' || crashed || ' ' || wrong_keys, '; ') "
                                 "FROM planes")
                      .arg(startOfPlay))
                 .toString(),
             QStringLiteral("1 9+7=16 0 2000 0 1; 2 8+5=13 2300 - 1 0; 3 6+6=12 6500 - 0 4"));
    QCOMPARE(look("SELECT group_concat(typed || '@' || after_ms, ' ') FROM "
                  "(SELECT * FROM wrong_keys ORDER BY plane_id, number)")
                 .toString(),
             QStringLiteral("3@1200 2@500 1@500 9@500 0@500"));

    PracticeSummary summary;
    QVERIFY(recorder->readSummary(4, &summary));
    QCOMPARE(summary.recentGames.size(), std::size_t(1));
    QCOMPARE(recorder->latestMode(), 4);
}

void PracticeRecorderTest::aGameAbandonedByANewGame()
{
    auto recorder = makeRecorder();
    recorder->gameStarted(2);
    recorder->planeLaunched("3+4", "7");
    hand.advance(1000);
    // The abandoned game is closed as "new game" with its 1,000 ms. In the next game, only the
    // answered plane is written; the second plane is still flying.
    recorder->gameAbandoned();
    recorder->gameStarted(3);
    recorder->planeLaunched("9-2", "7");
    hand.advance(1000);
    recorder->rightAnswer(470);
    recorder->planeLaunched("5-1", "4");
    recorder->waitForWrites();

    QCOMPARE(look("SELECT group_concat(mode || ' ' || ending || ' ' || duration_ms, '; ') FROM "
                  "(SELECT * FROM games ORDER BY id)")
                 .toString(),
             QStringLiteral("2 new game 1000; 3 playing 1000"));
    QCOMPARE(look("SELECT group_concat(game_id || ' ' || question, '; ') FROM planes").toString(),
             QStringLiteral("1 3+4; 2 9-2"));

    // A new game without the word of the old one's end ends it all the same.
    recorder->gameStarted(1);
    recorder->waitForWrites();
    QCOMPARE(look("SELECT ending FROM games WHERE mode = 3").toString(), QStringLiteral("new game"));
}

void PracticeRecorderTest::closingMidGameKeepsThePlanesSoFar()
{
    {
        auto recorder = makeRecorder();
        recorder->gameStarted(5);
        recorder->planeLaunched("15-7", "8");
        hand.advance(2500);
        recorder->rightAnswer(450);
        recorder->planeLaunched("11-3", "8");
        hand.advance(700);
        recorder->wrongKey("9");
        // close() writes the plane still in flight, with its wrong key, and marks the game
        // "closed". The later gameStarted is ignored, so only one game exists.
        recorder->close();
        recorder->gameStarted(5); // after closing: not recorded
    }
    QCOMPARE(look("SELECT COUNT(*) FROM games").toInt(), 1);
    QCOMPARE(look("SELECT ending || ' ' || wrong_keys FROM games").toString(), QStringLiteral("closed 1"));
    QCOMPARE(look("SELECT group_concat(question || ' ' || wrong_keys, '; ') FROM planes").toString(),
             QStringLiteral("15-7 0; 11-3 1"));
}

void PracticeRecorderTest::pausedTimeIsNotPractice()
{
    auto recorder = makeRecorder();
    recorder->gameStarted(2);
    recorder->planeLaunched("3+4", "7");
    hand.advance(1000);
    recorder->setPaused(true);
    hand.advance(60'000); // a parent reads the record
    // A second pause while already paused does not restart the pause. The whole 61,000 ms stays
    // out of play time.
    recorder->setPaused(true);
    hand.advance(1000);
    recorder->setPaused(false);
    hand.advance(500);
    recorder->rightAnswer(480);
    recorder->gameOver(480);
    recorder->waitForWrites();
    // Only the unpaused time counts: 1,000 + 500 = 1,500 ms, for both the answer and the game.
    QCOMPARE(look("SELECT answer_ms FROM planes").toInt(), 1500);
    QCOMPARE(look("SELECT duration_ms FROM games").toInt(), 1500);
}

void PracticeRecorderTest::faultsReachTheStatus()
{
    QVERIFY(QDir().mkpath(file())); // a folder where the file should be
    auto recorder = makeRecorder();
    recorder->gameStarted(1);
    recorder->planeLaunched("1+1", "2");
    recorder->rightAnswer(490);
    recorder->gameOver(490); // the game itself is never told
    recorder->waitForWrites();
    // The game goes on as usual; the failure shows only in the recorder's status.
    const PracticeStoreStatus status = recorder->status();
    QCOMPARE(status.opening, PracticeStoreStatus::Opening::FolderInPlace);
    QVERIFY(status.writeFailed);
    QVERIFY(describe(status).contains(QStringLiteral("文件夹")));
    PracticeSummary summary;
    QVERIFY(!recorder->readSummary(1, &summary));
    // The recorder leaves the folder in place rather than removing it.
    QVERIFY(QFileInfo(file()).isDir());
}

void PracticeRecorderTest::theWindowMayOpenTheRecordBeforeAnyGame()
{
    auto recorder = makeRecorder();
    PracticeSummary summary;
    // A summary read opens the record on demand, even before any game. It returns zero games and a
    // full set of dayCount days.
    QVERIFY(recorder->readSummary(1, &summary));
    QCOMPARE(summary.games, 0);
    QCOMPARE(summary.days.size(), std::size_t(PracticeSummary::dayCount));
    QVERIFY(recorder->opened());
}

void PracticeRecorderTest::wrongKeysAreNamed_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode"); // the game's code, as the window gives it
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<QString>("shown");

    // What the rules type for a key is the digits before it and its code
    // less 48 (or 96): Shift is "-32", Esc "-21", V "38".
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16 << "" << "Shift";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 27 << "" << "Esc";
    QTest::newRow("V after a 1") << int(Qt::Key_V) << 0 << 86 << "1" << "1 之后按了 V";
    QTest::newRow("keypad End, Num Lock off") << int(Qt::Key_End) << int(Qt::KeypadModifier) << 35 << ""
                                              << "小键盘 End";
    // For a digit, keyCode 51 - 48 gives 3. The keypad 4 below, with code 100, gives 100 - 96 = 4,
    // so the rules type "14".
    QTest::newRow("a wrong digit") << int(Qt::Key_3) << 0 << 51 << "" << "3";
    QTest::newRow("a wrong keypad digit after a 1") << int(Qt::Key_4) << int(Qt::KeypadModifier) << 100 << "1"
                                                   << "1 之后按了 小键盘 4";
}

// The record and its CSV name the key as a parent reads it; the rules' typed
// digits are what they always were.
void PracticeRecorderTest::wrongKeysAreNamed()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(QString, typedBefore);
    QFETCH(QString, shown);

    auto recorder = makeRecorder();
    recorder->gameStarted(2);
    recorder->planeLaunched("8+5", "13");
    // The same arithmetic the rules use, building the string wrongKey receives.
    const int number = keyCode <= 90 ? keyCode - 48 : keyCode - 96;
    // keyPressed gives the recorder the Qt key and modifiers, which it uses to name the wrong key
    // that follows.
    recorder->keyPressed(qtKey, Qt::KeyboardModifiers(modifiers), keyCode);
    recorder->wrongKey((typedBefore + QString::number(number)).toStdString());
    recorder->gameOver(0);
    // No waitForWrites here: close() is relied on to finish writing before the second connection
    // reads.
    recorder->close();

    PracticeDatabase reader(file());
    QVERIFY(reader.open().canRead());
    QByteArray csv;
    QVERIFY(practiceCsv(reader.connection(), &csv));
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
    QVERIFY(lines[0].endsWith(QStringLiteral("错键次数,按错的键,玩家")));
    // From the tenth field on: the wrong-key count (1), the key's name, and an empty player field.
    QCOMPARE(lines[1].section(',', 9), QStringLiteral("1,") + shown + QStringLiteral(","));
}

void PracticeRecorderTest::gamesBelongToThePlayerPicked()
{
    auto recorder = makeRecorder();
    // A game before any player; the first player added mid-game takes it,
    // plane already written or not.
    recorder->gameStarted(2);
    recorder->planeLaunched("1+1", "2");
    recorder->rightAnswer(10);
    recorder->planeLaunched("1+2", "3");
    recorder->waitForWrites();
    qint64 lea = 0;
    // Adding the first player while a game runs gives that game to the player, including the plane
    // already written.
    QVERIFY(recorder->addPlayer(QStringLiteral("Lea"), &lea));
    qint64 ming = 0;
    QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
    // A name already taken is refused.
    QVERIFY(!recorder->addPlayer(QStringLiteral("小明"), &ming));
    recorder->gameOver(10);

    recorder->setPlayer(ming);
    recorder->gameStarted(3);
    recorder->planeLaunched("5-1", "4");
    recorder->planeCrashed(3);
    recorder->gameOver(0);
    recorder->waitForWrites();
    QCOMPARE(look("SELECT group_concat(mode || ':' || players.name, ' ') FROM games JOIN players ON players.id = player_id")
                 .toString(),
             QStringLiteral("2:Lea 3:小明"));

    std::vector<PlayerRecord> players;
    QVERIFY(recorder->readPlayers(&players));
    QCOMPARE(players.size(), 2u);
    PlayerShare share;
    QVERIFY(recorder->readPlayerShare(lea, &share));
    QCOMPARE(share.games, 1);
    // Both planes of the first game count for that player, including the one written at game over.
    QCOMPARE(share.planes, 2);

    // Removed mid-game: the game goes with them, and the next is nobody's
    // until a player is picked.
    recorder->gameStarted(4);
    recorder->planeLaunched("9+9", "18");
    // Removing a player deletes their games, the one still running included. Only the first
    // player's mode-2 game remains, and the recorder falls back to player 0.
    QVERIFY(recorder->removePlayer(ming));
    recorder->rightAnswer(10);
    recorder->planeLaunched("9+8", "17");
    recorder->gameOver(10);
    recorder->waitForWrites();
    QCOMPARE(recorder->player(), 0);
    QCOMPARE(look("SELECT COUNT(*) FROM games").toInt(), 1);
    // Writes for a game that was removed with its player do not count as failures.
    QVERIFY(!recorder->status().writeFailed);
}

QTEST_GUILESS_MAIN(PracticeRecorderTest)
#include "PracticeRecorderTest.moc"

void PracticeRecorderTest::onlyAClassroomChildsPlanesWaitForTheServer()
{
    auto recorder = makeRecorder();
    // Atomic because the callback may run on the recorder's writing thread.
    std::atomic<int> heard{0};
    recorder->setPlaneKeptForServer([&heard] { ++heard; });
    qint64 lea = 0;
    QVERIFY(recorder->addPlayer(QStringLiteral("Lea"), &lea));
    // A fixed classroom id passed in with the player.
    const QString child = QStringLiteral("0b7f6c2e-3d7a-4f0e-9a51-2c4d8e9f1a03");
    auto play = [&](int mode) {
        recorder->gameStarted(mode);
        recorder->planeLaunched("1+1", "2");
        recorder->rightAnswer(10);
        recorder->planeLaunched("2+2", "4");
        recorder->gameOver(10);
        recorder->waitForWrites();
    };

    // A family's player: every game is kept at home only.
    recorder->setPlayer(lea);
    play(2);
    // The same player as a child of the class, then picked again at home.
    recorder->setPlayer(lea, child);
    QCOMPARE(recorder->classroomPlayer(), child);
    play(3);
    recorder->setPlayer(lea);
    QVERIFY(recorder->classroomPlayer().isEmpty());
    play(4);

    // Only the mode-3 game's two planes reached the callback. The games played without the
    // classroom id sent nothing.
    QCOMPARE(heard.load(), 2);
    QCOMPARE(look("SELECT group_concat(games.mode || ':' || classroom_outbox.player, ' ') FROM classroom_outbox "
                  "JOIN planes ON planes.id = plane_id JOIN games ON games.id = planes.game_id")
                 .toString(),
             QStringLiteral("3:%1 3:%1").arg(child));
    // Every game and plane carries an id of its own, sent or not.
    QCOMPARE(look("SELECT COUNT(DISTINCT uuid) FROM games").toInt(), 3);
    // Three games and six planes, each with a distinct uuid, whether or not it was queued for the
    // server.
    QCOMPARE(look("SELECT COUNT(DISTINCT uuid) FROM planes").toInt(), 6);

    // A player removed takes what waited to be sent with their games.
    QVERIFY(recorder->removePlayer(lea));
    // Removing the player also clears the outbox rows for their planes.
    QCOMPARE(look("SELECT COUNT(*) FROM classroom_outbox").toInt(), 0);
    QVERIFY(!recorder->status().writeFailed);
}
