// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each sum's status as the page 掌握情况 reads it from a real record: every
// colour, the threshold, the players, the weeks, and the status CSV.
#include "record/PracticeCsv.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeMasteryCsv.h"
#include "record/PracticeMasteryQueries.h"
#include "MasteryFixtures.h"
#include "learning/PracticeFacts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using learning::FactStatus;
using namespace masteryFixtures;

// Reads each sum's mastery straight from a fixture-written record through readMastery, always at
// the fixture's fixed now, so every date checked is one of the fixture's own calendar days. The
// tests cover the status each threshold gives, the counts and review dates, the whole family
// against each player, and the learned count per week. They also check the status CSV written by
// writeMasteryCsv and the plane CSV from practiceCsv. The metatype declaration lets FactStatus be
// a QTest data column.
Q_DECLARE_METATYPE(FactStatus)

namespace {

// Linear search by question text. The pointer points into mastery.facts, so it is valid only while
// that mastery lives. It returns null when the sum is absent, and several tests dereference it
// without checking.
const FactMastery *find(const PracticeMastery &mastery, const QString &question)
{
    for (const FactMastery &fact : mastery.facts) {
        if (fact.question == question)
            return &fact;
    }
    return nullptr;
}

} // namespace

class PracticeMasteryQueriesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyColour_data();
    void everyColour();
    void countsAndReviews();
    void noPlayersMeansTheWholeFamily();
    void eachPlayerApart_data();
    void eachPlayerApart();
    void learnedWeekByWeek();
    void statusCsv();
    void statusCsvThatCannotBeWritten();
    void planeCsvNamesThePlayer();

private:
    PracticeMastery read(std::optional<qint64> player = std::nullopt, int thresholdMs = learning::defaultThresholdMs);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PracticeDatabase> database;
};

void PracticeMasteryQueriesTest::init()
{
    // A new folder and record for each test, so no test sees another's writes.
    folder = std::make_unique<QTemporaryDir>();
    database = std::make_unique<PracticeDatabase>(PracticeDatabase::fileIn(folder->path()));
    QVERIFY(database->open().canRead());
}

void PracticeMasteryQueriesTest::cleanup()
{
    // The database is closed before its folder is removed.
    database.reset();
    folder.reset();
}

PracticeMastery PracticeMasteryQueriesTest::read(std::optional<qint64> player, int thresholdMs)
{
    PracticeMastery mastery;
    // The fixture's now keeps the statuses and dates fixed whatever today is. On failure this only
    // warns, and the empty mastery it returns makes later checks fail.
    if (!readMastery(database->connection(), player, thresholdMs, now, &mastery))
        qWarning("the mastery could not be read");
    return mastery;
}

void PracticeMasteryQueriesTest::everyColour_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("thresholdMs");
    QTest::addColumn<FactStatus>("status");
    // The same record is read under different thresholds; only the question and threshold vary
    // between rows.
    QTest::newRow("fluent twice") << "1+1" << learning::defaultThresholdMs << FactStatus::Learned;
    QTest::newRow("right but over 6 s") << "1+2" << learning::defaultThresholdMs << FactStatus::RightButSlow;
    // 1+2 is slow under the default 6 s but learned under the patient 12 s.
    QTest::newRow("within a patient 12 s") << "1+2" << learning::patientThresholdMs << FactStatus::Learned;
    // 1.5 s, then 3.5 s: one slow answer after a quick one is no "slow".
    QTest::newRow("once over a fast 3 s") << "1+1" << learning::fastThresholdMs << FactStatus::Learned;
    // Under a 1000 ms threshold 9+9 reads as right but slow, though the last row shows it learned
    // under the default.
    QTest::newRow("twice over a fast 3 s") << "9+9" << 1000 << FactStatus::RightButSlow;
    // A crash and a wrong key both leave the sum Missed.
    QTest::newRow("crashed") << "1+3" << learning::defaultThresholdMs << FactStatus::Missed;
    QTest::newRow("a wrong key") << "1+4" << learning::defaultThresholdMs << FactStatus::Missed;
    QTest::newRow("never flown") << "2+1" << learning::defaultThresholdMs << FactStatus::NeverAsked;
    QTest::newRow("within 20") << "9+9" << learning::defaultThresholdMs << FactStatus::Learned;
}

void PracticeMasteryQueriesTest::everyColour()
{
    QFETCH(QString, question);
    QFETCH(int, thresholdMs);
    QFETCH(FactStatus, status);
    // Written without dates, so the fixture's own days are used, matching the fixed now.
    writeColours(*database, false);
    const PracticeMastery mastery = read(std::nullopt, thresholdMs);
    const FactMastery *fact = find(mastery, question);
    QVERIFY(fact);
    QCOMPARE(fact->status, status);
}

void PracticeMasteryQueriesTest::countsAndReviews()
{
    writeColours(*database, false);
    const PracticeMastery mastery = read();
    // Set 2 holds 45 sums; one is learned in set 2 (1+1) and one in set 4 (9+9).
    QCOMPARE(mastery.sumsIn(2), 45);
    QCOMPARE(mastery.learnedIn(2), 1);
    QCOMPARE(mastery.learnedIn(3), 0);
    QCOMPARE(mastery.learnedIn(4), 1);
    // A sum in none of the four sets has no entry at all.
    QVERIFY(!find(mastery, "10+10")); // none of the four sets
    const FactMastery *learned = find(mastery, "1+1");
    QCOMPARE(learned->tries, 2);
    QCOMPARE(learned->lastTried, secondDay);
    // A sum known at first sight and again eight days on is not due for weeks.
    QCOMPARE(learned->nextReview, firstDay.addDays(learnedDueAfter));
    const FactMastery *missed = find(mastery, "1+4");
    QCOMPARE(missed->misses, 1);
    // The miss's review is counted from the first day by missedDueAfter.
    QCOMPARE(missed->nextReview, firstDay.addDays(missedDueAfter));
    // A sum never asked still has an entry, with zero tries.
    QCOMPARE(find(mastery, "2+1")->tries, 0);
}

void PracticeMasteryQueriesTest::noPlayersMeansTheWholeFamily()
{
    writeColours(*database, false);
    // The record has room for players, and none were added.
    QVERIFY(recordHasPlayers(database->connection()));
    QVERIFY(readPlayers(database->connection()).empty());
    const PracticeMastery family = read();
    QCOMPARE(family.player, std::nullopt);
    QCOMPARE(find(family, "1+1")->status, FactStatus::Learned);
}

void PracticeMasteryQueriesTest::eachPlayerApart_data()
{
    QTest::addColumn<qint64>("player"); // 0: the family
    QTest::addColumn<FactStatus>("missedByOne");
    QTest::addColumn<FactStatus>("learnedByBoth");
    // 小明 crashed 1+3 and 小红 answered it fast on two days: for the family its
    // last three days are a miss and two fluent ones.
    QTest::newRow("小明") << qint64(1) << FactStatus::Missed << FactStatus::Learned;
    // 小红 answered 1+3 herself and never had 1+1.
    QTest::newRow("小红") << qint64(2) << FactStatus::Learned << FactStatus::NeverAsked;
    // The family reads 1+1 as learned, and 1+3 as learned despite 小明's crash.
    QTest::newRow("全部") << qint64(0) << FactStatus::Learned << FactStatus::Learned;
}

void PracticeMasteryQueriesTest::eachPlayerApart()
{
    QFETCH(qint64, player);
    QFETCH(FactStatus, missedByOne);
    QFETCH(FactStatus, learnedByBoth);
    writeColours(*database, true);
    const std::vector<PracticePlayer> players = readPlayers(database->connection());
    // 小明 is listed first, and 小红 has id 2.
    QCOMPARE(players.size(), std::size_t(2));
    QCOMPARE(players[0].name, QStringLiteral("小明"));
    QCOMPARE(players[1].id, 2);
    const PracticeMastery mastery = read(player == 0 ? std::nullopt : std::optional<qint64>(player));
    QCOMPARE(find(mastery, "1+3")->status, missedByOne);
    QCOMPARE(find(mastery, "1+1")->status, learnedByBoth);
}

void PracticeMasteryQueriesTest::learnedWeekByWeek()
{
    writeColours(*database, false);
    const PracticeMastery mastery = read();
    // Always weekCount weeks, the last being the week whose Monday is now's date.
    QCOMPARE(mastery.weeks.size(), std::size_t(PracticeMastery::weekCount));
    QCOMPARE(mastery.weeks.back().monday, now.date());
    QCOMPARE(mastery.weeks.back().learned, 2);
    // 1+1 and 9+9 were answered fluently the first time they were asked, in
    // the first week: the child knew them already.
    const MasteryWeek &second = mastery.weeks[mastery.weeks.size() - 2];
    // The week before, so now falls on 2024-05-20.
    QCOMPARE(second.monday, QDate(2024, 5, 13));
    QCOMPARE(second.learned, 2);
    const MasteryWeek &first = mastery.weeks[mastery.weeks.size() - 3];
    QCOMPARE(first.monday, firstDay);
    // The same 2 in each week from the first day's week on, and 0 in the weeks before it.
    QCOMPARE(first.learned, 2);
    QCOMPARE(mastery.weeks[mastery.weeks.size() - 4].learned, 0);
    QCOMPARE(mastery.weeks.front().learned, 0);
}

void PracticeMasteryQueriesTest::statusCsv()
{
    writeColours(*database, false);
    const QString file = folder->filePath("statuses.csv");
    // A file already there with other content is replaced, since the header is found on the first
    // line.
    QVERIFY(fixtures::writeFile(file, "last week's"));
    QString error;
    // The second argument fills the player column of every row.
    QCOMPARE(writeMasteryCsv(read(), QStringLiteral("全家"), file, &error), CsvOutcome::Written);
    const QByteArray csv = fixtures::readAll(file);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], QStringLiteral("玩家,玩法,题目,答案,掌握情况,出过几次,错的次数,最近一次,下次复习"));
    // One row per sum in the game, plus the header and the empty string left after the final CRLF.
    QCOMPARE(lines.size(), static_cast<qsizetype>(learning::PracticeFacts::game().size()) + 2);
    // Due 2024-06-28, which is 2024-05-06 plus learnedDueAfter (53 days).
    QVERIFY(lines.contains(QStringLiteral("全家,10以内加法,1+1=,2,已熟练,2,0,2024-05-14,2024-06-28")));
    QVERIFY(lines.contains(QStringLiteral("全家,10以内加法,1+2=,3,答对但慢,2,0,2024-05-14,2024-05-18")));
    // 1+3 was missed on the first day and is due again the next day.
    QVERIFY(lines.contains(QStringLiteral("全家,10以内加法,1+3=,4,最近答错,1,1,2024-05-06,2024-05-07")));
    // A sum never asked leaves both date fields empty.
    QVERIFY(lines.contains(QStringLiteral("全家,10以内加法,2+1=,3,还没出过,0,0,,")));
    QVERIFY(lines.contains(QStringLiteral("全家,20以内加法,9+9=,18,已熟练,2,0,2024-05-14,2024-06-28")));
    QCOMPARE(lines.back(), QString());
}

void PracticeMasteryQueriesTest::statusCsvThatCannotBeWritten()
{
    writeColours(*database, false);
    QString error;
    QString detail;
    const QString file = folder->filePath("no such folder/statuses.csv");
    // With an empty player name, the shown message goes to error and the lower-level reason to
    // detail.
    QCOMPARE(writeMasteryCsv(read(), QString(), file, &error, &detail), CsvOutcome::Failed);
    QCOMPARE(error, QStringLiteral("没有导出：这个位置不能建立文件。"));
    QVERIFY(!detail.isEmpty());
    // The failure creates nothing at the path.
    QVERIFY(!QFileInfo::exists(file));
}

void PracticeMasteryQueriesTest::planeCsvNamesThePlayer()
{
    writeColours(*database, true);
    QByteArray csv;
    // Writes the plane record, with players, into a byte array; the first three bytes are a
    // byte-order mark.
    QVERIFY(practiceCsv(database->connection(), &csv));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // The player's name is the last column, after the wrong-key column.
    QVERIFY(lines[0].endsWith(QStringLiteral(",按错的键,玩家")));
    QVERIFY(lines[1].endsWith(QStringLiteral(",小明")));
    // lines.size() - 2 is the last data row, because the final CRLF leaves an empty last element.
    QVERIFY(lines[lines.size() - 2].endsWith(QStringLiteral(",小红")));
}

QTEST_GUILESS_MAIN(PracticeMasteryQueriesTest)
#include "PracticeMasteryQueriesTest.moc"
