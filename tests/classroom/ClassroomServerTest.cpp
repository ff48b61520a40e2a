// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomFixtures.h"

#include "classroom/ClassroomSender.h"
#include "classroom/ClassroomServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pelorin;
using State = ClassroomStatus::State;

// Lets State be used as a QTest data column in faultsTheSchoolCanCause_data.
Q_DECLARE_METATYPE(pelorin::ClassroomStatus::State)

class ClassroomServerTest : public QObject {
    Q_OBJECT

    PostgresServer server_;

    ClassroomConnection as(const QString &role) const { return server_.connectionFor(role); }

    // Schema changes run as the administrator on the classroom database; on false, server_.error()
    // holds the reason.
    bool schema(const QString &statement)
    {
        return server_.admin(PostgresServer::databaseName(), statement);
    }

private slots:
    void initTestCase() { QVERIFY2(fixtures::prepareServer(server_), qPrintable(server_.error())); }

    void init()
    {
        QVERIFY2(server_.ensureRunning(), qPrintable(server_.error()));
        QVERIFY2(fixtures::emptyClass(server_), qPrintable(server_.error()));
    }

    void cleanup()
    {
        // What a case did to the schema is put back.
        schema(QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'moved') "
                              "THEN ALTER SCHEMA moved RENAME TO pelorin; END IF; END $$"));
        // This also resets what the version rows changed, so the next case sees application
        // "pelorin-classroom" at version 1.
        schema(QStringLiteral("UPDATE pelorin.schema_version SET application = 'pelorin-classroom', version = 1"));
    }

    // Each fault is one line for the window, and nothing is written.
    void faultsTheSchoolCanCause_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("change");
        // An empty host keeps the socket folder from connectionFor, and an empty change leaves the
        // schema as it is.
        QTest::addColumn<State>("expected");
        const QString ours = PostgresServer::databaseName();
        QTest::newRow("wrong password") << "room_mistyped" << QString() << ours << QString() << State::WrongPassword;
        QTest::newRow("no password") << "room_forgotten" << QString() << ours << QString() << State::WrongPassword;
        // The .invalid top-level domain is reserved and never resolves, so the name lookup itself
        // fails.
        QTest::newRow("unknown host") << fixtures::room() << "pelorin-server.invalid" << ours << QString()
                                      << State::UnknownHost;
        // A host starting with "/" is a socket folder to libpq; nothing listens in a folder that
        // does not exist.
        QTest::newRow("no server there") << fixtures::room() << "/nonexistent" << ours << QString()
                                         << State::Unreachable;
        QTest::newRow("no such database") << fixtures::room() << QString() << "nowhere" << QString()
                                          << State::NoDatabase;
        // Versions 0 and 2 sit on either side of the 1 that cleanup restores.
        QTest::newRow("older schema") << fixtures::room() << QString() << ours
                                      << "UPDATE pelorin.schema_version SET version = 0" << State::OlderSchema;
        QTest::newRow("newer schema") << fixtures::room() << QString() << ours
                                      << "UPDATE pelorin.schema_version SET version = 2" << State::NewerSchema;
        QTest::newRow("another program's schema")
            << fixtures::room() << QString() << ours << "UPDATE pelorin.schema_version SET application = 'grades'"
            << State::NotOurs;
        // With the schema renamed, the database has no pelorin schema at all.
        QTest::newRow("no schema yet") << fixtures::room() << QString() << ours << "ALTER SCHEMA pelorin RENAME TO moved"
                                       << State::NoSchema;
    }
    void faultsTheSchoolCanCause()
    {
        QFETCH(QString, role);
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, change);
        QFETCH(State, expected);
        // The child exists, so any failure comes from the connection or the schema, not from the
        // player.
        const QString child = fixtures::addChild(server_, QStringLiteral("小明"));
        if (!change.isEmpty())
            QVERIFY2(schema(change), qPrintable(server_.error()));
        ClassroomConnection connection = as(role);
        if (!host.isEmpty())
            connection.host = host;
        connection.database = database;

        ClassroomServer reader(connection);
        QCOMPARE(reader.connect().state, expected);
        // A failed connect yields no player list, not an empty one.
        QVERIFY(!reader.players());
        const QString line = describe(reader.status());
        QVERIFY(!line.isEmpty());
        QVERIFY(!line.contains(QLatin1String("secret")) && !reader.status().detail.contains(QLatin1String("secret")));

        QTemporaryDir folder;
        fixtures::LocalRecord record(folder.path());
        record.play(child, 3);
        ClassroomSender sender(connection, record.file(), fixtures::quickRetries());
        sender.start();
        // The sender reaches the same state as the reader and keeps all 3 planes queued.
        QTRY_COMPARE(sender.status().state, expected);
        QTRY_COMPARE(sender.waiting(), 3);
        // The sender is stopped before cleanup restores the schema; otherwise it could send the 3
        // planes once the schema is back.
        sender.stop();
        // cleanup runs here so that serverCount can read pelorin tables even in the case that
        // renamed the schema.
        cleanup();
        QCOMPARE(fixtures::serverCount(server_), 0);
        QCOMPARE(record.waiting(), 3);
    }

    // The classroom account may list players but gets no overview and cannot add players: status
    // NotTeacher, with a reason for the window.
    void aClassroomAccountGetsNoOverview()
    {
        fixtures::addChild(server_, QStringLiteral("小明"));
        ClassroomServer room(as(fixtures::room()));
        QVERIFY(room.players());
        QVERIFY(!room.overview(QDateTime::currentDateTime()));
        QCOMPARE(room.status().state, State::NotTeacher);
        QVERIFY(!describe(room.status()).isEmpty());
        QString problem;
        QVERIFY(!room.addPlayer(QStringLiteral("小红"), &problem));
        QVERIFY(!problem.isEmpty());
        // Nor can it read the games behind the overview by itself (it may
        // see their ids, which taking a game once needs).
        QVERIFY(room.connect().ready());
        ClassroomDatabase direct(as(fixtures::room()));
        QVERIFY(direct.open().ready());
        QSqlQuery query(direct.connection());
        // A direct query for game contents is refused by the server, reported as NotAllowed.
        QVERIFY(!direct.run(query, QStringLiteral("SELECT player_id, started_at FROM pelorin.games")));
        QCOMPARE(direct.lastFailure().state, State::NotAllowed);
    }

    void theTeacherKeepsTheClassList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        // Quotes and statement-like text are stored verbatim, so they reach the server as data.
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"Bo\"") << true;
        QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE a;--") << true;
        // Twenty characters are taken and twenty-one are not; the limit counts characters, not
        // UTF-8 bytes.
        QTest::newRow("Chinese, twenty") << QStringLiteral("一二三四五六七八九十一二三四五六七八九十") << true;
        QTest::newRow("twenty-one") << QStringLiteral("一二三四五六七八九十一二三四五六七八九十一") << false;
        QTest::newRow("control character") << QStringLiteral("小\x1b[31m明") << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << false;
        // The rows that are not taken match the players_name_check restored in
        // hostileRowsAreCutOrLeftOut: 1 to 20 characters, no control characters, not only spaces.
        QTest::newRow("very long") << QString(10000, QLatin1Char('x')) << false;
    }
    void theTeacherKeepsTheClassList()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        ClassroomServer teacher(as(fixtures::teacher()));
        QString problem;
        const auto id = teacher.addPlayer(name, &problem);
        QCOMPARE(bool(id), taken);
        // The problem text is empty exactly when the name was taken.
        QCOMPARE(problem.isEmpty(), taken);
        const auto players = teacher.players();
        QVERIFY(players);
        QCOMPARE(int(players->size()), taken ? 1 : 0);
        if (!taken)
            return;
        QCOMPARE(players->front().name, name);
        // A second child with the same name is refused, and the problem names it.
        QVERIFY(!teacher.addPlayer(name, &problem));
        QVERIFY(problem.contains(name));
        QVERIFY(teacher.renamePlayer(*id, QStringLiteral("小明"), &problem));
        QCOMPARE(teacher.players()->front().name, QStringLiteral("小明"));
        QVERIFY(teacher.removePlayer(*id));
        QVERIFY(teacher.players()->empty());
    }

    // What another program put on the server is read with care.
    void hostileRowsAreCutOrLeftOut()
    {
        // The checks are dropped so rows a stricter program would refuse can be inserted, as
        // another program might.
        QVERIFY(schema(QStringLiteral("ALTER TABLE pelorin.players DROP CONSTRAINT players_name_check")));
        QVERIFY(schema(QStringLiteral("ALTER TABLE pelorin.planes DROP CONSTRAINT planes_question_check")));
        const QString longName = fixtures::addChild(server_, QString(5000, QLatin1Char('w')));
        fixtures::addChild(server_, QStringLiteral("小\x01\x1b明"));
        fixtures::addChild(server_, QStringLiteral("\x07"));
        // One plane has an answer time of 2147483647 ms, the largest 32-bit value; the other has a
        // 5000-digit question.
        QVERIFY(schema(QStringLiteral(
            "INSERT INTO pelorin.games VALUES ('00000000-0000-0000-0000-000000000001', '%1', 2, now(), 'x');"
            "INSERT INTO pelorin.planes VALUES "
            "('00000000-0000-0000-0000-000000000002', '00000000-0000-0000-0000-000000000001', '%1', 1, '3+4', '7', "
            " now(), 2147483647, 0, '{}', false, 0),"
            "('00000000-0000-0000-0000-000000000003', '00000000-0000-0000-0000-000000000001', '%1', 2, "
            " repeat('9', 5000), '7', now(), 100, 0, '{}', false, 0)")
                               .arg(longName)));
        ClassroomServer room(as(fixtures::room()));
        const auto players = room.players();
        QVERIFY(players);
        QStringList names;
        for (const ClassPlayer &player : *players)
            names << player.name;
        names.sort();
        // The 5000-w name comes back cut to 20, the control characters are stripped from the
        // second name, and the lone bell character leaves nothing, so that row is dropped.
        QCOMPARE(names, QStringList({QString(20, QLatin1Char('w')), QStringLiteral("小明")}));
        const auto tries = room.history(longName);
        QVERIFY(tries);
        // Only the plane with the 5000-digit question is left out.
        QCOMPARE(int(tries->size()), 1);
        QCOMPARE(tries->front().question, QStringLiteral("3+4"));
        // 2147483647 ms is about 24.8 days.
        QVERIFY(!tries->front().answerMs); // a day and more is no answer time
        // A player id that is not a uuid gives no history at all, not an empty one.
        QVERIFY(!room.history(QStringLiteral("'; DROP TABLE pelorin.planes; --")));
        // The bad rows are removed first, since adding the checks back would fail while they
        // remain.
        QVERIFY(schema(QStringLiteral("DELETE FROM pelorin.planes WHERE char_length(question) > 16; "
                                      "DELETE FROM pelorin.players WHERE char_length(name) > 20 OR name ~ '[[:cntrl:]]'")));
        QVERIFY(schema(QStringLiteral("ALTER TABLE pelorin.players ADD CONSTRAINT players_name_check CHECK "
                                      "(char_length(name) BETWEEN 1 AND 20 AND name !~ '[[:cntrl:]]' AND btrim(name) <> '')")));
        QVERIFY(schema(QStringLiteral("ALTER TABLE pelorin.planes ADD CONSTRAINT planes_question_check CHECK "
                                      "(char_length(question) <= 16)")));
    }

    // A child plays on computer A; computer B reads their tries, and the
    // teacher sees them in the overview.
    void theRecordFollowsTheChild()
    {
        const QString child = fixtures::addChild(server_, QStringLiteral("小明"));
        const QString other = fixtures::addChild(server_, QStringLiteral("小红"));
        // A fixed date keeps the week arithmetic the same on every run.
        const QDateTime now(QDate(2026, 12, 9), QTime(12, 0)); // a Wednesday
        QTemporaryDir folder;
        fixtures::LocalRecord computerA(folder.path());
        // Two games of the same twelve sums within 10, all answered in 1.5 s.
        computerA.play(child, 12, now.addSecs(-600).toMSecsSinceEpoch());
        computerA.play(child, 12, now.addSecs(-300).toMSecsSinceEpoch());
        ClassroomSender sender(as(fixtures::room()), computerA.file(), fixtures::quickRetries());
        sender.start();
        QTRY_COMPARE(sender.waiting(), 0);
        // The first 1+1 had a wrong key: one fluent try of two.
        QVERIFY(schema(QStringLiteral("UPDATE pelorin.planes SET wrong_keys = 1 WHERE id = (SELECT id FROM "
                                      "pelorin.planes WHERE question = '1+1' ORDER BY launched_at LIMIT 1)")));

        ClassroomServer computerB(as(fixtures::room()));
        const auto tries = computerB.history(child);
        QVERIFY(tries);
        // Two games of 12 give 24 tries, oldest first.
        QCOMPARE(int(tries->size()), 24);
        QCOMPARE(tries->front().question, QStringLiteral("1+1"));
        QCOMPARE(tries->front().wrongKeys, 1);
        QCOMPARE(tries->back().answerMs, std::optional<qint32>(1500));
        QVERIFY(std::is_sorted(tries->cbegin(), tries->cend(),
                               [](const ClassroomTry &a, const ClassroomTry &b) { return a.launchedAtMs < b.launchedAtMs; }));
        QVERIFY(computerB.history(other)->empty());
        // The latest try of each sum: the second game's twelve.
        const auto latest = computerB.history(child, 1);
        QCOMPARE(int(latest->size()), 12);
        QCOMPARE(latest->front().wrongKeys, 0);

        ClassroomServer teacher(as(fixtures::teacher()));
        const auto overview = teacher.overview(now);
        QVERIFY2(overview, qPrintable(teacher.status().detail));
        // Monday 7 December is the start of the week that holds Wednesday the 9th.
        QCOMPARE(overview->weekStart, QDate(2026, 12, 7));
        QCOMPARE(int(overview->children.size()), 2);
        const ChildOverview &ming = overview->children[0];
        QCOMPARE(ming.name, QStringLiteral("小明"));
        QCOMPARE(ming.gamesThisWeek, 2);
        QCOMPARE(ming.msThisWeek, 48000);
        // Eleven of the twelve sums are counted in the first set, and 1+1, the sum with a miss, is
        // not among them.
        QCOMPARE(ming.learned, (std::array<int, 4>{11, 0, 0, 0}));
        QCOMPARE(int(ming.hardest.size()), 1);
        QCOMPARE(ming.hardest.front().question, QStringLiteral("1+1"));
        QCOMPARE(ming.hardest.front().misses, 1);
        // 1+1 was tried twice and missed once; no other sum had a miss.
        QCOMPARE(ming.hardest.front().tries, 2);
        QCOMPARE(overview->children[1].gamesThisWeek, 0);
        QCOMPARE(int(overview->classHardest.size()), 1);

        const QString csv = folder.filePath(QStringLiteral("class.csv"));
        QString error;
        QVERIFY2(writeClassOverviewCsv(*overview, csv, &error), qPrintable(error));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // CSV rows end in CRLF; the child's hardest sum is written as misses over tries, "1+1
        // (1/2)".
        QVERIFY2(text.contains(QStringLiteral("\r\n小明,1,2,11,0,0,0,1+1 (1/2)\r\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\r\n1+1=,2,1\r\n")), qPrintable(text));
    }

    void learnedSumsAreCountedPerSet()
    {
        // Sums within 10 fall in set 2; for example, 3+4 = 7.
        QCOMPARE(practiceSetOf(QStringLiteral("3+4")), 2);
        QCOMPARE(practiceSetOf(QStringLiteral("9-3")), 3);
        QCOMPARE(practiceSetOf(QStringLiteral("7+8")), 4);
        QCOMPARE(practiceSetOf(QStringLiteral("15-9")), 5);
        // A subtraction with a negative result and any multiplication belong to no set: 0.
        QCOMPARE(practiceSetOf(QStringLiteral("3-9")), 0);
        QCOMPARE(practiceSetOf(QStringLiteral("3*4")), 0);
    }
};

QTEST_GUILESS_MAIN(ClassroomServerTest)
#include "ClassroomServerTest.moc"
