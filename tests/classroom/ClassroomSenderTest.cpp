// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomFixtures.h"

#include "classroom/ClassroomSender.h"
#include "record/PracticeRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelorin;

namespace {

// Upper bound for each QTRY wait below; those waits return as soon as their condition holds, so a
// passing run does not sit out the whole 20 s.
constexpr int patienceMs = 20000;

// A classroom computer: its own record, the recorder the game feeds, and
// the sender, as the window will wire them.
struct Computer {
    QTemporaryDir folder;
    std::unique_ptr<PracticeRecorder> recorder;
    std::unique_ptr<ClassroomSender> sender;

    Computer(const ClassroomConnection &server, const QString &player)
    {
        const QString path = folder.path();
        // The recorder writes under the temporary folder, and the sender reads
        // PracticeDatabase::fileIn of that same path, so both work on one record file.
        recorder = std::make_unique<PracticeRecorder>([path] { return path; });
        sender = std::make_unique<ClassroomSender>(server, PracticeDatabase::fileIn(path), fixtures::quickRetries());
        ClassroomSender *wake = sender.get();
        // The recorder's hook wakes the sender through a raw pointer to the sender this Computer
        // owns, so a kept plane is offered at once rather than on the sender's own schedule.
        recorder->setPlaneKeptForServer([wake] { wake->planeKept(); });
        recorder->setPlayer(0, player);
        // The sender is started only after the hook and player are set.
        sender->start();
    }
    ~Computer()
    {
        // The recorder is closed before the sender stops. The members are then destroyed in
        // reverse order: sender, recorder, then the folder.
        recorder->close();
        sender->stop();
    }

    // A game of `planes` planes, each answered; the last is written when the
    // game ends.
    void play(int planes)
    {
        recorder->gameStarted(2);
        for (int i = 0; i < planes; ++i) {
            // Questions cycle through i % 5 and i % 3; for example, i = 7 gives "2+1". Every plane
            // is answered with "1".
            recorder->planeLaunched(QStringLiteral("%1+%2").arg(i % 5).arg(i % 3).toStdString(), "1");
            // Answer times grow by 10 per plane, so plane 0 gets 10 and plane 19 gets 200.
            recorder->rightAnswer(10 * (i + 1));
        }
        // The end-of-game figure is 10 per plane; 20 planes give 200.
        recorder->gameOver(10 * planes);
    }
};

} // namespace

class ClassroomSenderTest : public QObject {
    Q_OBJECT

    PostgresServer server_;
    QString child_;

    // Every case below connects as the classroom account from the fixtures.
    ClassroomConnection asRoom() const { return server_.connectionFor(fixtures::room()); }

private slots:
    void initTestCase() { QVERIFY2(fixtures::prepareServer(server_), qPrintable(server_.error())); }

    void init()
    {
        // A case may stop or kill the server; this starts it again before the next case.
        QVERIFY2(server_.ensureRunning(), qPrintable(server_.error()));
        QVERIFY2(fixtures::emptyClass(server_), qPrintable(server_.error()));
        // Each case gets a fresh child id; an empty id means the insert failed.
        child_ = fixtures::addChild(server_, QStringLiteral("小明"));
        QVERIFY(!child_.isEmpty());
    }

    // Two computers each play five games of 20 planes at the same time: 200 planes in 10 games,
    // 100 for each child.
    void twoComputersAtOnceEachPlaneArrivesOnce()
    {
        const QString other = fixtures::addChild(server_, QStringLiteral("小红"));
        Computer a(asRoom(), child_);
        Computer b(asRoom(), other);
        for (int game = 0; game < 5; ++game) {
            a.play(20);
            b.play(20);
        }
        // The two queues are summed, so the wait ends only when both computers have sent
        // everything.
        QTRY_COMPARE_WITH_TIMEOUT(a.sender->waiting() + b.sender->waiting(), 0, patienceMs);
        QCOMPARE(fixtures::serverCount(server_), 200);
        QCOMPARE(fixtures::serverCount(server_, QStringLiteral("count(*)"), QStringLiteral("pelorin.games")), 10);
        // A count of distinct (game_id, number) pairs equal to the row count shows that no plane
        // was stored twice.
        QCOMPARE(fixtures::serverCount(server_, QStringLiteral("count(DISTINCT (game_id, number))")), 200);
        QCOMPARE(server_.adminValue(QStringLiteral("SELECT count(*) FROM pelorin.planes WHERE player_id = '%1'").arg(other))
                     .toInt(),
                 100);
        QVERIFY(a.sender->status().ready());
    }

    // Six games of 50 planes give 300 plane ids. Both senders below read the same file.
    void twoSendersOfOneRecordSendEachPlaneOnce()
    {
        QTemporaryDir folder;
        fixtures::LocalRecord record(folder.path());
        QSet<QString> played;
        for (int game = 0; game < 6; ++game) {
            for (const QString &id : record.play(child_, 50))
                played.insert(id);
        }
        // Two copies of the game on one computer, both sending at once.
        ClassroomSender first(asRoom(), record.file(), fixtures::quickRetries());
        ClassroomSender second(asRoom(), record.file(), fixtures::quickRetries());
        first.start();
        second.start();
        // The wait is on the record rather than on either sender, because two senders share that
        // one file.
        QTRY_COMPARE_WITH_TIMEOUT(record.waiting(), 0, patienceMs);
        // Set equality shows that no plane is missing; the count of 300 below shows there are no
        // duplicates, which a set would hide.
        QCOMPARE(fixtures::serverPlaneIds(server_), played);
        QCOMPARE(fixtures::serverCount(server_), 300);
    }

    // A computer's first game: the sender started before there was a
    // record, and the first planes go at once, not after a long wait.
    void theFirstPlanesOfANewRecordGoAtOnce()
    {
        QTemporaryDir folder;
        const QString path = folder.path();
        ClassroomSender sender(asRoom(), PracticeDatabase::fileIn(path), {1000, 60000, 50});
        sender.start();
        // For 3.3 s the sender runs against a folder that has no record file yet.
        QTest::qWait(3300);
        PracticeRecorder recorder([path] { return path; });
        recorder.setPlaneKeptForServer([&sender] { sender.planeKept(); });
        recorder.setPlayer(0, child_);
        recorder.gameStarted(2);
        recorder.planeLaunched("1+1", "2");
        recorder.gameOver(0);
        // Waiting for the writes keeps the 1500 ms window below from also timing the local disk.
        recorder.waitForWrites();
        // 1500 ms is the bound for "at once": the kept-plane hook must trigger the send.
        QTRY_COMPARE_WITH_TIMEOUT(sender.waiting(), 0, 1500);
        QCOMPARE(fixtures::serverCount(server_), 1);
        recorder.close();
    }

    void serverStoppedMidGameQueuesThenEmpties()
    {
        Computer computer(asRoom(), child_);
        computer.play(10);
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 0, patienceMs);

        // A clean stop; the connection is refused while the game keeps recording.
        QVERIFY2(server_.stop(), qPrintable(server_.error()));
        computer.play(15); // the game plays on
        // Exactly 15 are waiting: the 10 from the first game had already gone.
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 15, patienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->status().state, ClassroomStatus::State::Unreachable, patienceMs);
        QVERIFY(!describe(computer.sender->status()).isEmpty());
        // The local record stays Ready even while the server is unreachable.
        QCOMPARE(computer.recorder->status().opening, PracticeStoreStatus::Opening::Ready);

        QVERIFY2(server_.start(), qPrintable(server_.error()));
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 0, patienceMs);
        // 10 before the stop plus 15 after it.
        QCOMPARE(fixtures::serverCount(server_), 25);
        QVERIFY(computer.sender->status().ready());
    }

    void serverKilledMidGameQueuesThenEmpties()
    {
        Computer computer(asRoom(), child_);
        computer.play(5);
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 0, patienceMs);
        // Unlike stop(), kill() gives open sessions no clean end.
        QVERIFY2(server_.kill(), qPrintable(server_.error()));
        computer.play(7);
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 7, patienceMs);
        QVERIFY2(server_.start(), qPrintable(server_.error()));
        QTRY_COMPARE_WITH_TIMEOUT(computer.sender->waiting(), 0, patienceMs);
        // 5 before the kill plus 7 after it.
        QCOMPARE(fixtures::serverCount(server_), 12);
    }

    void serverKilledWhileSendingLosesAndDoublesNothing()
    {
        QTemporaryDir folder;
        fixtures::LocalRecord record(folder.path());
        QSet<QString> played;
        // 30 games of 100 planes give 3000 ids.
        for (int game = 0; game < 30; ++game) {
            for (const QString &id : record.play(child_, 100))
                played.insert(id);
        }
        ClassroomSender sender(asRoom(), record.file(), fixtures::quickRetries());
        sender.start();
        // The server is killed only once some planes have gone and others are still queued, so the
        // kill lands in the middle of sending.
        QTRY_VERIFY_WITH_TIMEOUT(sender.waiting() > 0 && sender.waiting() < 2700, patienceMs);
        QVERIFY2(server_.kill(), qPrintable(server_.error()));
        const int left = sender.waiting();
        // If nothing was left, the kill tested nothing, so the case fails rather than passing
        // idly.
        QVERIFY2(left > 0, "the sending ended before the server was killed");
        QVERIFY2(server_.start(), qPrintable(server_.error()));
        QTRY_COMPARE_WITH_TIMEOUT(record.waiting(), 0, patienceMs);
        // The same ids with a count of exactly 3000 means nothing in flight was lost or stored
        // twice.
        QCOMPARE(fixtures::serverPlaneIds(server_), played);
        QCOMPARE(fixtures::serverCount(server_), 3000);
    }

    // The computer stops after the server took the planes but before they
    // were struck off the record: they go again, and are taken once.
    void planesSentAgainAreTakenOnce()
    {
        QTemporaryDir folder;
        fixtures::LocalRecord record(folder.path());
        const QStringList ids = record.play(child_, 40);
        // The copy is the record before any sending, so all 40 planes are still waiting in it.
        const QString copy = folder.filePath(QStringLiteral("before-sending.sqlite"));
        QVERIFY(record.checkpoint());
        QVERIFY(QFile::copy(record.file(), copy));
        {
            ClassroomSender sender(asRoom(), record.file(), fixtures::quickRetries());
            sender.start();
            QTRY_COMPARE_WITH_TIMEOUT(sender.waiting(), 0, patienceMs);
        }
        ClassroomSender again(asRoom(), copy, fixtures::quickRetries());
        again.start();
        QTRY_COMPARE_WITH_TIMEOUT(again.waiting(), 0, patienceMs);
        // The copy sends all 40 again; the server still holds only 40.
        QCOMPARE(fixtures::serverCount(server_), 40);
        QCOMPARE(fixtures::serverPlaneIds(server_), QSet<QString>(ids.cbegin(), ids.cend()));
    }

    // A child the teacher removed: their planes are refused for good and
    // struck off, and the planes after them still go.
    void refusedPlanesDoNotHoldUpTheOthers()
    {
        // This child is on the server when the planes are recorded and deleted before the sending
        // starts.
        const QString removed = fixtures::addChild(server_, QStringLiteral("转学了"));
        QTemporaryDir folder;
        fixtures::LocalRecord record(folder.path());
        // 3 + 4 + 2 + 5 = 14 planes. The refused ones sit between accepted ones, so a refusal must
        // not stop the queue.
        record.play(child_, 3);
        record.play(removed, 4);
        record.play(QStringLiteral("not-an-id"), 2);
        record.play(child_, 5);
        // Deleting the player makes that child's 4 planes refusable alongside the 2 planes with an
        // id the server never had.
        QVERIFY(server_.admin(PostgresServer::databaseName(),
                              QStringLiteral("DELETE FROM pelorin.players WHERE id = '%1'").arg(removed)));
        ClassroomSender sender(asRoom(), record.file(), fixtures::quickRetries());
        sender.start();
        QTRY_COMPARE_WITH_TIMEOUT(sender.waiting(), 0, patienceMs);
        // 3 + 5 accepted.
        QCOMPARE(fixtures::serverCount(server_), 8);
        // 4 + 2 refused, and none of them left waiting.
        QCOMPARE(sender.refused(), 6);
    }
};

QTEST_GUILESS_MAIN(ClassroomSenderTest)
#include "ClassroomSenderTest.moc"
