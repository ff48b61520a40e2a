// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window on a recorder over a temporary record, offscreen.
#include "record/PracticeDatabase.h"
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
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace pelorin;
using namespace fixtures;

namespace {

qint64 hoursAgo(int hours)
{
    return QDateTime::currentMSecsSinceEpoch() - hours * 3'600'000LL;
}

void writeGame(PracticeDatabase &database, int mode, qint64 startedAt, qint32 score, std::vector<PlaneRecord> planes)
{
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

QStringList column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

int points(QChartView *view)
{
    const auto series = view->chart()->series();
    return series.isEmpty() ? 0 : static_cast<int>(static_cast<QLineSeries *>(series.first())->count());
}

} // namespace

class PracticeRecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAtTheLastModeWithItsGames();
    void anotherMode();
    void theHardestSums();
    void locksTheMainWindowWhileOpen();
    void copiesTheGames();
    void exportsToTheChosenFile();
    void clearsOnlyWhenConfirmed();
    void saysWhatIsWrong_data();
    void saysWhatIsWrong();

private:
    void fillRecord();
    void makeWindow();

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<PracticeRecorder> recorder;
    PracticeRecordWindow *window = nullptr;
};

void PracticeRecordWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
}

void PracticeRecordWindowTest::cleanup()
{
    mainWindow.reset(); // and the window with it
    recorder.reset();
    folder.reset();
}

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

void PracticeRecordWindowTest::makeWindow()
{
    mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    recorder = std::make_unique<PracticeRecorder>([this] { return folder->path(); });
    window = new PracticeRecordWindow(mainWindow.get(), *recorder);
}

void PracticeRecordWindowTest::opensAtTheLastModeWithItsGames()
{
    fillRecord();
    makeWindow();
    window->open();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("练习记录"));
    QCOMPARE(window->modeChooser()->currentText(), QStringLiteral("20以内加法"));
    QCOMPARE(window->pages()->tabText(2), QStringLiteral("最难的题"));
    QVERIFY(window->statusLine()->isHidden());

    // Newest first: the 910 game, then the 620 one.
    QCOMPARE(column(window->gamesTable(), 2), (QStringList{"910", "620"}));
    QCOMPARE(column(window->gamesTable(), 1), (QStringList{"1分30秒", "1分30秒"}));
    QCOMPARE(column(window->gamesTable(), 6), (QStringList{"100%", "50%"}));
    QCOMPARE(column(window->gamesTable(), 7), (QStringList{"游戏结束", "游戏结束"}));
    QCOMPARE(points(window->scoreView()), 2);
    QCOMPARE(points(window->rightShareView()), 2);
    QCOMPARE(window->dailyView()->chart()->series().size(), 1);
    QCOMPARE(window->totalsLabel()->text(), QStringLiteral("这种玩法一共 2 局、5 架飞机"));
}

void PracticeRecordWindowTest::anotherMode()
{
    fillRecord();
    makeWindow();
    window->open();
    window->modeChooser()->setCurrentIndex(1);
    QCOMPARE(column(window->gamesTable(), 2), (QStringList{"380"}));
    window->showMode(3);
    QCOMPARE(window->gamesTable()->rowCount(), 0);
    QCOMPARE(points(window->scoreView()), 0);
    QVERIFY(window->scoreView()->chart()->title().contains(QStringLiteral("还没有记录")));
}

void PracticeRecordWindowTest::theHardestSums()
{
    fillRecord();
    makeWindow();
    window->open();
    QCOMPARE(column(window->mostMissedTable(), 0), (QStringList{"8+5", "9+7"}));
    QCOMPARE(column(window->mostMissedTable(), 1), (QStringList{"1", "1"}));
    QCOMPARE(column(window->mostMissedTable(), 2), (QStringList{"1", "2"}));
    QCOMPARE(column(window->slowestTable(), 0), (QStringList{"9+7", "6+6", "7+7"}));
    QCOMPARE(column(window->slowestTable(), 1), (QStringList{"4.0秒", "1.5秒", "1.2秒"}));
    QCOMPARE(column(window->slowestTable(), 2), (QStringList{"2", "1", "1"}));
}

void PracticeRecordWindowTest::locksTheMainWindowWhileOpen()
{
    makeWindow();
    QSignalSpy closed(window, &PracticeRecordWindow::closed);
    window->open();
    QVERIFY(!mainWindow->isEnabled());
    window->close();
    QVERIFY(mainWindow->isEnabled());
    QCOMPARE(closed.count(), 1);
}

void PracticeRecordWindowTest::copiesTheGames()
{
    fillRecord();
    makeWindow();
    window->open();
    const QStringList all = window->copiedRows().split('\n');
    QCOMPARE(all.size(), 4); // header, two games, the end of the last line
    QVERIFY(all[0].startsWith(QStringLiteral("开始时间\t用时\t得分")));
    QCOMPARE(all[1].section('\t', 2, 2), QStringLiteral("910"));
    window->gamesTable()->selectRow(1);
    QCOMPARE(window->copiedRows().split('\n').at(1).section('\t', 2, 2), QStringLiteral("620"));
}

void PracticeRecordWindowTest::exportsToTheChosenFile()
{
    fillRecord();
    makeWindow();
    window->open();
    QString suggested;
    window->chooseExportFile = [&](const QString &offered) {
        suggested = offered;
        return folder->filePath("for grandma");
    };
    window->exportCsv();
    QVERIFY(suggested.endsWith(".csv"));
    const QByteArray csv = readAll(folder->filePath("for grandma.csv"));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(csv.count("\r\n"), 1 + 7); // the header and every plane of every mode
    QVERIFY(window->resultLine()->text().contains("for grandma.csv"));

    window->chooseExportFile = [](const QString &) { return QString(); }; // cancelled
    window->resultLine()->clear();
    window->exportCsv();
    QCOMPARE(window->resultLine()->text(), QString());
}

void PracticeRecordWindowTest::clearsOnlyWhenConfirmed()
{
    fillRecord();
    makeWindow();
    window->open();
    QString asked;
    window->confirmClear = [&](const QString &question) {
        asked = question;
        return false;
    };
    window->clearRecord();
    QVERIFY(asked.contains(QStringLiteral("3 局、7 架飞机")));
    QCOMPARE(window->gamesTable()->rowCount(), 2);

    window->confirmClear = [](const QString &) { return true; };
    window->clearRecord();
    QCOMPARE(window->gamesTable()->rowCount(), 0);
    QCOMPARE(window->mostMissedTable()->rowCount(), 0);
    QCOMPARE(window->resultLine()->text(), QStringLiteral("练习记录已经清除。"));
}

void PracticeRecordWindowTest::saysWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("fileBytes"); // empty: a folder in the file's place
    QTest::addColumn<QString>("said");
    QTest::newRow("folder in place") << QByteArray() << QStringLiteral("是一个文件夹");
    QTest::newRow("not a record") << QByteArray(5000, '#') << QStringLiteral("已另存为 practice.sqlite.damaged-");
}

void PracticeRecordWindowTest::saysWhatIsWrong()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, said);
    const QString file = PracticeDatabase::fileIn(folder->path());
    if (fileBytes.isEmpty())
        QVERIFY(QDir().mkpath(file));
    else
        QVERIFY(writeFile(file, fileBytes));
    makeWindow();
    window->open();
    QVERIFY(window->statusLine()->isVisible());
    QVERIFY2(window->statusLine()->text().contains(said), qPrintable(window->statusLine()->text()));
    QCOMPARE(window->gamesTable()->rowCount(), 0);
}

QTEST_MAIN(PracticeRecordWindowTest)
#include "PracticeRecordWindowTest.moc"
