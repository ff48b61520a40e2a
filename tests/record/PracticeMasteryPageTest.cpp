// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's page 掌握情况, offscreen: each sum's colour, mark and
// details, the counts, the player chooser, and the status export.
#include "record/MasteryGrid.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeModes.h"
#include "record/PracticeMasteryPage.h"
#include "record/PracticePlayerChooser.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"
#include "MasteryFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using learning::FactStatus;

// Checks what the record window's mastery page shows for a record written by the mastery fixtures
// into a temporary folder. Each test calls openWith. It writes the fixture record with its days
// moved next to today, then builds a recorder and a PracticeRecordWindow over that folder and
// opens the mastery tab. It then waits for the page's masteryShown signal. Any later step that
// makes the page read again, such as choosing a player or reopening the window, goes through
// waitForMastery in the same way. Exports go through exportTo, which replaces the page's
// file-choosing hook so that no dialog appears.
Q_DECLARE_METATYPE(FactStatus)

class PracticeMasteryPageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so each one starts from an empty temporary folder and a record of
    // its own.
    void init();
    // Runs after every test and releases the objects in reverse order of their use.
    void cleanup();
    void eachSumColoured_data();
    void eachSumColoured();
    void countsPerSet();
    void noChooserWithoutPlayers();
    void onePlayerAtATime();
    void opensAtThePlayerPlaying();
    void exportsTheStatuses();
    void exportThatFailsIsSaid();

private:
    // Writes the fixture record, with or without players, and opens the page on it; playing is
    // handed to the recorder as the player now playing.
    void openWith(bool players, qint64 playing = 0);
    static QDate firstDay();
    static QDate secondDay();
    static QString dayText(const QDate &day);
    // Runs action with a spy already listening, then waits for the page to show a freshly read
    // mastery.
    void waitForMastery(const std::function<void()> &action);
    QLabel *cell(int set, const QString &question) const;
    void exportTo(const QString &file);

    // Made anew in init; the record file lives in it, and the recorder is given its path.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<PracticeRecorder> recorder;
    // Built with mainWindow.get() and never deleted here; cleanup resets only mainWindow, after
    // which this pointer is stale until the next openWith.
    PracticeRecordWindow *window = nullptr;
};

void PracticeMasteryPageTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
}

void PracticeMasteryPageTest::cleanup()
{
    // The window is destroyed with mainWindow first because it was built from *recorder. The
    // recorder goes before the folder so the record is no longer in use when the directory is
    // removed.
    mainWindow.reset();
    recorder.reset();
    folder.reset();
}

void PracticeMasteryPageTest::waitForMastery(const std::function<void()> &action)
{
    // The spy must exist before action runs, or a read that the action starts could finish unseen.
    QSignalSpy shown(window->masteryPage(), &PracticeMasteryPage::masteryShown);
    action();
    // The players first, then the mastery of the one chosen.
    QVERIFY(shown.wait(10000));
}

void PracticeMasteryPageTest::openWith(bool players, qint64 playing)
{
    {
        // The database lives only in this block, so the fixture's connection is closed before the
        // recorder opens the same file.
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        // The fixture is given today-relative days (see secondDay), because the page reads the
        // record as of the real current date.
        masteryFixtures::writeColours(database, players, firstDay(), secondDay());
    }
    mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    // The recorder gets a function that returns the folder's path, not the path itself.
    recorder = std::make_unique<PracticeRecorder>([this] { return folder->path(); });
    // The default of 0 is what every test but opensAtThePlayerPlaying passes.
    recorder->setPlayer(playing);
    window = new PracticeRecordWindow(mainWindow.get(), *recorder);
    // Read when the page is first shown.
    waitForMastery([this] {
        window->open();
        window->pages()->setCurrentWidget(window->masteryPage());
    });
}

// Returns null when the page has no grid for set or that grid has no cell for question;
// eachSumColoured relies on this to show that a sum is absent from another set.
QLabel *PracticeMasteryPageTest::cell(int set, const QString &question) const
{
    MasteryGrid *grid = window->masteryPage()->grid(set);
    return grid ? grid->cell(question) : nullptr;
}

void PracticeMasteryPageTest::exportTo(const QString &file)
{
    PracticeMasteryPage *page = window->masteryPage();
    // The hook ignores the suggested name and always answers file, so the export runs with no
    // dialog.
    page->chooseExportFile = [file](const QString &) { return file; };
    // exportFinished is awaited for both outcomes: exportThatFailsIsSaid waits on it for the
    // refused and the failed export alike.
    QSignalSpy finished(page, &PracticeMasteryPage::exportFinished);
    page->exportStatuses();
    QVERIFY(finished.wait(10000));
}

// The page reads the record as of today, and a record fades with the days:
// the fixture's two days are placed as far before today as they are before
// the fixture's own "now".
QDate PracticeMasteryPageTest::secondDay()
{
    // Worked example from the shown fixture values: its second day, 2024-05-14, is 6 days before
    // its now of 2024-05-20, so this returns today minus 6.
    return QDate::currentDate().addDays(-masteryFixtures::secondDay.daysTo(masteryFixtures::now.date()));
}

QDate PracticeMasteryPageTest::firstDay()
{
    // Keeps the fixture's gap between its two days: 2024-05-06 to 2024-05-14 is 8 days, so this is
    // today minus 14.
    return secondDay().addDays(-masteryFixtures::firstDay.daysTo(masteryFixtures::secondDay));
}

QString PracticeMasteryPageTest::dayText(const QDate &day)
{
    // Month and day without leading zeros, so 2024-05-06 reads 5月6日.
    return QLocale().toString(day, QStringLiteral("M月d日"));
}

void PracticeMasteryPageTest::eachSumColoured_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("said");
    // The window colour each status is painted in, as compared against the cell's palette.
    const QColor green(0x5c, 0xc8, 0x5c);
    const QColor yellow(0xff, 0xdd, 0x44);
    const QColor red(0xf0, 0x50, 0x50);
    const QColor grey(0xdc, 0xdc, 0xdc);
    using namespace masteryFixtures;
    // All three asked rows were last tried on the second day.
    const QString last = QStringLiteral("最近一次：") + dayText(secondDay());
    // Next review is counted from the first day by the fixture's due-after days for that status.
    const auto review = [](int afterFirst) { return QStringLiteral("下次复习：") + dayText(firstDay().addDays(afterFirst)); };
    QTest::newRow("learned") << 2 << "1+1" << green << "✓"
                             << "1+1=2\n已熟练\n出过 2 次，错过 0 次\n" + last + "\n" + review(learnedDueAfter);
    QTest::newRow("slow") << 2 << "1+2" << yellow << "慢"
                          << "1+2=3\n答对但慢\n出过 2 次，错过 0 次\n" + last + "\n" + review(slowDueAfter);
    QTest::newRow("missed") << 2 << "1+4" << red << "✗"
                            << "1+4=5\n最近答错\n出过 1 次，错过 1 次\n" + last + "\n" + review(missedDueAfter);
    // A sum never asked shows only its sum and 还没出过, with no counts or dates.
    QTest::newRow("never") << 2 << "2+1" << grey << "○" << "2+1=3\n还没出过";
    // Set 4 is the within-20 grid, and its sum 9+9 is coloured by the same rules.
    QTest::newRow("within 20") << 4 << "9+9" << green << "✓"
                               << "9+9=18\n已熟练\n出过 2 次，错过 0 次\n" + last + "\n" + review(learnedDueAfter);
}

void PracticeMasteryPageTest::eachSumColoured()
{
    QFETCH(int, set);
    QFETCH(QString, question);
    QFETCH(QColor, colour);
    QFETCH(QString, mark);
    QFETCH(QString, said);
    openWith(false);
    QLabel *shown = cell(set, question);
    QVERIFY(shown);
    QCOMPARE(shown->palette().color(QPalette::Window), colour);
    // Not by colour alone: a mark, and the words on hover and for a screen reader.
    QCOMPARE(shown->text(), question + QLatin1Char(' ') + mark);
    QCOMPARE(shown->toolTip(), said);
    // For a screen reader the tooltip's lines are joined with a full-width comma.
    QCOMPARE(shown->accessibleName(), QString(said).replace('\n', QStringLiteral("，")));
    QVERIFY(!cell(set == 2 ? 4 : 2, question)); // each sum in its own set's grid
}

void PracticeMasteryPageTest::countsPerSet()
{
    openWith(false);
    // Sets 2 and 3 each hold 45 sums, and sets 4 and 5 each hold 36; only 1+1 in set 2 and 9+9 in
    // set 4 are learned.
    const std::map<int, QString> counts{{2, "已熟练 1/45"}, {3, "已熟练 0/45"}, {4, "已熟练 1/36"}, {5, "已熟练 0/36"}};
    for (const auto &[set, count] : counts) {
        QCOMPARE(window->masteryPage()->grid(set)->count(), count);
        // The title is the mode's name, an ideographic space and the count.
        QCOMPARE(window->masteryPage()->grid(set)->title(), modeName(set) + QStringLiteral("　") + count);
    }
}

void PracticeMasteryPageTest::noChooserWithoutPlayers()
{
    openWith(false);
    // With no players the chooser stays hidden, holds only 全部, and the page reads the whole record
    // (player nullopt).
    QVERIFY(window->playerChooser()->isHidden());
    QCOMPARE(window->playerChooser()->count(), 1);
    QCOMPARE(window->playerChooser()->currentText(), QStringLiteral("全部"));
    QCOMPARE(window->masteryPage()->mastery().player, std::nullopt);
}

void PracticeMasteryPageTest::onePlayerAtATime()
{
    openWith(true);
    PracticePlayerChooser *chooser = window->playerChooser();
    QVERIFY(!chooser->isHidden());
    QCOMPARE(chooser->count(), 3);
    QCOMPARE(chooser->itemText(0), QStringLiteral("全部"));
    QCOMPARE(chooser->itemText(1), QStringLiteral("小明"));
    QCOMPARE(chooser->itemText(2), QStringLiteral("小红"));
    // For the whole family 1+3 reads as learned.
    QCOMPARE(cell(2, "1+3")->property("status").toInt(), static_cast<int>(FactStatus::Learned));

    waitForMastery([&] { chooser->setCurrentIndex(1); });
    QCOMPARE(window->masteryPage()->mastery().player, std::optional<qint64>(1));
    // For 小明 alone 1+3 is his miss.
    QCOMPARE(cell(2, "1+3")->property("status").toInt(), static_cast<int>(FactStatus::Missed));
    waitForMastery([&] { chooser->setCurrentIndex(2); });
    QCOMPARE(cell(2, "1+3")->property("status").toInt(), static_cast<int>(FactStatus::Learned));
    // 小红 never had 1+1, yet set 2 still counts one learned sum for her: 1+3.
    QCOMPARE(cell(2, "1+1")->property("status").toInt(), static_cast<int>(FactStatus::NeverAsked));
    QCOMPARE(window->masteryPage()->grid(2)->count(), QStringLiteral("已熟练 1/45"));

    // Opened again, the player chosen stays chosen.
    window->close();
    waitForMastery([this] {
        window->open();
        window->pages()->setCurrentWidget(window->masteryPage());
    });
    QCOMPARE(chooser->currentText(), QStringLiteral("小红"));
    QCOMPARE(cell(2, "1+3")->property("status").toInt(), static_cast<int>(FactStatus::Learned));
}

void PracticeMasteryPageTest::opensAtThePlayerPlaying()
{
    // Player id 2 is 小红, so the chooser opens on her and the page reads her record.
    openWith(true, 2);
    QCOMPARE(window->playerChooser()->currentText(), QStringLiteral("小红"));
    QCOMPARE(window->masteryPage()->mastery().player, std::optional<qint64>(2));
    // Chosen once, the choice is the parent's.
    waitForMastery([this] { window->playerChooser()->setCurrentIndex(0); });
    window->close();
    waitForMastery([this] {
        window->open();
        window->pages()->setCurrentWidget(window->masteryPage());
    });
    QCOMPARE(window->playerChooser()->currentText(), QStringLiteral("全部"));
}

void PracticeMasteryPageTest::exportsTheStatuses()
{
    openWith(true);
    waitForMastery([this] { window->playerChooser()->setCurrentIndex(1); });
    const QString file = folder->filePath("掌握情况.csv");
    exportTo(file);
    QCOMPARE(window->masteryPage()->resultLine()->text(), QStringLiteral("已导出到 %1").arg(file));
    // The first three bytes are the UTF-8 byte-order mark, and rows end in CRLF.
    const QStringList lines = QString::fromUtf8(fixtures::readAll(file).mid(3)).split(QStringLiteral("\r\n"));
    // 小明's row for his miss of 1+3, last tried on the first day and due again the next day.
    QVERIFY(lines.contains(QStringLiteral("小明,10以内加法,1+3=,4,最近答错,1,1,%1,%2")
                               .arg(firstDay().toString(Qt::ISODate), firstDay().addDays(1).toString(Qt::ISODate))));
}

void PracticeMasteryPageTest::exportThatFailsIsSaid()
{
    openWith(false);
    // One of the game's own files is never written over.
    exportTo(PracticeDatabase::fileIn(folder->path()));
    QCOMPARE(window->masteryPage()->resultLine()->text(),
             QStringLiteral("没有导出：这是游戏自己的文件，请换一个文件名。"));
    // The parent folder does not exist, so the file cannot be created.
    exportTo(folder->filePath("no such folder/掌握情况.csv"));
    QCOMPARE(window->masteryPage()->resultLine()->text(), QStringLiteral("没有导出：这个位置不能建立文件。"));
    // A failed export also leaves no folder behind.
    QVERIFY(!QFileInfo::exists(folder->filePath("no such folder")));
}

QTEST_MAIN(PracticeMasteryPageTest)
#include "PracticeMasteryPageTest.moc"
