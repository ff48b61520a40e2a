// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window on a recorder over a temporary record, offscreen.
#include "record/PracticeDatabase.h"
#include "game/GameRules.h"
#include "record/PracticePlayerChooser.h"
#include "record/PracticePlayers.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"
#include "RecordFixtures.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace pelorin;
using namespace fixtures;

namespace {

// Wall-clock time the given number of hours before now, in milliseconds; the LL suffix makes the
// product 64-bit, so a large hour count cannot overflow int.
qint64 hoursAgo(int hours)
{
    return QDateTime::currentMSecsSinceEpoch() - hours * 3'600'000LL;
}

// Writes one finished game of the given mode, one plane at a time, with a fixed 90-second
// duration. The totals are summed from all planes before the first write, so every write carries
// the game's final figures. Because `id` is shared across the calls, all the planes land under one
// game: the window test counts two mode-4 games from two calls. A failing QVERIFY here returns
// only from this helper; the failure is still recorded against the test.
void writeGame(PracticeDatabase &database, int mode, qint64 startedAt, qint32 score, std::vector<PlaneRecord> planes)
{
    // A plane counts as a right answer when it has an answer time, and as a house lost when it
    // crashed.
    GameRecord record = game(mode, startedAt, GameEnding::Over);
    record.score = score;
    record.durationMs = 90'000;
    for (const PlaneRecord &plane : planes) {
        record.rightAnswers += plane.answerMs ? 1 : 0;
        record.wrongKeys += static_cast<int>(plane.wrongKeys.size());
        record.housesLost += plane.crashed ? 1 : 0;
    }
    qint64 id = 0;
    for (const PlaneRecord &plane : planes)
        QVERIFY(database.writePlane(&id, record, plane));
}

// Text of one column, read top to bottom. Every row must have an item in that column, or item()
// returns null.
QStringList column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

// Number of points in the chart's first series, taken as a line series. An empty mode's chart has
// no series and gives 0.
int points(QChartView *view)
{
    const auto series = view->chart()->series();
    return series.isEmpty() ? 0 : static_cast<int>(static_cast<QLineSeries *>(series.first())->count());
}

} // namespace

// Drives the record window against a real recorder and a temporary record folder. Each test makes
// its own main window, recorder and window, and cleanup() tears them down.
class PracticeRecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAtTheLastModeWithItsGames();
    void anotherMode();
    void opensAtAPracticeRoundLastPlayed();
    void theHardestSums();
    void locksTheMainWindowWhileOpen();
    void copiesTheGames();
    void exportsToTheChosenFile();
    void clearsOnlyWhenConfirmed();
    void saysWhatIsWrong_data();
    void saysWhatIsWrong();
    void opensAtOnceAndFillsIn();
    void exportRunsBesideTheWindowAndCanBeStopped();
    void failedExportSaysItPlainly();
    void refusesTheGameOwnFiles_data();
    void refusesTheGameOwnFiles();
    void chartsLeaveOutGamesWithNothingFinished();
    void saysOnceThatARecordWasLeftBehind();
    void everyPageShowsThePlayerChosen_data();
    void everyPageShowsThePlayerChosen();

private:
    void fillRecord();
    // busyTimeoutMs goes to the recorder, and decides how long it waits on a record that another
    // connection has locked.
    void makeWindow(int busyTimeoutMs = 3000);
    // Each waits until the window has the answer from the recorder's thread.
    void openWindow();
    void waitForSummary(const std::function<void()> &action);
    void exportTo(const QString &file);

    // A new temporary folder per test, so each test starts with no record file.
    std::unique_ptr<QTemporaryDir> folder;
    // Parent of the record window. Deleting it deletes the window, so the window never outlives
    // the recorder it refers to.
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<PracticeRecorder> recorder;
    // Not owned here: the main window owns it as a Qt child.
    PracticeRecordWindow *window = nullptr;
};

void PracticeRecordWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
}

void PracticeRecordWindowTest::cleanup()
{
    // The window goes before the recorder because it holds a reference to the recorder.
    mainWindow.reset(); // and the window with it
    recorder.reset();
    folder.reset();
}

// Three games, seven planes in all: one mode-2 game (380, 30 h ago) and two mode-4 games (620 at 5
// h, 910 at 2 h). Mode 4 holds the newest game, so the window opens on it. The clearing test
// relies on the 3-game, 7-plane total.
void PracticeRecordWindowTest::fillRecord()
{
    PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
    QVERIFY(database.open().canRead());
    writeGame(database, 2, hoursAgo(30), 380, {plane(1, "3+4", "7", 2000, false, 2), plane(2, "5+2", "7", 900)});
    writeGame(database, 4, hoursAgo(5), 620,
              {plane(1, "9+7", "16", 3000, false, 1), plane(2, "8+5", "13", std::nullopt, true),
               plane(3, "6+6", "12", 1500)});
    writeGame(database, 4, hoursAgo(2), 910, {plane(1, "9+7", "16", 5000), plane(2, "7+7", "14", 1200)});
}

void PracticeRecordWindowTest::opensAtAPracticeRoundLastPlayed()
{
    // The practice round is played one hour ago, after fillRecord's newest mode-4 game, so the
    // window must open on it rather than on mode 4.
    fillRecord();
    {
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        // Written in its own scope so this connection is closed before the recorder opens the
        // file.
        writeGame(database, GameRules::practiceMode, hoursAgo(1), 490, {plane(1, "7+8", "15", 2500)});
    }
    makeWindow();
    openWindow();
    // The five modes, then the practice round.
    QCOMPARE(window->modeChooser()->count(), 6);
    QCOMPARE(window->modeChooser()->itemText(5), QStringLiteral("练难题"));
    QCOMPARE(window->modeChooser()->currentText(), QStringLiteral("练难题"));
    // Only the practice round's own game shows; the mode-4 games are not mixed in.
    QCOMPARE(column(window->gamesTable(), 2), (QStringList{"490"}));
}

void PracticeRecordWindowTest::makeWindow(int busyTimeoutMs)
{
    mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    recorder = std::make_unique<PracticeRecorder>([this] { return folder->path(); }, PracticeRecorder::systemClock(),
                                                  busyTimeoutMs);
    // No ownership leaves this function: the main window parents the record window.
    window = new PracticeRecordWindow(mainWindow.get(), *recorder);
}

// The spy is attached before the action runs, so a summary delivered synchronously during action()
// is still counted. The count check skips the wait in that case.
void PracticeRecordWindowTest::waitForSummary(const std::function<void()> &action)
{
    QSignalSpy shown(window, &PracticeRecordWindow::summaryShown);
    action();
    QVERIFY(shown.count() > 0 || shown.wait(10000));
}

void PracticeRecordWindowTest::openWindow()
{
    // open() returns at once. The summary arrives later from the recorder's thread, so the test
    // waits for summaryShown before reading any figures.
    waitForSummary([this] { window->open(); });
}

void PracticeRecordWindowTest::exportTo(const QString &file)
{
    // The file chooser is swapped for a fixed answer, so no dialog appears offscreen.
    window->chooseExportFile = [file](const QString &) { return file; };
    QSignalSpy finished(window, &PracticeRecordWindow::exportFinished);
    window->exportCsv();
    // The export runs away from the test's thread, so the result line is read only after
    // exportFinished.
    QVERIFY(finished.count() > 0 || finished.wait(10000));
}

void PracticeRecordWindowTest::opensAtTheLastModeWithItsGames()
{
    fillRecord();
    makeWindow();
    openWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("练习记录"));
    QCOMPARE(window->modeChooser()->currentText(), QStringLiteral("20以内加法"));
    QCOMPARE(window->pages()->tabText(2), QStringLiteral("最难的题"));
    // With a readable record and nothing to report, the status line stays hidden.
    QVERIFY(window->statusLine()->isHidden());

    // Newest first: the 910 game, then the 620 one.
    QCOMPARE(column(window->gamesTable(), 2), (QStringList{"910", "620"}));
    // Every game in fillRecord lasts 90,000 ms, which is shown as 1 minute 30 seconds.
    QCOMPARE(column(window->gamesTable(), 1), (QStringList{"1分30秒", "1分30秒"}));
    // 910 game: 2 right of 2 = 100%. 620 game: 2 right of 3 = 67%.
    QCOMPARE(column(window->gamesTable(), 6), (QStringList{"100%", "67%"}));
    QCOMPARE(column(window->gamesTable(), 7), (QStringList{"游戏结束", "游戏结束"}));
    QCOMPARE(points(window->scoreView()), 2);
    QCOMPARE(points(window->rightShareView()), 2);
    // Mode 4 only: 2 games holding 3 + 2 = 5 planes. The mode-2 game is not counted.
    QCOMPARE(window->totalsLabel()->text(), QStringLiteral("这种玩法一共 2 局、5 架飞机"));
    // The other pages' figures are read when they are first shown.
    QVERIFY(window->summary().days.empty());
    QCOMPARE(window->mostMissedTable()->rowCount(), 0);
    waitForSummary([this] { window->pages()->setCurrentIndex(1); });
    QCOMPARE(window->dailyView()->chart()->series().size(), 1);
}

void PracticeRecordWindowTest::anotherMode()
{
    fillRecord();
    makeWindow();
    openWindow();
    // Chooser index 1 is the entry holding the mode-2 game (score 380).
    waitForSummary([this] { window->modeChooser()->setCurrentIndex(1); });
    QCOMPARE(column(window->gamesTable(), 2), (QStringList{"380"}));
    // showMode takes a mode number, not a chooser index. Mode 3 has no games, so both the table
    // and the chart are empty.
    waitForSummary([this] { window->showMode(3); });
    QCOMPARE(window->gamesTable()->rowCount(), 0);
    QCOMPARE(points(window->scoreView()), 0);
    // An empty chart says so in its title instead of drawing nothing.
    QVERIFY(window->scoreView()->chart()->title().contains(QStringLiteral("还没有记录")));
}

void PracticeRecordWindowTest::theHardestSums()
{
    fillRecord();
    makeWindow();
    openWindow();
    waitForSummary([this] { window->pages()->setCurrentIndex(2); });
    // Mode 4 only. 8+5 crashed on its one showing. 9+7 had one wrong key over its two showings, so
    // the last column reads 1 and 2.
    QCOMPARE(column(window->mostMissedTable(), 0), (QStringList{"8+5", "9+7"}));
    QCOMPARE(column(window->mostMissedTable(), 1), (QStringList{"1", "1"}));
    QCOMPARE(column(window->mostMissedTable(), 2), (QStringList{"1", "2"}));
    QCOMPARE(column(window->slowestTable(), 0), (QStringList{"9+7", "6+6", "7+7"}));
    // Slowest by average answer time: 9+7 is (3000 + 5000) / 2 = 4.0 s over 2 showings; 6+6 takes
    // 1.5 s and 7+7 takes 1.2 s. The unanswered 8+5 has no time and is left out.
    QCOMPARE(column(window->slowestTable(), 1), (QStringList{"4.0秒", "1.5秒", "1.2秒"}));
    QCOMPARE(column(window->slowestTable(), 2), (QStringList{"2", "1", "1"}));
}

void PracticeRecordWindowTest::locksTheMainWindowWhileOpen()
{
    // An empty record is enough: the lock depends only on the window being open.
    makeWindow();
    QSignalSpy closed(window, &PracticeRecordWindow::closed);
    openWindow();
    QVERIFY(!mainWindow->isEnabled());
    window->close();
    QVERIFY(mainWindow->isEnabled());
    // The window emits closed exactly once, when it closes.
    QCOMPARE(closed.count(), 1);
}

void PracticeRecordWindowTest::copiesTheGames()
{
    fillRecord();
    makeWindow();
    openWindow();
    const QStringList all = window->copiedRows().split('\n');
    // The copied text ends with a newline, so splitting leaves an empty fourth element.
    QCOMPARE(all.size(), 4); // header, two games, the end of the last line
    QVERIFY(all[0].startsWith(QStringLiteral("开始时间\t用时\t得分")));
    // With nothing selected, every game is copied, newest first.
    QCOMPARE(all[1].section('\t', 2, 2), QStringLiteral("910"));
    window->gamesTable()->selectRow(1);
    QCOMPARE(window->copiedRows().split('\n').at(1).section('\t', 2, 2), QStringLiteral("620"));
}

void PracticeRecordWindowTest::exportsToTheChosenFile()
{
    fillRecord();
    makeWindow();
    openWindow();
    QString suggested;
    // The fake chooser records the suggested name and answers with a name that has no extension.
    window->chooseExportFile = [&](const QString &offered) {
        suggested = offered;
        return folder->filePath("for grandma");
    };
    QSignalSpy finished(window, &PracticeRecordWindow::exportFinished);
    window->exportCsv();
    QVERIFY(finished.wait(10000));
    QVERIFY(suggested.endsWith(".csv"));
    // The window adds ".csv" to a chosen name that lacks it.
    const QByteArray csv = readAll(folder->filePath("for grandma.csv"));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // Seven planes come from modes 2 and 4 together: the export takes the whole record, not just
    // the mode on screen.
    QCOMPARE(csv.count("\r\n"), 1 + 7); // the header and every plane of every mode
    QVERIFY(window->resultLine()->text().contains("for grandma.csv"));

    // A cancelled chooser returns an empty string. Nothing is started and no result is written, so
    // there is no exportFinished to wait for.
    window->chooseExportFile = [](const QString &) { return QString(); }; // cancelled
    window->resultLine()->clear();
    window->exportCsv();
    QCOMPARE(window->resultLine()->text(), QString());
}

void PracticeRecordWindowTest::clearsOnlyWhenConfirmed()
{
    fillRecord();
    makeWindow();
    openWindow();
    QString asked;
    window->confirmClear = [&](const QString &question) {
        asked = question;
        return false;
    };
    window->clearRecord();
    // The question quotes the whole record (3 games, 7 planes), unlike the totals label, which
    // counts only the mode shown.
    QVERIFY(asked.contains(QStringLiteral("3 局、7 架飞机")));
    // A refused confirmation leaves the table as it was, without reloading.
    QCOMPARE(window->gamesTable()->rowCount(), 2);

    window->confirmClear = [](const QString &) { return true; };
    // A confirmed clear rereads the record and sends a new summary, which empties every page.
    waitForSummary([this] { window->clearRecord(); });
    QCOMPARE(window->gamesTable()->rowCount(), 0);
    QCOMPARE(window->mostMissedTable()->rowCount(), 0);
    QCOMPARE(window->resultLine()->text(), QStringLiteral("练习记录已经清除。"));
}

void PracticeRecordWindowTest::saysWhatIsWrong_data()
{
    // Each row puts bytes where the record file belongs and gives a phrase the status line must
    // contain.
    QTest::addColumn<QByteArray>("fileBytes"); // empty: a folder in the file's place
    QTest::addColumn<QString>("said");
    QTest::newRow("folder in place") << QByteArray() << QStringLiteral("是一个文件夹");
    // Five thousand '#' bytes are not a database. The window reports that the file was set aside
    // under a ".damaged-" name.
    QTest::newRow("not a record") << QByteArray(5000, '#') << QStringLiteral("已另存为 practice.sqlite.damaged-");
    // A real SQLite file made through its own named connection, with a games table of another
    // shape. Its bytes are captured once the connection is closed and removed.
    QByteArray foreign;
    {
        QTemporaryDir made;
        const QString file = made.filePath("other.sqlite");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another program");
            other.setDatabaseName(file);
            other.open();
            QSqlQuery(other).exec("CREATE TABLE games (id INTEGER PRIMARY KEY, title TEXT)");
            other.close();
        }
        // Removed only after the inner scope has dropped `other`, so no handle to the connection
        // is still in use.
        QSqlDatabase::removeDatabase("another program");
        foreign = readAll(file);
    }
    QTest::newRow("another program's file") << foreign << QStringLiteral("这个文件不是Pelorin的练习记录，游戏不会改动它：");
}

void PracticeRecordWindowTest::saysWhatIsWrong()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, said);
    const QString file = PracticeDatabase::fileIn(folder->path());
    // An empty byte array stands for the folder case: a directory is made at the record's path.
    if (fileBytes.isEmpty())
        QVERIFY(QDir().mkpath(file));
    else
        QVERIFY(writeFile(file, fileBytes));
    makeWindow();
    openWindow();
    QVERIFY(window->statusLine()->isVisible());
    QVERIFY2(window->statusLine()->text().contains(said), qPrintable(window->statusLine()->text()));
    QCOMPARE(window->gamesTable()->rowCount(), 0);
    // When the file is still a file and no copy dated today was set aside, the recorder must have
    // left its bytes exactly as written. The foreign file falls in this case.
    if (QFileInfo(file).isFile() && !QFileInfo::exists(file + ".damaged-" + QDate::currentDate().toString(Qt::ISODate)))
        QCOMPARE(readAll(file), fileBytes);
}

// The window is there at once, while the record is still being read (held
// here by another program), and fills in when the figures come.
void PracticeRecordWindowTest::opensAtOnceAndFillsIn()
{
    fillRecord();
    // The 5,000 ms busy timeout is longer than the 300 ms lock, so the recorder waits out the lock
    // instead of failing.
    makeWindow(5000);
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
    {
        other.setDatabaseName(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(other.open());
        QSqlQuery hold(other);
        // Exclusive locking mode plus an exclusive transaction keeps the recorder from reading
        // until the COMMIT.
        QVERIFY(hold.exec("PRAGMA locking_mode = EXCLUSIVE"));
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        // The timer fires inside shown.wait()'s event loop. It releases the lock and closes
        // `other`, which it captures by reference and which is still alive.
        QTimer::singleShot(300, [&other] {
            QSqlQuery(other).exec("COMMIT");
            other.close();
        });

        QSignalSpy shown(window, &PracticeRecordWindow::summaryShown);
        window->open();
        QVERIFY(window->isVisible());
        QVERIFY(!mainWindow->isEnabled());
        // While the read is blocked, the window is already up, shows its loading text and lists no
        // games.
        QCOMPARE(window->totalsLabel()->text(), QStringLiteral("正在读取练习记录…"));
        QCOMPARE(window->gamesTable()->rowCount(), 0);
        QVERIFY(shown.wait(10000));
        QCOMPARE(window->modeChooser()->currentText(), QStringLiteral("20以内加法"));
        QCOMPARE(column(window->gamesTable(), 2), (QStringList{"910", "620"}));
        QVERIFY(window->statusLine()->isHidden());
    }
    // The handle is emptied before removeDatabase, so Qt finds no copy of the connection still in
    // use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
}

void PracticeRecordWindowTest::exportRunsBesideTheWindowAndCanBeStopped()
{
    {
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        // 20,000 planes make the export long enough to be cancelled while it runs.
        QVERIFY(addManyPlanes(database.connection(), 20'000));
    }
    makeWindow();
    openWindow();
    const QString file = folder->filePath("all.csv");
    // A file already at the target shows that a cancelled export leaves the old contents in place.
    QVERIFY(writeFile(file, "last week's"));
    window->chooseExportFile = [&](const QString &) { return file; };

    QSignalSpy finished(window, &PracticeRecordWindow::exportFinished);
    window->exportCsv();
    // Back at once, with the export under way and a way to stop it.
    QVERIFY(window->exportProgress());
    QCOMPARE(window->resultLine()->text(), QString());
    QCOMPARE(readAll(file), QByteArray("last week's"));
    QPushButton *cancel = window->exportProgress()->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    cancel->click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(window->resultLine()->text(), QStringLiteral("导出已取消，没有留下文件。"));
    QVERIFY(!window->exportProgress());
    QCOMPARE(readAll(file), QByteArray("last week's"));
    const QStringList entries = QDir(folder->path()).entryList(QDir::Files | QDir::Hidden);
    // filter() matches substrings, and hidden files are listed too. Any leftover file whose name
    // contains "all.csv" would add to the list and fail the comparison.
    QCOMPARE(entries.filter(QStringLiteral("all.csv")), QStringList{"all.csv"});

    // Let to run, it writes every plane.
    exportTo(file);
    QVERIFY(window->resultLine()->text().startsWith(QStringLiteral("已导出到")));
    QCOMPARE(readAll(file).count("\r\n"), 1 + 20'000);
}

void PracticeRecordWindowTest::failedExportSaysItPlainly()
{
    fillRecord();
    makeWindow();
    openWindow();
    // The folder does not exist, so the file cannot be created.
    exportTo(folder->filePath("no such folder/all.csv"));
    QCOMPARE(window->resultLine()->text(), QStringLiteral("没有导出：这个位置不能建立文件。"));
    // The system's words are there for whoever helps, behind a button.
    QVERIFY(window->detailsButton()->isVisible());
    QVERIFY(!window->detailsLine()->isVisible());
    // The system's message is already filled in; only its visibility waits for the button.
    QVERIFY(!window->detailsLine()->text().isEmpty());
    window->detailsButton()->click();
    QVERIFY(window->detailsLine()->isVisible());
}

void PracticeRecordWindowTest::refusesTheGameOwnFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the record") << QStringLiteral("practice.sqlite");
    QTest::newRow("its log") << QStringLiteral("practice.sqlite-wal");
    QTest::newRow("its shared memory") << QStringLiteral("practice.sqlite-shm");
    // A file in the record folder whose name the window refuses as the game's own.
    QTest::newRow("a top-ten list") << QStringLiteral("qtvax1.tmp");
    // A symbolic link, made in the test, that points at the record under another name.
    QTest::newRow("a link elsewhere to the record") << QStringLiteral("elsewhere/mine.csv");
}

void PracticeRecordWindowTest::refusesTheGameOwnFiles()
{
    QFETCH(QString, name);
    fillRecord();
    QVERIFY(writeFile(folder->filePath("qtvax1.tmp"), "Tom,900\r\n"));
    QVERIFY(QDir().mkpath(folder->filePath("elsewhere")));
    // The link lets the window's check be tested on a path that leads to the record without naming
    // it.
    QVERIFY(QFile::link(PracticeDatabase::fileIn(folder->path()), folder->filePath("elsewhere/mine.csv")));
    makeWindow();
    // Opening leaves the record open, which must keep its -wal and -shm files on disk for the
    // existence check below.
    openWindow(); // the record is open, with its log and shared memory
    const QString file = folder->filePath(name);
    QVERIFY(QFileInfo::exists(file));
    const QByteArray before = readAll(file);

    exportTo(file);
    QCOMPARE(window->resultLine()->text(), QStringLiteral("没有导出：这是游戏自己的文件，请换一个文件名。"));
    // The refused file keeps its bytes.
    QCOMPARE(readAll(file), before);
    mainWindow.reset(); // the window first: it waits on its recorder
    recorder.reset();
    PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
    // After shutdown the record must still open as Ready with all seven planes: the refusal left
    // it unharmed.
    QCOMPARE(database.open().opening, PracticeStoreStatus::Opening::Ready);
    QCOMPARE(single(database.connection(), "SELECT COUNT(*) FROM planes").toInt(), 7);
}

void PracticeRecordWindowTest::chartsLeaveOutGamesWithNothingFinished()
{
    fillRecord();
    {
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        // Left for a new game with its first plane still flying.
        qint64 id = 0;
        // A mode-4 game ended by a new game, whose only plane was never answered or crashed.
        QVERIFY(database.writePlane(&id, game(4, hoursAgo(1), GameEnding::NewGame), plane(1, "2+2", "4", std::nullopt)));
    }
    makeWindow();
    openWindow();
    QCOMPARE(window->gamesTable()->rowCount(), 3);
    // The unfinished game is listed first, being newest, with a dash for its rate. The charts
    // still plot only the two finished games.
    QCOMPARE(column(window->gamesTable(), 6), (QStringList{"—", "100%", "67%"}));
    QCOMPARE(points(window->scoreView()), 2);
    QCOMPARE(points(window->rightShareView()), 2);
    // The game is counted, but its flying plane is not: 3 games, still 5 planes.
    QCOMPARE(window->totalsLabel()->text(), QStringLiteral("这种玩法一共 3 局、5 架飞机"));
}

// A copy of the game run from a folder that has become read-only keeps its
// record in the data folder from then on: the old one is not lost, and the
// window says where both are, once.
void PracticeRecordWindowTest::saysOnceThatARecordWasLeftBehind()
{
    QTemporaryDir programFolder;
    {
        // An earlier record is created in the other folder and closed, so the recorder has an old
        // record to report.
        PracticeDatabase earlier(PracticeDatabase::fileIn(programFolder.path()));
        QVERIFY(earlier.open().canRead());
    }
    fillRecord();
    mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    // Built without a busy timeout or clock argument, so the recorder's defaults apply.
    recorder = std::make_unique<PracticeRecorder>([this] { return folder->path(); });
    recorder->setFolderLeftBehind([&programFolder] { return programFolder.path(); });
    window = new PracticeRecordWindow(mainWindow.get(), *recorder);

    openWindow();
    QVERIFY(window->statusLine()->isVisible());
    QCOMPARE(window->statusLine()->text(),
             QStringLiteral("游戏所在的文件夹不能写入，练习记录改存在 %1。原来的记录还在 %2，这里不显示。")
                 .arg(PracticeDatabase::fileIn(folder->path()), PracticeDatabase::fileIn(programFolder.path())));
    waitForSummary([this] { window->showMode(2); });
    // The notice is shown once: switching mode hides it, and reopening the window does not bring
    // it back.
    QVERIFY(window->statusLine()->isHidden());
    window->close();
    openWindow();
    QVERIFY(window->statusLine()->isHidden());
}

void PracticeRecordWindowTest::everyPageShowsThePlayerChosen_data()
{
    // The chooser index to pick, and what every page must show for that player.
    QTest::addColumn<int>("chosen"); // in the chooser: 0 is 全部
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<qint64>("practiceMs");
    QTest::addColumn<QStringList>("mostMissed");
    QTest::addColumn<QStringList>("slowest");
    // The family's games include one played as nobody.
    QTest::newRow("全部") << 0 << QStringList{"100", "910", "620"} << QStringLiteral("这种玩法一共 3 局、5 架飞机")
                        << qint64(210'000) << QStringList{"7+7", "8+5", "9+7"}
                        << QStringList{"9+7", "2+2", "6+6", "7+7"};
    // First player only: the 620 game, with one crash (8+5) and one wrong key (9+7) among its
    // misses.
    QTest::newRow("小明") << 1 << QStringList{"620"} << QStringLiteral("这种玩法一共 1 局、2 架飞机") << qint64(60'000)
                        << QStringList{"8+5", "9+7"} << QStringList{"9+7"};
    QTest::newRow("小红") << 2 << QStringList{"910"} << QStringLiteral("这种玩法一共 1 局、2 架飞机") << qint64(120'000)
                        << QStringList{"7+7"} << QStringList{"6+6", "7+7"};
}

void PracticeRecordWindowTest::everyPageShowsThePlayerChosen()
{
    QFETCH(int, chosen);
    QFETCH(QStringList, scores);
    QFETCH(QString, totals);
    QFETCH(qint64, practiceMs);
    QFETCH(QStringList, mostMissed);
    QFETCH(QStringList, slowest);
    {
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        qint64 xiaoming = 0;
        qint64 xiaohong = 0;
        QSqlDatabase connection = database.connection();
        QVERIFY(PracticePlayers::addPlayer(connection, QStringLiteral("小明"), 0, &xiaoming));
        QVERIFY(PracticePlayers::addPlayer(connection, QStringLiteral("小红"), 0, &xiaohong));
        // Unlike writeGame, this does not sum wrong keys into the game; the totals are built plane
        // by plane as each one is written.
        const auto write = [&](qint64 player, int hours, qint32 score, qint64 durationMs,
                               const std::vector<PlaneRecord> &planes) {
            GameRecord record = game(4, hoursAgo(hours), GameEnding::Over);
            record.playerId = player;
            record.score = score;
            record.durationMs = durationMs;
            qint64 id = 0;
            for (const PlaneRecord &each : planes) {
                record.rightAnswers += each.answerMs ? 1 : 0;
                record.housesLost += each.crashed ? 1 : 0;
                QVERIFY(database.writePlane(&id, record, each));
            }
        };
        write(xiaoming, 5, 620, 60'000, {plane(1, "8+5", "13", std::nullopt, true), plane(2, "9+7", "16", 4000, false, 1)});
        write(xiaohong, 2, 910, 120'000, {plane(1, "6+6", "12", 1500), plane(2, "7+7", "14", 1200, false, 1)});
        // Player id 0 writes a game that belongs to no player.
        write(0, 1, 100, 30'000, {plane(1, "2+2", "4", 2000)});
    }
    makeWindow();
    openWindow();
    // The player chooser is shown because the record now holds players.
    QVERIFY(window->playerChooser()->isVisible());
    if (chosen != 0)
        waitForSummary([&] { window->playerChooser()->setCurrentIndex(chosen); });
    QCOMPARE(column(window->gamesTable(), 2), scores);
    QCOMPARE(window->totalsLabel()->text(), totals);

    waitForSummary([this] { window->pages()->setCurrentIndex(1); });
    qint64 practiced = 0;
    // Daily practice time comes from game durations for the chosen player only.
    for (const PracticeDay &day : window->summary().days)
        practiced += day.practiceMs;
    QCOMPARE(practiced, practiceMs);

    waitForSummary([this] { window->pages()->setCurrentIndex(2); });
    QCOMPARE(column(window->mostMissedTable(), 0), mostMissed);
    QCOMPARE(column(window->slowestTable(), 0), slowest);
    // The player filter holds across page changes: the totals after visiting page 2 match those on
    // page 0.
    QCOMPARE(window->totalsLabel()->text(), totals);
}

QTEST_MAIN(PracticeRecordWindowTest)
#include "PracticeRecordWindowTest.moc"
