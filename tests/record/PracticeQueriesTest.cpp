// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the record window reads: the recent games, practice per day, the
// hardest sums, the CSV export, and clearing the record.
#include "record/PracticeCsv.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeQueries.h"
#include "RecordFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace fixtures;

namespace {

// A fixed clock, 2024-05-20 at 19:30, is handed to readSummary, so the fourteen-day window and the
// today checks give the same result on any day the tests run.
const QDateTime now(QDate(2024, 5, 20), QTime(19, 30));

// Returns the epoch milliseconds of the given whole hour, daysBefore days before the fixed date;
// for example, at(1, 10) is 2024-05-19 at 10:00 local time.
qint64 at(int daysBefore, int hour)
{
    return QDateTime(now.date().addDays(-daysBefore), QTime(hour, 0)).toMSecsSinceEpoch();
}

// Writes one finished game of the given planes.
void writeGame(PracticeDatabase &database, GameRecord record, const std::vector<PlaneRecord> &planes)
{
    // The same id variable goes to every writePlane call of the game.
    qint64 id = 0;
    // Every plane but the last is written as StillPlaying, and only the last one as Over. Any
    // ending the caller set is overwritten, so a game with another ending has to be written with
    // writePlane directly.
    record.ending = GameEnding::StillPlaying;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (i + 1 == planes.size())
            record.ending = GameEnding::Over;
        QVERIFY(database.writePlane(&id, record, planes[i]));
    }
}

// Turns the most-missed list into strings such as "3+4 3/3" (misses out of times asked), so that
// one comparison checks both the contents and the order.
QStringList missed(const PracticeSummary &summary)
{
    QStringList list;
    for (const MissedSum &sum : summary.mostMissed)
        list << QStringLiteral("%1 %2/%3").arg(sum.question).arg(sum.misses).arg(sum.asked);
    return list;
}

// Turns the slowest list into strings such as "3+4 2000x2" (median milliseconds, then the number
// of right answers).
QStringList slowest(const PracticeSummary &summary)
{
    QStringList list;
    for (const SlowSum &sum : summary.slowest)
        list << QStringLiteral("%1 %2x%3").arg(sum.question).arg(sum.medianMs).arg(sum.answers);
    return list;
}

} // namespace

// init gives each test slot a new database in a new temporary folder, and cleanup throws both
// away, so no slot sees rows from another.
class PracticeQueriesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aGameReadBack();
    void figuresCountFinishedPlanes();
    void hardestSums();
    void onlyTheTenHardest();
    void lastThirtyGamesAndTwoWeeks();
    void medians_data();
    void medians();
    void csvHasEveryPlane();
    void csvQuoting_data();
    void csvQuoting();
    void clearEmptiesTheRecord();

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PracticeDatabase> database;
};

void PracticeQueriesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    database = std::make_unique<PracticeDatabase>(PracticeDatabase::fileIn(folder->path()));
    // The test stops here if the new database cannot be read.
    QVERIFY(database->open().canRead());
}

void PracticeQueriesTest::cleanup()
{
    // The database is reset before the folder, so it is closed before the temporary folder and its
    // file are deleted.
    database.reset();
    folder.reset();
}

void PracticeQueriesTest::aGameReadBack()
{
    GameRecord record = game(3, at(0, 18));
    record.durationMs = 95'000;
    record.score = 780;
    record.rightAnswers = 2;
    record.wrongKeys = 1;
    record.housesLost = 1;
    // Three planes: two answered, the first after one wrong key, and a third that crashed with no
    // answer time.
    writeGame(*database, record,
              {plane(1, "7-2", "5", 1800, false, 1), plane(2, "9-4", "5", 2600), plane(3, "8-8", "0", std::nullopt, true)});

    PracticeSummary summary;
    // Reads only mode 3, with the fixed clock as now.
    QVERIFY(readSummary(database->connection(), 3, now, &summary));
    QCOMPARE(summary.games, 1);
    QCOMPARE(summary.planes, 3);
    QCOMPARE(summary.recentGames.size(), std::size_t(1));
    const GameRecord &read = summary.recentGames[0];
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(read.startedAt), QDateTime(now.date(), QTime(18, 0)));
    QCOMPARE(read.durationMs, 95'000);
    QCOMPARE(read.score, 780);
    QCOMPARE(read.rightAnswers, 2);
    QCOMPARE(read.wrongKeys, 1);
    QCOMPARE(read.housesLost, 1);
    QCOMPARE(read.ending, GameEnding::Over);
    QCOMPARE(read.finishedPlanes(), 3);
    // rightShare divides rightAnswers by finishedPlanes: 2 / 3.
    QCOMPARE(read.rightShare(), 2.0 / 3.0); // two planes right of three finished; the wrong key is its own figure
    QCOMPARE(summary.days.back().date, now.date());
    // A day's practice time is the sum of its games' durationMs.
    QCOMPARE(summary.days.back().practiceMs, 95'000);

    PracticeSummary other;
    // The same data read for mode 2 has no games, so the summary is filtered by mode.
    QVERIFY(readSummary(database->connection(), 2, now, &other));
    QCOMPARE(other.games, 0);
    QVERIFY(other.recentGames.empty());
    // latestMode gives 3, the mode of the only game written.
    QCOMPARE(latestMode(database->connection()), 3);
}

// Three planes right of five finished is 60 %, however many wrong keys came
// before; a plane still in the air when the game was left is not counted.
void PracticeQueriesTest::figuresCountFinishedPlanes()
{
    GameRecord played = game(2, at(0, 9));
    played.rightAnswers = 3;
    played.wrongKeys = 4;
    played.housesLost = 2;
    writeGame(*database, played,
              {plane(1, "1+1", "2", 900, false, 2), plane(2, "1+2", "3", 900, false, 2), plane(3, "2+2", "4", 900),
               plane(4, "2+3", "5", std::nullopt, true), plane(5, "3+3", "6", std::nullopt, true)});
    // Left for a new game while its first plane flew, with nothing answered.
    GameRecord left = game(2, at(0, 10), GameEnding::NewGame);
    qint64 id = 0;
    // Written with writePlane, because writeGame would change the NewGame ending to Over. This
    // plane has neither an answer time nor a crash, so it is not finished.
    QVERIFY(database->writePlane(&id, left, plane(1, "4+4", "8", std::nullopt)));

    PracticeSummary summary;
    QVERIFY(readSummary(database->connection(), 2, now, &summary));
    QCOMPARE(summary.games, 2);
    // Only the five finished planes are counted; the unanswered plane of the left game is not.
    QCOMPARE(summary.planes, 5);
    // Every plane is in mode 2, so the count across all modes matches.
    QCOMPARE(summary.planesOfAllModes, 5);
    // The left game is still counted and listed, after the earlier game at 9:00.
    QCOMPARE(summary.recentGames.size(), std::size_t(2));
    QCOMPARE(summary.recentGames[0].finishedPlanes(), 5);
    // 3 / 5 = 0.6.
    QCOMPARE(summary.recentGames[0].rightShare(), 0.6);
    QCOMPARE(summary.recentGames[0].wrongKeys, 4);
    QCOMPARE(summary.recentGames[1].finishedPlanes(), 0);
}

void PracticeQueriesTest::hardestSums()
{
    // First game: 3+4 with two wrong keys, 5+2 with one, and a later 3+4 that crashed.
    writeGame(*database, game(2, at(1, 10)),
              {plane(1, "3+4", "7", 1000, false, 2), plane(2, "5+2", "7", 500, false, 1), plane(3, "1+1", "2", 2500),
               plane(4, "3+4", "7", std::nullopt, true)});
    // Second game: 3+4 and 5+2 twice each, all right, and 6+1, which crashed.
    writeGame(*database, game(2, at(0, 10)),
              {plane(1, "3+4", "7", 3000), plane(2, "5+2", "7", 700), plane(3, "5+2", "7", 4000),
               plane(4, "6+1", "7", std::nullopt, true)});
    // Another mode's sums stay out.
    writeGame(*database, game(4, at(0, 11)), {plane(1, "9+9", "18", 9000, false, 4)});

    PracticeSummary summary;
    QVERIFY(readSummary(database->connection(), 2, now, &summary));
    // Wrong keys and crashes together; among equals, the one asked less often first.
    QCOMPARE(missed(summary), (QStringList{"3+4 3/3", "6+1 1/1", "5+2 1/3"}));
    // By the median of the right answers' times, with their count.
    QCOMPARE(slowest(summary), (QStringList{"1+1 2500x1", "3+4 2000x2", "5+2 700x3"}));
}

void PracticeQueriesTest::onlyTheTenHardest()
{
    std::vector<PlaneRecord> planes;
    for (int i = 1; i <= 14; ++i)
        planes.push_back(plane(i, QStringLiteral("%1+0").arg(i), QString::number(i), 100 * i, false, i % 3 + 1));
    writeGame(*database, game(5, at(0, 9)), planes);

    PracticeSummary summary;
    QVERIFY(readSummary(database->connection(), 5, now, &summary));
    QCOMPARE(summary.mostMissed.size(), std::size_t(10));
    QCOMPARE(summary.slowest.size(), std::size_t(10));
    // The ten slowest are 14+0 (1400 ms) down to 5+0 (500 ms).
    QCOMPARE(summary.slowest.front().question, QStringLiteral("14+0"));
    QCOMPARE(summary.slowest.back().question, QStringLiteral("5+0"));
    // Five sums have three wrong keys, five two, four one: those four are left out.
    QList<int> misses;
    for (const MissedSum &sum : summary.mostMissed)
        misses << sum.misses;
    QCOMPARE(misses, (QList<int>{3, 3, 3, 3, 3, 2, 2, 2, 2, 2}));
}

void PracticeQueriesTest::lastThirtyGamesAndTwoWeeks()
{
    // 35 games, one a day at nine, each 60 s longer than the one before.
    for (int day = 34; day >= 0; --day) {
        GameRecord record = game(1, at(day, 9));
        record.score = 1000 - day;
        // The game `day` days ago lasts (35 − day) minutes, so today's nine o'clock game lasts 35
        // minutes.
        record.durationMs = (35 - day) * 60'000;
        writeGame(*database, record, {plane(1, "1+1", "2", 900)});
    }
    // Two games today.
    GameRecord late = game(1, at(0, 19));
    late.durationMs = 30'000;
    writeGame(*database, late, {plane(1, "1+2", "3", 900)});

    PracticeSummary summary;
    QVERIFY(readSummary(database->connection(), 1, now, &summary));
    QCOMPARE(summary.games, 36);
    QCOMPARE(summary.recentGames.size(), std::size_t(30));
    // The 30 newest games are today's two plus those of days 1 to 28, oldest first, so the first
    // is day 28's game with score 972.
    QCOMPARE(summary.recentGames.front().score, 1000 - 28); // oldest first
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(summary.recentGames.back().startedAt).time(), QTime(19, 0));

    QCOMPARE(summary.days.size(), std::size_t(14));
    QCOMPARE(summary.days.front().date, now.date().addDays(-13));
    // The window starts 13 days back, whose game lasted 35 − 13 = 22 minutes.
    QCOMPARE(summary.days.front().practiceMs, (35 - 13) * 60'000);
    // Today holds 35 minutes plus the 30 s game.
    QCOMPARE(summary.days.back().practiceMs, 35 * 60'000 + 30'000);
}

void PracticeQueriesTest::medians_data()
{
    QTest::addColumn<std::vector<qint64>>("sorted");
    QTest::addColumn<qint64>("median");
    QTest::newRow("none") << std::vector<qint64>{} << qint64(0);
    QTest::newRow("one") << std::vector<qint64>{700} << qint64(700);
    QTest::newRow("odd") << std::vector<qint64>{100, 300, 9000} << qint64(300);
    // For an even count the median is the mean of the two middle values: (300 + 500) / 2 = 400.
    // For an empty list it is 0.
    QTest::newRow("even") << std::vector<qint64>{100, 300, 500, 9000} << qint64(400);
}

void PracticeQueriesTest::medians()
{
    QFETCH(std::vector<qint64>, sorted);
    QFETCH(qint64, median);
    QCOMPARE(medianOfSorted(sorted), median);
}

void PracticeQueriesTest::csvHasEveryPlane()
{
    writeGame(*database, game(3, at(0, 8)),
              {plane(1, "12-5", "7", 2100, false, 2), plane(2, "9-9", "0", std::nullopt, true)});
    writeGame(*database, game(1, at(0, 9)), {plane(1, "1+1", "2", 800)});

    QByteArray csv;
    QVERIFY(practiceCsv(database->connection(), &csv));
    // The export starts with the three-byte UTF-8 byte order mark, which is skipped before
    // splitting.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 3 + 1); // header, three planes, and the empty text after the last line end
    QVERIFY(lines[0].startsWith(QStringLiteral("局号,玩法,开始时间,第几架")));
    const QString start = QDateTime(now.date(), QTime(8, 0)).toString("yyyy-MM-dd HH:mm:ss");
    // Fields 1 to 3 are the mode's name, the start time and the plane number.
    QCOMPARE(lines[1].section(',', 1, 3), QStringLiteral("10以内减法,%1,1").arg(start));
    QCOMPARE(lines[1].section(',', 5), QStringLiteral("12-5=,7,2100,否,2,1 / 2,"));
    // A crashed plane has an empty time field, 是 in the crash column and 0 wrong keys.
    QCOMPARE(lines[2].section(',', 5), QStringLiteral("9-9=,0,,是,0,,"));
    QCOMPARE(lines[3].section(',', 1, 1), QStringLiteral("演示"));
    QCOMPARE(lines[4], QString());

    const QString file = folder->filePath("export/practice.csv");
    QString error;
    QString detail;
    // The export subfolder does not exist, so the write fails and fills in both the message and
    // the detail.
    QCOMPARE(writePracticeCsv(database->connection(), file, {}, &error, &detail), CsvOutcome::Failed); // no such folder
    QCOMPARE(error, QStringLiteral("没有导出：这个位置不能建立文件。"));
    QVERIFY(!detail.isEmpty());
    // The file written holds exactly the bytes that practiceCsv produced.
    QCOMPARE(writePracticeCsv(database->connection(), folder->filePath("practice.csv"), {}, &error),
             CsvOutcome::Written);
    QCOMPARE(readAll(folder->filePath("practice.csv")), csv);

    // Stopped halfway: the file that was there stays as it was, and nothing
    // is left beside it.
    QVERIFY(writeFile(folder->filePath("practice.csv"), "last week's"));
    qint64 reported = -1;
    qint64 lastWritten = -1;
    // The progress callback gets (written, rows), and returning true lets the export go on. After
    // a full export its last call carries 3 and 3.
    const auto watch = [&](qint64 written, qint64 rows) {
        reported = rows;
        lastWritten = written;
        return true;
    };
    QCOMPARE(writePracticeCsv(database->connection(), folder->filePath("practice.csv"), watch, &error),
             CsvOutcome::Written);
    QCOMPARE(reported, 3);
    QCOMPARE(lastWritten, 3);
    QCOMPARE(readAll(folder->filePath("practice.csv")), csv);
    QVERIFY(writeFile(folder->filePath("practice.csv"), "last week's"));
    // A callback that returns false cancels the export.
    QCOMPARE(writePracticeCsv(database->connection(), folder->filePath("practice.csv"),
                              [](qint64, qint64) { return false; }, &error),
             CsvOutcome::Cancelled);
    QCOMPARE(readAll(folder->filePath("practice.csv")), QByteArray("last week's"));
    // No other file with csv in its name, hidden ones included, is left in the folder.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).filter("csv"), QStringList{"practice.csv"});
}

void PracticeQueriesTest::csvQuoting_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{"1", "3+4=", "7"} << QByteArray("1,3+4=,7\r\n");
    QTest::newRow("empty") << QStringList{"", ""} << QByteArray(",\r\n");
    QTest::newRow("comma") << QStringList{"a,b"} << QByteArray("\"a,b\"\r\n");
    // A field with a quote is put in quotes, and each quote inside it is doubled.
    QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line break") << QStringList{"a\nb", "c"} << QByteArray("\"a\nb\",c\r\n");
    // Fields are written as UTF-8 without quotes.
    QTest::newRow("Chinese") << QStringList{"演示"} << QByteArray("\xE6\xBC\x94\xE7\xA4\xBA\r\n");
}

void PracticeQueriesTest::csvQuoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(csvLine(fields), line);
}

void PracticeQueriesTest::clearEmptiesTheRecord()
{
    GameRecord record = game(2, at(0, 10));
    qint64 id = 0;
    QVERIFY(database->writePlane(&id, record, plane(1, "3+4", "7", 1000, false, 1)));
    // clear must empty all three tables.
    QVERIFY(database->clear());
    const QSqlDatabase db = database->connection();
    for (const char *table : {"games", "planes", "wrong_keys"})
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 0);

    // The game being played goes on being recorded from its next plane.
    record.rightAnswers = 2;
    // The same id is reused after clear, and the game's figures are written again with its next
    // plane.
    QVERIFY(database->writePlane(&id, record, plane(2, "5+2", "7", 900)));
    QCOMPARE(single(db, "SELECT right_answers FROM games").toInt(), 2);
    QCOMPARE(single(db, "SELECT COUNT(*) FROM planes").toInt(), 1);
}

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(PracticeQueriesTest)
#include "PracticeQueriesTest.moc"
