// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record file: opening it in every state it may be found in, the schema's
// migration, writes that fail, and two writers at once.
#include "record/PracticeFileChecks.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeSchema.h"
#include "ReadOnlyFolder.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace pelorin;
using namespace fixtures;
using Opening = PracticeStoreStatus::Opening;

namespace {

// Gives the name a damaged record is moved to: the record's own path, then ".damaged-", then
// today's date in ISO form (year-month-day); unreadableFiles compares the status against it.
QString keptAsideName(const QString &file)
{
    return file + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
}

// A record of `planes` planes in one finished game, closed and checkpointed
// into the one file.
QByteArray recordBytes(int planes)
{
    // The temporary folder and its file are removed when this function returns, so the bytes are
    // read out first and the caller gets its own copy to write anywhere.
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    {
        // The inner block ends the database's life before readAll, so the bytes read are those the
        // closed connection left on disk.
        PracticeDatabase database(file);
        database.open();
        qint64 id = 0;
        // Questions cycle through n % 9, so plane 9 asks "0+1" and plane 10 asks "1+1" again; the
        // results of these writes go unchecked here, and callers check the bytes or plane counts
        // they expect.
        for (int n = 1; n <= planes; ++n)
            database.writePlane(&id, game(2, 1'700'000'000'000), plane(n, QStringLiteral("%1+1").arg(n % 9), "1", 900));
    }
    return readAll(file);
}

// A SQLite file made by running these statements, closed, as another program
// (or an older copy of the game) would leave it.
QByteArray sqliteFile(const QStringList &statements, int ourSchemaSteps = 0)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("made.sqlite");
    {
        // A connection of its own name keeps this file apart from the database under test; it is
        // removed only after the block holding its last handle ends, as Qt requires.
        QSqlDatabase made = QSqlDatabase::addDatabase("QSQLITE", "made");
        made.setDatabaseName(file);
        made.open();
        QString error;
        // With ourSchemaSteps above zero the file first gets our own tables, migrated from version
        // 0 to that step, and only then runs the given statements; the migration's error text is
        // dropped.
        if (ourSchemaSteps > 0)
            PracticeSchema::migrate(made, 0, ourSchemaSteps, &error);
        QSqlQuery query(made);
        // Whether each statement succeeds is not checked; the data rows that use these files test
        // how opening treats them.
        for (const QString &statement : statements)
            query.exec(statement);
        made.close();
    }
    QSqlDatabase::removeDatabase("made");
    return readAll(file);
}

// Reads the application id from the SQLite header; the bytes must reach at least offset 71, which
// is why ourRecordsWithoutTheMarkAreAdopted checks for 100 bytes before calling it.
qint32 applicationIdOf(const QByteArray &bytes)
{
    // Four bytes, big-endian, at offset 68 of the header.
    return qint32((uchar(bytes[68]) << 24) | (uchar(bytes[69]) << 16) | (uchar(bytes[70]) << 8) | uchar(bytes[71]));
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are listed too, so any file left beside the record, a journal or
    // WAL file included, makes a comparison with the expected names fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills a table of rows, and the
// slot of the same name without the suffix runs once per row, reading its columns with QFETCH.
class PracticeDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void createsANewRecordOnlyWhenOpened();
    void writesAndReadsBackAPlane();
    void migratesFromTheFirstSchema();
    void unreadableFiles_data();
    void unreadableFiles();
    void aDamagedFileNeverReplacesAnEarlierOne();
    void folderInItsPlace();
    void readOnlyFolderWithoutARecord();
    void readOnlyFolderWithARecord();
    void lockedByAnotherProgram();
    void failedWriteIsSaid();
    void twoConnectionsWriteAtOnce();
    void filesThatAreNotOurs_data();
    void filesThatAreNotOurs();
    void ourRecordsWithoutTheMarkAreAdopted_data();
    void ourRecordsWithoutTheMarkAreAdopted();
    void linkOutOfTheFolderIsOnlyRead();
    void danglingLinkMakesNothingElsewhere();
    void linkWithinTheFolderIsWrittenThrough();
    void readOnlyFileIsNotCalledAReadOnlyFolder();
};

void PracticeDatabaseTest::createsANewRecordOnlyWhenOpened()
{
    QTemporaryDir folder;
    // The record sits in a "data" subfolder that does not exist yet: constructing must not touch
    // the disk, and open must make both the folder and the file.
    const QString file = PracticeDatabase::fileIn(folder.filePath("data"));
    PracticeDatabase database(file);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(database.status().opening, Opening::NotYet);

    // A fresh record opens Ready with the current schema, the WAL journal and an empty
    // description.
    QCOMPARE(database.open().opening, Opening::Ready);
    QVERIFY(QFileInfo::exists(file)); // the folder was made too
    QCOMPARE(schemaVersionOf(database.connection()), PracticeSchema::currentVersion);
    QCOMPARE(single(database.connection(), "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    QCOMPARE(describe(database.status()), QString());
}

void PracticeDatabaseTest::writesAndReadsBackAPlane()
{
    QTemporaryDir folder;
    PracticeDatabase database(PracticeDatabase::fileIn(folder.path()));
    QVERIFY(database.open().canRead());

    // A game row is written along with each plane; the later call passes the same id back, so the
    // row is updated, and the values read back are the second call's: duration 9000, one house
    // lost, ending over.
    GameRecord record = game(4, 1'700'000'000'000);
    record.durationMs = 4200;
    record.score = 450;
    record.rightAnswers = 1;
    record.wrongKeys = 2;
    PlaneRecord first = plane(1, "9+7", "16", 3100, false, 0);
    // Two wrong keys before the right answer: the planes row keeps their count, 2, and wrong_keys
    // keeps one row each, "3" at 800 ms and "18" at 2100 ms.
    first.wrongKeys = {{"3", 800, {}}, {"18", 2100, {}}};
    qint64 id = 0;
    QVERIFY(database.writePlane(&id, record, first));
    QVERIFY(id > 0);

    record.housesLost = 1;
    record.durationMs = 9000;
    record.ending = GameEnding::Over;
    const qint64 firstId = id;
    // A crashed plane has no answer time, so answer_ms is NULL and shows as "-" through the
    // coalesce below.
    QVERIFY(database.writePlane(&id, record, plane(2, "8+5", "13", std::nullopt, true)));
    QCOMPARE(id, firstId); // the same game's row, updated

    const QSqlDatabase db = database.connection();
    QCOMPARE(single(db, "SELECT COUNT(*) FROM games").toInt(), 1);
    QCOMPARE(single(db, "SELECT mode || ' ' || started_at || ' ' || duration_ms || ' ' || score || ' ' || "
                        "right_answers || ' ' || wrong_keys || ' ' || houses_lost || ' ' || ending FROM games")
                 .toString(),
             QStringLiteral("4 1700000000000 9000 450 1 2 1 over"));
    QCOMPARE(single(db, "SELECT group_concat(number || ' ' || question || '=' || answer || ' ' || "
                        "coalesce(answer_ms, '-') || ' ' || crashed || ' ' || wrong_keys, '; ') FROM planes")
                 .toString(),
             QStringLiteral("1 9+7=16 3100 0 2; 2 8+5=13 - 1 0"));
    QCOMPARE(single(db, "SELECT group_concat(typed || '@' || after_ms, ' ') FROM wrong_keys").toString(),
             QStringLiteral("3@800 18@2100"));
}

void PracticeDatabaseTest::migratesFromTheFirstSchema()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    {
        // A record as the first schema kept it: wrong keys only counted.
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "first schema");
        old.setDatabaseName(file);
        QVERIFY(old.open());
        QString error;
        // Only the first migration step runs, so the rows inserted next follow that schema's
        // column order.
        QVERIFY2(PracticeSchema::migrate(old, 0, 1, &error), qPrintable(error));
        QSqlQuery query(old);
        QVERIFY(query.exec("INSERT INTO games VALUES (1, 2, 1700000000000, 6000, 400, 1, 3, 0, 'over')"));
        // The last column is that schema's wrong-key count: 2 here and 1 on the next plane, so the
        // migration must make three wrong_keys rows.
        QVERIFY(query.exec("INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 2)"));
        QVERIFY(query.exec("INSERT INTO planes VALUES (2, 1, 2, '5+1', '6', 1700000005000, NULL, 1, 1)"));
        QCOMPARE(schemaVersionOf(old), 1);
        old.close();
    }
    QSqlDatabase::removeDatabase("first schema");

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::Ready);
    const QSqlDatabase db = database.connection();
    QCOMPARE(schemaVersionOf(db), PracticeSchema::currentVersion);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 2);
    // The counted keys became rows with nothing typed.
    QCOMPARE(single(db, "SELECT group_concat(plane_id || ':' || number || ':' || coalesce(typed, 'null'), ' ') "
                        "FROM (SELECT * FROM wrong_keys ORDER BY plane_id, number)")
                 .toString(),
             QStringLiteral("1:1:null 1:2:null 2:1:null"));

    qint64 id = 0;
    QVERIFY(database.writePlane(&id, game(2, 1'700'000'100'000), plane(1, "2+2", "4", 800, false, 1)));
    QCOMPARE(single(db, "SELECT COUNT(*) FROM wrong_keys").toInt(), 4);
    // No file with "damaged" in its name shows the older schema was migrated in place, not taken
    // for a damaged file and moved aside.
    QVERIFY(!QDir(folder.path()).entryList().join(' ').contains("damaged"));
}

void PracticeDatabaseTest::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keptAside");
    QTest::addColumn<Opening>("opening");

    // Filled from a fixed formula, so every run sees the same 8192 bytes and a failure reproduces.
    QByteArray garbage;
    for (int i = 0; i < 8192; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 251);
    const QByteArray record = recordBytes(400);
    // 400 planes make the record longer than eight 4096-byte pages, so halving it still cuts
    // through the body rather than leaving a nearly empty file.
    QVERIFY(record.size() > 8 * 4096);

    QTest::newRow("garbage bytes") << garbage << true << Opening::Ready;
    QTest::newRow("truncated record") << record.left(record.size() / 2) << true << Opening::Ready;
    // 100 bytes is exactly the SQLite file header, with no pages after it.
    QTest::newRow("header only") << record.left(100) << true << Opening::Ready;
    QByteArray scrambled = record;
    // The first 4096 bytes, which hold the header, are left intact so the file still starts as
    // SQLite; from there every seventh byte is flipped.
    for (qsizetype i = 4096; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
    QTest::newRow("pages overwritten") << scrambled << true << Opening::Ready;

    QByteArray newer = record;
    newer[60] = 0; // user_version: four bytes, big-endian, at offset 60
    newer[61] = 0;
    newer[62] = 0;
    newer[63] = PracticeSchema::currentVersion + 1;
    // The one unreadable case that is not moved aside: a newer schema's file is left where it is
    // and only reported.
    QTest::newRow("newer schema") << newer << false << Opening::NewerSchema;
}

void PracticeDatabaseTest::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keptAside);
    QFETCH(Opening, opening);

    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    QVERIFY(writeFile(file, bytes));

    // The second constructor argument is the wait that failedWriteIsSaid calls the busy timeout;
    // 200 keeps these opens from waiting long.
    PracticeDatabase database(file, 200);
    const PracticeStoreStatus &status = database.open();
    QCOMPARE(status.opening, opening);
    // A moved-aside file keeps its exact bytes under the dated name, and the description names
    // that file.
    if (keptAside) {
        QCOMPARE(status.keptAside, keptAsideName(file));
        QCOMPARE(readAll(status.keptAside), bytes);
        QVERIFY(describe(status).contains(QFileInfo(status.keptAside).fileName()));
        // A new record begins in its place.
        qint64 id = 0;
        QVERIFY(database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
        QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 1);
    } else {
        QVERIFY(status.keptAside.isEmpty());
        QVERIFY(!describe(status).isEmpty());
        // Closing first lets the check see the file after the connection let go of it: bytes
        // unchanged and no other file left in the folder.
        database.close();
        QCOMPARE(readAll(file), bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"practice.sqlite"});
    }
}

void PracticeDatabaseTest::aDamagedFileNeverReplacesAnEarlierOne()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // Today's name is already taken, as after an earlier damaged file that day, so the new damaged
    // file must get the same name with "-2" appended while the earlier file keeps its bytes.
    const QString earlier = keptAsideName(file);
    QVERIFY(writeFile(earlier, "kept from this morning"));
    // 3000 bytes of 'x' are not a SQLite file, so this one is moved aside.
    QVERIFY(writeFile(file, QByteArray(3000, 'x')));

    PracticeDatabase database(file);
    QCOMPARE(database.open().keptAside, earlier + "-2");
    QCOMPARE(readAll(earlier), QByteArray("kept from this morning"));
    QCOMPARE(readAll(earlier + "-2"), QByteArray(3000, 'x'));
}

void PracticeDatabaseTest::folderInItsPlace()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // mkpath makes a directory at the record's own path, so no file can be created there.
    QVERIFY(QDir().mkpath(file));

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::FolderInPlace);
    QVERIFY(!describe(database.status()).isEmpty());
    qint64 id = 0;
    // Writes are refused, and the directory stays in place rather than being removed or moved
    // aside.
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    QVERIFY(QFileInfo(file).isDir());
}

void PracticeDatabaseTest::readOnlyFolderWithoutARecord()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // The ReadOnlyFolder is held until the test ends; when works() is false the file system still
    // lets the folder be written and the test is skipped.
    ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.works())
        QSKIP("this file system lets the folder be written");

    PracticeDatabase database(file);
    // With no file and no way to make one, open reports CannotCreate; the failed write then sets
    // writeFailed, which puts the "not saved" sentence at the start of the description.
    QCOMPARE(database.open().opening, Opening::CannotCreate);
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    QVERIFY(database.status().writeFailed);
    QVERIFY(describe(database.status()).startsWith(QStringLiteral("最近的记录没有保存")));
}

void PracticeDatabaseTest::readOnlyFolderWithARecord()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // The record is written before the folder is made read-only, so the file exists and can be
    // read but nothing may be created beside it.
    const QByteArray record = recordBytes(3);
    QVERIFY(writeFile(file, record));
    ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.works())
        QSKIP("this file system lets the folder be written");

    PracticeDatabase database(file);
    database.open();
    // QVERIFY2 prints the status detail when the opening is not ReadOnly.
    QVERIFY2(database.status().opening == Opening::ReadOnly, qPrintable(database.status().detail));
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 3);
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    // The reason given is the folder, unlike readOnlyFileIsNotCalledAReadOnlyFolder, where only
    // the file itself is read-only.
    QCOMPARE(describe(database.status()), QStringLiteral("最近的记录没有保存：记录所在的文件夹不能写入。"));
    database.close();
    // After closing, the file is byte for byte what was written, so opening it read only changed
    // nothing.
    QCOMPARE(readAll(file), record);
}

void PracticeDatabaseTest::lockedByAnotherProgram()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    const QByteArray record = recordBytes(2);
    QVERIFY(writeFile(file, record));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery query(other);
        // In exclusive locking mode SQLite keeps its locks until the connection closes, so BEGIN
        // EXCLUSIVE holds the file against every other connection.
        QVERIFY(query.exec("PRAGMA locking_mode = EXCLUSIVE"));
        QVERIFY(query.exec("BEGIN EXCLUSIVE"));

        PracticeDatabase database(file, 100);
        // With a wait of 100 the open gives up and reports Locked; a locked file must not be taken
        // for a damaged one, so nothing is moved aside.
        QCOMPARE(database.open().opening, Opening::Locked);
        QVERIFY(database.status().keptAside.isEmpty());
        QVERIFY(describe(database.status()).contains(QStringLiteral("占用")));

        // COMMIT alone does not release an exclusive-mode lock, so the query is finished and the
        // connection closed before trying again.
        QVERIFY(query.exec("COMMIT"));
        query.finish();
        other.close();
        // The same PracticeDatabase object is opened a second time and now reads the two planes
        // the record holds.
        QCOMPARE(database.open().opening, Opening::Ready); // let go: the next try works
        QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 2);
    }
    QSqlDatabase::removeDatabase("other program");
}

void PracticeDatabaseTest::failedWriteIsSaid()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    // A wait of 50 lets the write give up quickly while the other connection holds its lock.
    PracticeDatabase database(file, 50);
    QVERIFY(database.open().canRead());
    {
        // Another writer holds the file past the busy timeout.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other writer");
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery query(other);
        // BEGIN IMMEDIATE takes the write lock but still lets other connections read, so only
        // writing is blocked.
        QVERIFY(query.exec("BEGIN IMMEDIATE"));
        qint64 id = 0;
        QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
        // A failed write leaves id at 0: the game still has no row, and the next write of this
        // game inserts one.
        QCOMPARE(id, 0);
        QVERIFY(query.exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other writer");
    // With the record otherwise ready, the description after a failed write is only the "not
    // saved" sentence.
    QCOMPARE(describe(database.status()), QStringLiteral("最近的记录没有保存。"));
    // The failed write left no game row behind, not even without its plane.
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM games").toInt(), 0);

    // The game goes on; its next plane brings its row along.
    qint64 id = 0;
    QVERIFY(database.writePlane(&id, game(1, 1), plane(2, "1+2", "3", 500)));
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM games").toInt(), 1);
}

void PracticeDatabaseTest::twoConnectionsWriteAtOnce()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    constexpr int planesEach = 150;
    // Both flags start true, so a thread that never reaches its last line still counts as failed.
    bool failed[2] = {true, true};

    // Each thread opens its own PracticeDatabase on the same file with a wait of 10000, so one
    // copy's writes wait out the other's lock instead of failing; each plays its own game, with
    // mode copy + 1 and its own start time.
    auto play = [&](int copy) {
        PracticeDatabase database(file, 10000);
        database.open();
        qint64 id = 0;
        bool anyFailed = !database.canWrite();
        for (int n = 1; n <= planesEach; ++n)
            anyFailed |= !database.writePlane(&id, game(copy + 1, 1'700'000'000'000 + copy), plane(n, "2+3", "5", n));
        failed[copy] = anyFailed;
    };
    std::thread first(play, 0);
    std::thread second(play, 1);
    first.join();
    second.join();
    QVERIFY(!failed[0]);
    QVERIFY(!failed[1]);

    PracticeDatabase database(file);
    QVERIFY(database.open().canRead());
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM games").toInt(), 2);
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 2 * planesEach);
    // The 150 in the query must match planesEach: each of the two games holds all its planes, none
    // lost or given to the other game.
    QCOMPARE(single(database.connection(),
                    "SELECT COUNT(*) FROM (SELECT game_id FROM planes GROUP BY game_id HAVING COUNT(*) = 150)")
                 .toInt(),
             2);
}

void PracticeDatabaseTest::filesThatAreNotOurs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every row is a SQLite file the game must refuse: foreign tables, a games table of another
    // shape, our tables under a foreign application id, our tables plus a foreign one, a version
    // claimed over foreign tables, and a version with no tables.
    QTest::newRow("another program's file, user_version 0")
        << sqliteFile({"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)", "INSERT INTO notes VALUES (1, 'x')"});
    QTest::newRow("another program's games table")
        << sqliteFile({"CREATE TABLE games (id INTEGER PRIMARY KEY, title TEXT)", "INSERT INTO games VALUES (1, 'chess')"});
    // The 2 first migrates our own schema to version 2, so only the application id set afterwards
    // marks the file as foreign.
    QTest::newRow("our tables under another program's id") << sqliteFile({"PRAGMA application_id = 42"}, 2);
    QTest::newRow("our tables with one of another program's") << sqliteFile({"CREATE TABLE extra (x)"}, 2);
    QTest::newRow("version 1 claimed, other tables")
        << sqliteFile({"CREATE TABLE games (id INTEGER PRIMARY KEY)", "PRAGMA user_version = 1"});
    QTest::newRow("no tables but a version") << sqliteFile({"PRAGMA user_version = 2"});
}

// Not a byte of another program's file changes, not even its journal mode,
// and the window's line says whose it is not.
void PracticeDatabaseTest::filesThatAreNotOurs()
{
    QFETCH(QByteArray, bytes);
    // At least a full 100-byte header, so each row really is a SQLite file and not an empty or
    // damaged one.
    QVERIFY(bytes.size() >= 100);
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    QVERIFY(writeFile(file, bytes));

    PracticeDatabase database(file, 200);
    QCOMPARE(database.open().opening, Opening::NotOurs);
    QCOMPARE(describe(database.status()),
             QStringLiteral("这个文件不是Pelorin的练习记录，游戏不会改动它：") + QDir::toNativeSeparators(file));
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    // Clearing is refused as well as writing.
    QVERIFY(!database.clear());
    database.close();
    QCOMPARE(readAll(file), bytes);
    // Because entriesOf lists hidden files too, this shows not even a journal or WAL file was made
    // beside the foreign file.
    QCOMPARE(entriesOf(folder.path()), QStringList{"practice.sqlite"});
}

void PracticeDatabaseTest::ourRecordsWithoutTheMarkAreAdopted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("planes");
    // Rows made by our own migration to version 1 or 2 but lacking the application id; the inserts
    // follow those schemas' column order, and the last value of each row is how many planes it
    // holds.
    QTest::newRow("version 1, from before the mark")
        << sqliteFile({"INSERT INTO games VALUES (1, 2, 1700000000000, 6000, 400, 1, 0, 0, 'over')",
                       "INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 0)"},
                      1)
        << 1;
    QTest::newRow("version 2, from before the mark")
        << sqliteFile({"INSERT INTO games VALUES (1, 2, 1700000000000, 6000, 400, 1, 0, 0, 'over')",
                       "INSERT INTO planes VALUES (1, 1, 1, '3+4', '7', 1700000000000, 2500, 0, 0)",
                       "INSERT INTO planes VALUES (2, 1, 2, '3+5', '8', 1700000000000, 2500, 0, 0)"},
                      2)
        << 2;
    // VACUUM on a new file leaves a SQLite database with no tables; the empty QByteArray below
    // gives a zero-byte file.
    QTest::newRow("an empty SQLite file") << sqliteFile({"VACUUM"}) << 0;
    QTest::newRow("an empty file") << QByteArray() << 0;
}

void PracticeDatabaseTest::ourRecordsWithoutTheMarkAreAdopted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, planes);
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    QVERIFY(writeFile(file, bytes));
    // A zero-byte file has no header to read an id from.
    if (bytes.size() >= 100)
        QCOMPARE(applicationIdOf(bytes), 0);

    {
        // The block closes the database before the file is read, so the id is checked on disk and
        // not only through the connection.
        PracticeDatabase database(file);
        QCOMPARE(database.open().opening, Opening::Ready);
        QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), planes);
        // Opening alone stamps the application id, before any write.
        QCOMPARE(single(database.connection(), "PRAGMA application_id").toInt(), PracticeFileChecks::applicationId);
        qint64 id = 0;
        QVERIFY(database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    }
    QCOMPARE(applicationIdOf(readAll(file)), 0x504c524e); // "PLRN"
    // A second open accepts the stamped file and finds the plane written above: planes + 1.
    PracticeDatabase again(file);
    QCOMPARE(again.open().opening, Opening::Ready);
    QCOMPARE(single(again.connection(), "SELECT COUNT(*) FROM planes").toInt(), planes + 1);
}

void PracticeDatabaseTest::linkOutOfTheFolderIsOnlyRead()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("game");
    QVERIFY(QDir().mkpath(folder));
    const QString other = scratch.filePath("other.sqlite");
    const QByteArray record = recordBytes(3);
    QVERIFY(writeFile(other, record));
    const QString file = PracticeDatabase::fileIn(folder);
    // The link's target is relative to the link's folder, so it points out of "game" to the record
    // beside that folder.
    QVERIFY(QFile::link("../other.sqlite", file));

    PracticeDatabase database(file);
    // The record beyond the link is read, three planes, but never written.
    QCOMPARE(database.open().opening, Opening::ReadOnly);
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 3);
    QCOMPARE(describe(database.status()),
             QStringLiteral("练习记录只能看，新的练习不会记下：练习记录是指向别的文件夹的链接，游戏只读不写。"));
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    database.close();
    QCOMPARE(readAll(other), record);
    // Nothing was made next to the target or the link, not even a journal or WAL file.
    QCOMPARE(entriesOf(scratch.path()), (QStringList{"game", "other.sqlite"}));
    QCOMPARE(entriesOf(folder), QStringList{"practice.sqlite"});

    // Another program's file at the end of such a link is not even shown.
    const QByteArray foreign = sqliteFile({"CREATE TABLE notes (x)"});
    QVERIFY(writeFile(other, foreign));
    // The same object is opened again after the link's target was replaced by another program's
    // file.
    QCOMPARE(database.open().opening, Opening::NotOurs);
    database.close();
    QCOMPARE(readAll(other), foreign);
}

void PracticeDatabaseTest::danglingLinkMakesNothingElsewhere()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("game");
    QVERIFY(QDir().mkpath(folder));
    const QString file = PracticeDatabase::fileIn(folder);
    // The link points to a file that does not exist.
    QVERIFY(QFile::link("../nowhere.sqlite", file));

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::LinkElsewhere);
    QVERIFY(!describe(database.status()).isEmpty());
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    database.close();
    // Nothing was created at the link's target: the scratch folder still holds only "game", and
    // the link stays a link.
    QCOMPARE(entriesOf(scratch.path()), QStringList{"game"});
    QCOMPARE(entriesOf(folder), QStringList{"practice.sqlite"});
    QVERIFY(QFileInfo(file).isSymLink());
}

void PracticeDatabaseTest::linkWithinTheFolderIsWrittenThrough()
{
    QTemporaryDir folder;
    const QString mine = folder.filePath("my-record.sqlite");
    QVERIFY(writeFile(mine, recordBytes(2)));
    const QString file = PracticeDatabase::fileIn(folder.path());
    // A relative link to a file in the same folder is followed and written through: the two planes
    // already there plus the one written make 3.
    QVERIFY(QFile::link("my-record.sqlite", file));

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::Ready);
    qint64 id = 0;
    QVERIFY(database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 3);
}

void PracticeDatabaseTest::readOnlyFileIsNotCalledAReadOnlyFolder()
{
    QTemporaryDir folder;
    const QString file = PracticeDatabase::fileIn(folder.path());
    const QByteArray record = recordBytes(2);
    QVERIFY(writeFile(file, record));
    // Read permission only, for owner, group and others; the folder stays writable.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    PracticeDatabase database(file);
    QCOMPARE(database.open().opening, Opening::ReadOnly);
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 2);
    qint64 id = 0;
    QVERIFY(!database.writePlane(&id, game(1, 1), plane(1, "1+1", "2", 500)));
    // The reason names the file, not the folder as in readOnlyFolderWithARecord.
    QCOMPARE(describe(database.status()), QStringLiteral("最近的记录没有保存：练习记录文件设成了只读。"));
    database.close();
    QCOMPARE(readAll(file), record);
}

// Runs the tests under a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PracticeDatabaseTest)
#include "PracticeDatabaseTest.moc"
