// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading, creating and saving the list files, over fixture files written
// into a temporary folder.
#include "scores/HighScoreFile.h"

#include "FixtureFiles.h"
#include "scores/ListFileLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

using namespace pelorin;

namespace {

using Outcome = LoadedHighScores::Outcome;

// Ten CRLF lines from "p900,900" down to "p0,0", sorted from highest score.
QByteArray descendingList()
{
    QByteArray bytes;
    for (int score = 900; score >= 0; score -= 100)
        bytes += "p" + QByteArray::number(score) + "," + QByteArray::number(score) + "\r\n";
    return bytes;
}

// Ten copies of line, each ending in CRLF; tenLines("0,0") is the content of a freshly created
// list.
QByteArray tenLines(const QByteArray &line)
{
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += line + "\r\n";
    return bytes;
}

// Copies the fixed array of names into a list, so QCOMPARE can compare it and print both sides
// when they differ.
QStringList names(const HighScoreList &list)
{
    return QStringList(list.topName.begin(), list.topName.end());
}

QList<qint32> scores(const HighScoreList &list)
{
    return QList<qint32>(list.topScore.begin(), list.topScore.end());
}

QStringList zeros(int count)
{
    return QStringList(count, QStringLiteral("0"));
}

QList<qint32> zeroScores(int count)
{
    return QList<qint32>(count, 0);
}


// Root bypasses permission bits, so tests that rely on them are skipped for root.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

class HighScoreFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void load_data();
    void load();
    void missingFileIsCreated();
    void directoryInPlaceIsLeftAlone();
    void unreadablePermissionsAreLeftAlone();
    void saveInsertsAtNewRank();
    void saveRoundTrip_data();
    void saveRoundTrip();
    void saveCreatesTheFolder();
    void failedSaveKeepsTheOldFile();
    void failedSaveInReadOnlyFolder();
    void twoProcessesSavingAtOnceLoseNoName();
    void lockFileIsOursAndStays();
};

void HighScoreFileTest::initTestCase()
{
    // Standard locations are redirected to a test area, so no test touches the user's real data.
    QStandardPaths::setTestModeEnabled(true);
}

void HighScoreFileTest::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("newScore");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QList<qint32>>("expectedScores");
    QTest::addColumn<int>("expectedRank");

    const QStringList descendingNames{"p900", "p800", "p700", "p600", "p500", "p400", "p300", "p200", "p100", "p0"};
    const QList<qint32> descendingScores{900, 800, 700, 600, 500, 400, 300, 200, 100, 0};

    // Each row gives the file bytes, a new score, the names and scores expected after loading, and
    // the rank of the new score. The rank is the first index whose score is strictly lower, so 800
    // goes behind the p800 it ties, at index 2.
    QTest::newRow("an equal score stays behind") << descendingList() << 800 << descendingNames << descendingScores << 2;
    QTest::newRow("best score") << descendingList() << 901 << descendingNames << descendingScores << 0;
    // -1 means the score does not qualify; it must beat the tenth entry, not tie it.
    QTest::newRow("equal to the tenth does not qualify")
        << descendingList() << 0 << descendingNames << descendingScores << -1;
    // 1 beats only p0, so it takes the last slot, index 9.
    QTest::newRow("just above the tenth") << descendingList() << 1 << descendingNames << descendingScores << 9;

    QByteArray negative;
    QList<qint32> negativeScores;
    for (int i = 1; i <= 10; ++i) {
        negative += "n," + QByteArray::number(-10 * i) + "\r\n";
        negativeScores << -10 * i;
    }
    // With entries -10 down to -100, -55 first beats -60, at index 5.
    QTest::newRow("negative score against lower entries")
        << negative << -55 << QStringList(10, "n") << negativeScores << 5;
    QTest::newRow("negative score equal to the last") << negative << -100 << QStringList(10, "n") << negativeScores << -1;

    // Missing lines become "0" names with 0 scores; 250 first beats bob's 200, at index 1.
    QTest::newRow("short file fills with zeros")
        << QByteArray("ann,300\r\nbob,200\r\n") << 250 << (QStringList{"ann", "bob"} + zeros(8))
        << (QList<qint32>{300, 200} + zeroScores(8)) << 1;
    // An empty file loads as ten zero entries, and -5 is lower than all of them.
    QTest::newRow("empty file") << QByteArray() << -5 << zeros(10) << zeroScores(10) << -1;
    // Empty lines keep their slots as zero entries; 0 beats none of the scores, so the rank is -1.
    QTest::newRow("empty lines keep their slot")
        << QByteArray("\r\n\r\ncat,7\r\n") << 0 << (zeros(2) + QStringList{"cat"} + zeros(7))
        << (zeroScores(2) + QList<qint32>{7} + zeroScores(7)) << -1;

    // "noscore" has no comma, so both its name and its score are zero; "123" alone is read as a
    // score under the name "0". 1 beats slot 0's score of 0, so the rank is 0.
    QTest::newRow("lines without a comma")
        << QByteArray("noscore\r\n123\r\n") << 1 << zeros(10)
        << (QList<qint32>{0, 123} + zeroScores(8)) << 0;
    // A score that does not convert (letters, empty, beyond 32 bits, trailing junk) becomes 0
    // while the name is kept.
    QTest::newRow("scores that do not convert keep the name")
        << QByteArray("tom,abc\r\nsue,\r\nmax,99999999999\r\nkim,12x\r\n") << 1
        << (QStringList{"tom", "sue", "max", "kim"} + zeros(6)) << zeroScores(10) << 0;
    // Spaces around a score are accepted.
    QTest::newRow("spaces around a score") << QByteArray("lin, 42 \r\n") << 0 << (QStringList{"lin"} + zeros(9))
                                           << (QList<qint32>{42} + zeroScores(9)) << -1;

    QByteArray twelve;
    for (int i = 12; i >= 1; --i)
        twelve += "e" + QByteArray::number(i) + "," + QByteArray::number(i) + "\r\n";
    // Only the first ten lines are read, and 2 does not beat e3.
    QTest::newRow("lines after the tenth are left out")
        << twelve << 2 << QStringList{"e12", "e11", "e10", "e9", "e8", "e7", "e6", "e5", "e4", "e3"}
        << QList<qint32>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3} << -1;

    // The name is everything before the last comma, so ",9" has an empty name; 10 beats 9 at index
    // 1.
    QTest::newRow("comma in a name") << QByteArray("a,b,c,50\r\n,9\r\n") << 10
                                     << (QStringList{"a,b,c", ""} + zeros(8))
                                     << (QList<qint32>{50, 9} + zeroScores(8)) << 1;
    // Scores are 32-bit: -39999 beats -40000 at index 1.
    QTest::newRow("scores beyond 16 bits") << QByteArray("big,40000\r\nlow,-40000\r\n") << -39999
                                           << (QStringList{"big", "low"} + zeros(8))
                                           << (QList<qint32>{40000, -40000} + zeroScores(8)) << 1;
    // Bytes that are not valid UTF-8 are read as GBK, giving the name expected here.
    QTest::newRow("GBK name") << QByteArray("\xd5\xc5\xc8\xfd,120\r\n") << 5 << (QStringList{"张三"} + zeros(9))
                              << (QList<qint32>{120} + zeroScores(9)) << 1;
    // The byte order mark is dropped and is not part of the name.
    QTest::newRow("UTF-8 name with a byte order mark")
        << QByteArray("\xef\xbb\xbf李四,88\r\n") << 5 << (QStringList{"李四"} + zeros(9))
        << (QList<qint32>{88} + zeroScores(9)) << 1;
    // LF, a lone CR and a missing final line end each end a line.
    QTest::newRow("LF and lone CR line ends") << QByteArray("x,1\ny,2\rz,3") << 0
                                              << (QStringList{"x", "y", "z"} + zeros(7))
                                              << (QList<qint32>{1, 2, 3} + zeroScores(7)) << -1;
}

void HighScoreFileTest::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint32, newScore);
    QFETCH(QStringList, expectedNames);
    QFETCH(QList<qint32>, expectedScores);
    QFETCH(int, expectedRank);

    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 2);
    QVERIFY(writeFile(path, bytes));

    const LoadedHighScores loaded = loadHighScores(path);
    QCOMPARE(loaded.outcome, Outcome::Read);
    QCOMPARE(names(loaded.list), expectedNames);
    QCOMPARE(scores(loaded.list), expectedScores);
    QCOMPARE(computeNewRank(loaded.list, newScore), expectedRank);
    // Loading never writes back, even when it pads or drops lines.
    QCOMPARE(readAll(path), bytes); // reading never rewrites
}

void HighScoreFileTest::missingFileIsCreated()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 3);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("qtvax3.tmp"));

    const LoadedHighScores loaded = loadHighScores(path);
    QCOMPARE(loaded.outcome, Outcome::Created);
    QCOMPARE(loaded.list, HighScoreList::fresh());
    // A missing file is written at once as ten "0,0" lines, and the outcome is Created.
    QCOMPARE(readAll(path), tenLines("0,0"));
}

void HighScoreFileTest::directoryInPlaceIsLeftAlone()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 1);
    QVERIFY(QDir().mkdir(path));

    const LoadedHighScores loaded = loadHighScores(path);
    QCOMPARE(loaded.outcome, Outcome::Unreadable);
    // Nothing is reported as read, and the folder in the list's place is not removed.
    QVERIFY(!loaded.anythingRead);
    QVERIFY(QFileInfo(path).isDir());
}

void HighScoreFileTest::unreadablePermissionsAreLeftAlone()
{
    if (runningAsRoot())
        QSKIP("permissions do not stop root");
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 1);
    QVERIFY(writeFile(path, descendingList()));
    // With every permission removed the file cannot be opened; they are restored afterwards only
    // to prove the bytes are unchanged.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));

    const LoadedHighScores loaded = loadHighScores(path);
    QCOMPARE(loaded.outcome, Outcome::Unreadable);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(path), descendingList());
}

void HighScoreFileTest::saveInsertsAtNewRank()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 4);
    QVERIFY(writeFile(path, descendingList()));
    const LoadedHighScores loaded = loadHighScores(path);
    const int newRank = computeNewRank(loaded.list, 800);
    QCOMPARE(newRank, 2);

    // withNewEntry inserts at the rank and keeps ten entries, so p0 drops out.
    QVERIFY(saveHighScores(path, withNewEntry(loaded.list, newRank, QStringLiteral("new"), 800)));
    QCOMPARE(readAll(path), QByteArray("p900,900\r\np800,800\r\nnew,800\r\np700,700\r\np600,600\r\n"
                                       "p500,500\r\np400,400\r\np300,300\r\np200,200\r\np100,100\r\n"));
}

void HighScoreFileTest::saveRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("newScore");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("Chinese name") << QStringLiteral("小明") << 490 << QStringLiteral("小明");
    QTest::newRow("comma in the name") << QStringLiteral("Li, Lei") << 10 << QStringLiteral("Li, Lei");
    QTest::newRow("above 32767") << QStringLiteral("fast") << 40000 << QStringLiteral("fast");
    QTest::newRow("negative") << QStringLiteral("late") << -230 << QStringLiteral("late");
    // CR and LF in a name become spaces, so the file keeps exactly ten lines.
    QTest::newRow("line break in the name") << QStringLiteral("a\r\nb") << 5 << QStringLiteral("a  b");
}

void HighScoreFileTest::saveRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(qint32, newScore);
    QFETCH(QString, readBack);

    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 5);
    // The first load creates the file, so the save replaces an existing list.
    QCOMPARE(loadHighScores(path).outcome, Outcome::Created);
    QVERIFY(saveHighScores(path, withNewEntry(HighScoreList::fresh(), 0, name, newScore)));

    const QByteArray bytes = readAll(path);
    // A saved list has exactly ten CRLF line ends, whatever the name holds.
    QCOMPARE(bytes.count("\r\n"), 10);
    const LoadedHighScores loaded = loadHighScores(path);
    QCOMPARE(loaded.outcome, Outcome::Read);
    QCOMPARE(loaded.list.topName[0], readBack);
    QCOMPARE(loaded.list.topScore[0], newScore);
    QCOMPARE(loaded.list.topName[9], QStringLiteral("0"));
}

void HighScoreFileTest::saveCreatesTheFolder()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.filePath("data/pelorin"), 1);
    // The save creates the missing parent folders.
    QVERIFY(saveHighScores(path, HighScoreList::fresh()));
    QCOMPARE(readAll(path), tenLines("0,0"));
}

void HighScoreFileTest::failedSaveKeepsTheOldFile()
{
    // A file where the folder should be: nothing can be written below it.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("plain");
    QVERIFY(writeFile(notAFolder, "x"));
    // A list path below a plain file cannot be saved.
    QVERIFY(!saveHighScores(listFileName(notAFolder, 1), HighScoreList::fresh()));

    // A folder where the list should be: the save cannot replace it.
    const QString path = listFileName(folder.path(), 1);
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!saveHighScores(path, HighScoreList::fresh()));
    QVERIFY(QFileInfo(path).isDir());
    // A failed save leaves no extra file behind in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"plain"}); // no leftovers
}

void HighScoreFileTest::failedSaveInReadOnlyFolder()
{
    if (runningAsRoot())
        QSKIP("permissions do not stop root");
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 2);
    QVERIFY(writeFile(path, descendingList()));
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // Write permission is restored before the checks, so the temporary folder can be removed even
    // when a check fails.
    const bool saved = saveHighScores(path, HighScoreList::fresh());
    QVERIFY(QFile::setPermissions(folder.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(!saved);
    QCOMPARE(readAll(path), descendingList());
}

namespace {

// One copy of the game saving names one after the other, each as a window
// does: read the list, then save the name with what was read.
void saveNames(const QString &path, const QString &prefix, const QList<qint32> &names)
{
    // Each score gets its own fresh read; scores that no longer qualify against what was read are
    // skipped.
    for (qint32 score : names) {
        const LoadedHighScores loaded = loadHighScores(path);
        const int rank = computeNewRank(loaded.list, score);
        if (rank < 0)
            continue;
        // A copy that finds the other one saving tries again, as the window does.
        while (saveNewEntry(path, prefix + QString::number(score), score, loaded.list, rank).outcome
               == SavedEntry::Outcome::Busy)
            usleep(1000);
    }
}

} // namespace

// Two real processes save into the same list at the same time: every name
// whose score belongs in the top ten is there at the end.
void HighScoreFileTest::twoProcessesSavingAtOnceLoseNoName()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 1);
    QVERIFY(writeFile(path, tenLines("0,0")));
    QList<qint32> mine;
    QList<qint32> theirs;
    // Even scores 2 to 60 go to the parent and odd scores 1 to 59 to the child, so each name tells
    // which process saved it.
    for (qint32 score = 1; score <= 60; ++score)
        (score % 2 == 0 ? mine : theirs) << score;

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        saveNames(path, QStringLiteral("child"), theirs);
        // _exit ends the child without running exit handlers or static destructors, so it never
        // reaches the test framework's own exit path.
        _exit(0);
    }
    saveNames(path, QStringLiteral("parent"), mine);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child that did not exit with status 0 fails the test.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const LoadedHighScores loaded = loadHighScores(path);
    QList<qint32> expected;
    // The end result must be 60 down to 51, the ten highest scores across both processes.
    for (qint32 score = 60; score > 50; --score)
        expected << score;
    QCOMPARE(scores(loaded.list), expected);
    for (int i = 0; i < HighScoreList::entries; ++i) {
        const qint32 score = loaded.list.topScore[i];
        // Each slot carries the prefix of the process that owns its score's parity, so no entry
        // was overwritten by the other process.
        QCOMPARE(loaded.list.topName[i], (score % 2 == 0 ? u"parent"_qs : u"child"_qs) + QString::number(score));
    }
}

void HighScoreFileTest::lockFileIsOursAndStays()
{
    QTemporaryDir folder;
    const QString path = listFileName(folder.path(), 3);
    // The lock file sits beside the list as a hidden file named after it.
    QCOMPARE(ListFileLock::lockFileOf(path), folder.filePath(QStringLiteral(".pelorin-lock-qtvax3.tmp")));
    {
        const ListFileLock held(path);
        QVERIFY(held.held());
        // Another holder, as another copy of the game would be, finds it busy
        // at once, and a save says so without writing.
        const ListFileLock second(path);
        // A second lock taken while the first is held fails at once, and busy() marks the failure
        // as contention rather than an error.
        QVERIFY(!second.held());
        QVERIFY(second.busy());
        QCOMPARE(saveNewEntry(path, QStringLiteral("Max"), 500, HighScoreList::fresh(), 0).outcome,
                 SavedEntry::Outcome::Busy);
        // A save that finds the lock busy writes nothing, not even a new list.
        QVERIFY(!QFileInfo::exists(path));
    }
    // The first lock was released when its scope ended, so it can be taken again.
    const ListFileLock again(path);
    QVERIFY(again.held());

    // A link put in the lock file's place is never followed.
    const QString other = listFileName(folder.path(), 4);
    // A symbolic link to a target that does not exist is put in the lock file's place.
    QVERIFY(QFile::link(folder.filePath("elsewhere"), ListFileLock::lockFileOf(other)));
    const ListFileLock throughLink(other);
    QVERIFY(!throughLink.held());
    // Refusing the link counts as a plain failure, not contention, and the link's target is never
    // created.
    QVERIFY(!throughLink.busy());
    QVERIFY(!QFileInfo::exists(folder.filePath("elsewhere")));
}

QTEST_GUILESS_MAIN(HighScoreFileTest)
#include "HighScoreFileTest.moc"
