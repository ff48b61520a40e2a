// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's page "全班" against a PostgreSQL the test starts: the
// teacher's overview, the one line of a fault or a classroom account, the
// export, and the class list kept by hand and from a file.
#include "ClassroomFixtures.h"

#include "classroom/ClassListFile.h"
#include "classroom/ClassroomServer.h"
#include "record/ClassOverviewPage.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using State = ClassroomStatus::State;

// Lets State serve as a QTest data column in oneLineForEachFault_data.
Q_DECLARE_METATYPE(pelorin::ClassroomStatus::State)

namespace {

// Returns the text of one column, top row first; row() below finds a name's row through it.
QStringList column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

// Each name becomes "line:name", for example "2:Anna", the same form as the names column in
// classListFiles_data.
QStringList namesOf(const ClassList &list)
{
    QStringList names;
    for (const ClassListName &name : list.names)
        names << QStringLiteral("%1:%2").arg(name.line).arg(name.name);
    return names;
}

// Keeps only each problem's line number, as text, for example "4" for a repeated name on the
// fourth line.
QStringList problemLines(const ClassList &list)
{
    QStringList lines;
    for (const ClassListProblem &problem : list.problems)
        lines << QString::number(problem.line);
    return lines;
}

} // namespace

// One PostgresServer serves the whole program. init gives each case an empty class and a fresh
// temporary folder, and cleanup tears down the window, the recorder and that folder again.
class ClassOverviewPageTest : public QObject {
    Q_OBJECT

    PostgresServer server_;
    // Holds both the xdg settings written by configure and the record folder, so each case starts
    // without either.
    std::unique_ptr<QTemporaryDir> folder_;
    // Parent of the record window; destroying it also destroys window_, which is never deleted on
    // its own.
    std::unique_ptr<QWidget> mainWindow_;
    std::unique_ptr<PracticeRecorder> recorder_;
    PracticeRecordWindow *window_ = nullptr;

    // Runs one statement as the administrator on the test database and reports whether it
    // succeeded.
    bool schema(const QString &statement) { return server_.admin(PostgresServer::databaseName(), statement); }

    // The system's settings naming the server with this login, as a
    // school's computer has them.
    void configure(const QString &role, const QString &host = {})
    {
        // The host, port, database and user come from the server, except that a non-empty host
        // replaces the server's host, as the unknown-host case needs.
        const ClassroomConnection connection = server_.connectionFor(role);
        QDir(folder_->path()).mkpath(QStringLiteral("xdg/pelorin"));
        QFile file(folder_->filePath(QStringLiteral("xdg/pelorin/pelorin.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The chained arg calls fill the placeholders in order: host into %1, port into %2, then
        // database and user together into %3 and %4.
        file.write(QStringLiteral("[classroom]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n")
                       .arg(host.isEmpty() ? connection.host : host)
                       .arg(connection.port)
                       .arg(connection.database, connection.user)
                       .toUtf8());
        file.close();
        // Must be set before openClassPage so the window finds pelorin/pelorin.conf there; cleanup
        // unsets it again.
        qputenv("XDG_CONFIG_DIRS", folder_->filePath(QStringLiteral("xdg")).toLocal8Bit());
    }

    // The record window opened at "全班", once the page has read the server.
    ClassOverviewPage *openClassPage()
    {
        // Replacing the previous main window also destroys the previous record window.
        mainWindow_ = std::make_unique<QWidget>();
        QDir(folder_->path()).mkpath(QStringLiteral("record"));
        // The recorder asks for its folder through this lambda, which always returns the record
        // folder inside the case's temporary folder.
        recorder_ = std::make_unique<PracticeRecorder>([this] { return folder_->filePath(QStringLiteral("record")); });
        window_ = new PracticeRecordWindow(mainWindow_.get(), *recorder_);
        window_->open();
        // No class page exists without a classroom setting, as theFamilyGameHasNoClassPage
        // expects; the caller then gets nullptr.
        ClassOverviewPage *page = window_->classPage();
        if (!page)
            return nullptr;
        // The spy is made before the tab is switched so an overviewShown emitted during the switch
        // is still caught; after 20 s without it the result is nullptr.
        QSignalSpy shown(page, &ClassOverviewPage::overviewShown);
        window_->pages()->setCurrentWidget(page);
        if (!shown.wait(20'000))
            return nullptr;
        return page;
    }

    // 小明 played two games of twelve sums within 10 a minute ago, one wrong
    // key on the first 1+1; 小红 has not played.
    void prepareHistory(QString *child = nullptr)
    {
        // The id text returned by the INSERT is what the local record and the server use for this
        // child.
        const QString ming = fixtures::addChild(server_, QStringLiteral("小明"));
        fixtures::addChild(server_, QStringLiteral("小红"));
        QTemporaryDir computer;
        fixtures::LocalRecord record(computer.path());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // LocalRecord::play gives plane n the sum (n mod 6)+(n mod 4), so each game of twelve
        // holds 1+1 once (n=1), and every sum stays within 10 (the largest is 5+3). Each game
        // lasts 12×2 s = 24 s.
        record.play(ming, 12, now - 120'000);
        record.play(ming, 12, now - 60'000);
        // Sends the local outbox with short retries. Once waiting reaches 0, all 24 planes are on
        // the server, the count theTeacherKeepsTheClassList checks.
        ClassroomSender sender(server_.connectionFor(fixtures::room()), record.file(), fixtures::quickRetries());
        sender.start();
        QTRY_COMPARE_WITH_TIMEOUT(sender.waiting(), 0, 20'000);
        sender.stop();
        // Marks a wrong key only on the earliest-launched 1+1, which is the first game's. That
        // leaves 1 wrong out of 2 tries, and 11 of the 12 sums counted as learned.
        schema(QStringLiteral("UPDATE pelorin.planes SET wrong_keys = 1 WHERE id = (SELECT id FROM "
                              "pelorin.planes WHERE question = '1+1' ORDER BY launched_at LIMIT 1)"));
        if (child)
            *child = ming;
    }

    // Gives -1 when the name is not in the first column.
    static int row(const QTableWidget *table, const QString &name) { return column(table, 0).indexOf(name); }

    static void pick(ClassOverviewPage *page, const QString &name)
    {
        page->childrenTable()->selectRow(row(page->childrenTable(), name));
    }

    // A change of the class list, to its end.
    static bool kept(ClassOverviewPage *page, const std::function<void()> &change)
    {
        // The spy exists before the change starts. The result is false if classListKept does not
        // arrive within 20 s, including when the change ends without emitting it.
        QSignalSpy done(page, &ClassOverviewPage::classListKept);
        change();
        return done.wait(20'000);
    }

private slots:
    // Runs once per program: creates the schema and the logins that prepareServer lists.
    void initTestCase() { QVERIFY2(fixtures::prepareServer(server_), qPrintable(server_.error())); }

    // Restarts the server if needed and empties the class, so no case sees another's children or
    // planes.
    void init()
    {
        QVERIFY2(server_.ensureRunning(), qPrintable(server_.error()));
        QVERIFY2(fixtures::emptyClass(server_), qPrintable(server_.error()));
        folder_ = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // The window is destroyed before the recorder it was given by reference.
        mainWindow_.reset(); // and the window with it
        recorder_.reset();
        folder_.reset();
        // Puts back the schema version the fault cases set to 0 or 2.
        schema(QStringLiteral("UPDATE pelorin.schema_version SET version = 1"));
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // The configuration folder has no pelorin.conf, so there is no classroom: the window gets no
    // class page and keeps only its four own tabs.
    void theFamilyGameHasNoClassPage()
    {
        qputenv("XDG_CONFIG_DIRS", folder_->path().toLocal8Bit());
        QVERIFY(!openClassPage());
        QVERIFY(!window_->classPage());
        QCOMPARE(window_->pages()->count(), 4);
    }

    // Two 24 s games add up to 48 s, shown as "1分钟". Column 7 shows the hardest sum with wrong
    // tries over all tries, here "1+1（1/2）". 小红 has no games, so her cell shows "—". The class
    // table lists only sums with a wrong key, so its single row is 1+1 with 1 wrong and 2 tries.
    void theTeacherSeesEachChildAndTheHardestSums()
    {
        prepareHistory();
        configure(fixtures::teacher());
        ClassOverviewPage *page = openClassPage();
        QVERIFY(page);
        QCOMPARE(window_->pages()->tabText(window_->pages()->indexOf(page)), QStringLiteral("全班"));
        QVERIFY(page->statusLine()->isHidden());
        const QTableWidget *children = page->childrenTable();
        QCOMPARE(column(children, 0), (QStringList{QStringLiteral("小明"), QStringLiteral("小红")}));
        // Two games of 24 s this week; eleven sums learned within 10 (1+1
        // had a wrong key in one of its two tries); 1+1 the hardest.
        QCOMPARE(children->item(0, 1)->text(), QStringLiteral("1分钟"));
        QCOMPARE(children->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(children->item(0, 3)->text(), QStringLiteral("11"));
        QCOMPARE(children->item(0, 5)->text(), QStringLiteral("0"));
        QCOMPARE(children->item(0, 7)->text(), QStringLiteral("1+1（1/2）"));
        QCOMPARE(children->item(1, 2)->text(), QStringLiteral("0"));
        QCOMPARE(children->item(1, 7)->text(), QStringLiteral("—"));
        const QTableWidget *hardest = page->classHardestTable();
        QCOMPARE(hardest->rowCount(), 1);
        QCOMPARE(hardest->item(0, 0)->text(), QStringLiteral("1+1"));
        QCOMPARE(hardest->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(hardest->item(0, 2)->text(), QStringLiteral("2"));
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("classAddButton"))->isEnabled());
    }

    // What the school's set-up gets wrong is one line, and no class.
    void oneLineForEachFault_data()
    {
        // Each row pairs a setting that goes wrong with the single state the page must report. A
        // classroom login is not a teacher. The .invalid top-level name never resolves. Schema
        // versions 0 and 2 sit on either side of the 1 that emptyClass sets.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("change");
        QTest::addColumn<State>("expected");
        QTest::newRow("classroom account") << fixtures::room() << QString() << QString() << State::NotTeacher;
        QTest::newRow("wrong password") << "room_mistyped" << QString() << QString() << State::WrongPassword;
        QTest::newRow("unknown host") << fixtures::teacher() << "pelorin-server.invalid" << QString()
                                      << State::UnknownHost;
        QTest::newRow("older schema") << fixtures::teacher() << QString()
                                      << "UPDATE pelorin.schema_version SET version = 0" << State::OlderSchema;
        QTest::newRow("newer schema") << fixtures::teacher() << QString()
                                      << "UPDATE pelorin.schema_version SET version = 2" << State::NewerSchema;
    }
    // Whatever the fault, the page shows one single-line status equal to describe() of that state.
    // Both tables stay empty and all five class buttons are disabled, while the record window's
    // own status line stays hidden.
    void oneLineForEachFault()
    {
        QFETCH(QString, role);
        QFETCH(QString, host);
        QFETCH(QString, change);
        QFETCH(State, expected);
        prepareHistory();
        // Applied before the page opens, because the page reads the schema version when it is
        // first shown.
        if (!change.isEmpty())
            QVERIFY(schema(change));
        configure(role, host);
        ClassOverviewPage *page = openClassPage();
        QVERIFY(page);
        QCOMPARE(page->status().state, expected);
        QVERIFY(page->statusLine()->isVisibleTo(window_));
        QCOMPARE(page->statusLine()->text(), describe(ClassroomStatus{expected, {}}));
        QVERIFY(!page->statusLine()->text().contains(QLatin1Char('\n')));
        QCOMPARE(page->childrenTable()->rowCount(), 0);
        QCOMPARE(page->classHardestTable()->rowCount(), 0);
        for (const char *name : {"classAddButton", "classRenameButton", "classRemoveButton", "classImportButton",
                                 "classExportButton"})
            QVERIFY2(!page->findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
        // The record's own pages are as they were.
        QVERIFY(window_->statusLine()->isHidden());
    }

    // chooseExportFile stands in for the file dialog: it records the offered name and answers with
    // a path without extension. The page saves to that path plus ".csv". Each expected row is
    // bounded by CRLF on both sides, so whole lines are matched. The last check lists files only,
    // not the xdg and record folders, so no temporary file may remain.
    void exportsTheClassToCsv()
    {
        prepareHistory();
        configure(fixtures::teacher());
        ClassOverviewPage *page = openClassPage();
        QVERIFY(page);
        const QString chosen = folder_->filePath(QStringLiteral("全班"));
        QString suggested;
        page->chooseExportFile = [&](const QString &offered) {
            suggested = offered;
            return chosen;
        };
        page->findChild<QPushButton *>(QStringLiteral("classExportButton"))->click();
        QVERIFY(suggested.endsWith(QLatin1String(".csv")));
        QFile file(chosen + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("\r\n小明,1,2,11,0,0,0,1+1 (1/2)\r\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\r\n小红,0,0,0,0,0,0,\r\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\r\n1+1=,2,1\r\n")), qPrintable(text));
        QVERIFY(page->resultLine()->text().contains(QDir::toNativeSeparators(file.fileName())));
        // Nothing of the saving is left beside it.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{QStringLiteral("全班.csv")});
    }

    // askName answers every prompt with typed, and the surrounding spaces of " 小刚 " do not reach
    // the table. Adding a name the class already has still ends with classListKept but leaves
    // three rows. Rename acts on the selected row.
    void theTeacherKeepsTheClassList()
    {
        QString ming;
        prepareHistory(&ming);
        configure(fixtures::teacher());
        ClassOverviewPage *page = openClassPage();
        QVERIFY(page);
        QString typed = QStringLiteral(" 小刚 ");
        page->askName = [&](const QString &, const QString &, const QString &) { return std::optional<QString>(typed); };
        QVERIFY(kept(page, [page] { page->addChild(); }));
        QCOMPARE(column(page->childrenTable(), 0),
                 (QStringList{QStringLiteral("小刚"), QStringLiteral("小明"), QStringLiteral("小红")}));
        // A name the class already has is said, and nothing changes.
        typed = QStringLiteral("小红");
        QVERIFY(kept(page, [page] { page->addChild(); }));
        QCOMPARE(page->resultLine()->text(), QStringLiteral("班上已经有叫“小红”的同学了。"));
        QCOMPARE(page->childrenTable()->rowCount(), 3);

        typed = QStringLiteral("小强");
        pick(page, QStringLiteral("小刚"));
        QVERIFY(kept(page, [page] { page->renameChild(); }));
        QCOMPARE(column(page->childrenTable(), 0),
                 (QStringList{QStringLiteral("小强"), QStringLiteral("小明"), QStringLiteral("小红")}));

        // Asked first, saying the record on the server goes too.
        QString question;
        bool answer = false;
        // confirmRemove stands in for the question. It answers false first, so nothing may be
        // removed, and the server still holds the 24 planes.
        page->confirmRemove = [&](const QString &asked) {
            question = asked;
            return answer;
        };
        pick(page, QStringLiteral("小明"));
        page->removeChild();
        QVERIFY2(question.contains(QStringLiteral("小明")) && question.contains(QStringLiteral("服务器上")),
                 qPrintable(question));
        QCOMPARE(fixtures::serverCount(server_), 24);
        // Once confirmed, 小明 and all his planes leave the server. Since his was the only wrong
        // key, the class's hardest table empties.
        answer = true;
        QVERIFY(kept(page, [page] { page->removeChild(); }));
        QCOMPARE(column(page->childrenTable(), 0), (QStringList{QStringLiteral("小强"), QStringLiteral("小红")}));
        QCOMPARE(fixtures::serverCount(server_, QStringLiteral("count(*)"),
                                       QStringLiteral("pelorin.planes WHERE player_id = '%1'").arg(ming)),
                 0);
        QCOMPARE(page->classHardestTable()->rowCount(), 0);
    }

    void readsAClassListFromAFile()
    {
        fixtures::addChild(server_, QStringLiteral("小明"));
        configure(fixtures::teacher());
        ClassOverviewPage *page = openClassPage();
        QVERIFY(page);
        const QString path = folder_->filePath(QStringLiteral("名单.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("\uFEFF学号,姓名\r\n1,小刚\r\n2,\"王 小红\"\r\n3,小刚\r\n4,\r\n5,%1\r\n6,小明\r\n\r\n7\r\n")
                       .arg(QString(21, QChar(u'长')))
                       .toUtf8());
        file.close();
        // chooseClassList stands in for the file dialog and always returns the file just written.
        page->chooseClassList = [&] { return path; };
        QVERIFY(kept(page, [page] { page->importClassList(); }));
        QCOMPARE(column(page->childrenTable(), 0),
                 (QStringList{QStringLiteral("小刚"), QStringLiteral("小明"), QStringLiteral("王 小红")}));
        const QString report = page->resultLine()->text();
        QVERIFY2(report.startsWith(QStringLiteral("从名单加了 2 个同学。\n有 5 行没有加：\n")), qPrintable(report));
        for (const QString &expected :
             {QStringLiteral("第4行“3,小刚”：“小刚”在名单里已经出现过。"), QStringLiteral("第5行“4,”：名字不能是空的。"),
              QStringLiteral("名字最多 20 个字。"), QStringLiteral("第7行“小明”：班上已经有叫“小明”的同学了。"),
              QStringLiteral("第9行“7”：这一行没有姓名那一栏。")})
            QVERIFY2(report.contains(expected), qPrintable(report));
    }

    // The file's forms: a name a line, a CSV with its column of names.
    void classListFiles_data()
    {
        // In a file of one name per line, names are trimmed, blank lines are skipped, and a repeat
        // is reported by its line, here 4. A header picks the name column from semicolon- or
        // tab-separated cells, and doubled quotes inside quotes become one quote. GB18030 bytes
        // are decoded too. A control character makes its line a problem, and bytes that are not
        // text leave unreadable non-empty with no names and no problems.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<bool>("readable");
        const auto utf8 = [](const QString &text) { return text.toUtf8(); };
        QTest::newRow("a name a line") << utf8(QStringLiteral("小明\n 小红 \n\n小明\n"))
                                       << QStringList{"1:小明", "2:小红"} << QStringList{"4"} << true;
        QTest::newRow("a column of names") << utf8(QStringLiteral("Name;Class\nAnna;2b\nBen;2b\n"))
                                           << QStringList{"2:Anna", "3:Ben"} << QStringList{} << true;
        QTest::newRow("tabs, quotes") << utf8(QStringLiteral("编号\t姓名\n1\t\"小\"\"明\"\"\"\n"))
                                      << QStringList{"2:小\"明\""} << QStringList{} << true;
        QStringEncoder gbk("GB18030");
        QTest::newRow("GB18030") << QByteArray(gbk.encode(QStringLiteral("姓名\r\n张三\r\n")))
                                 << QStringList{"2:张三"} << QStringList{} << true;
        QTest::newRow("a control character") << utf8(QStringLiteral("小\u0007明\n")) << QStringList{}
                                             << QStringList{"1"} << true;
        QTest::newRow("not text") << QByteArray("\x00\x01\x02", 3) << QStringList{} << QStringList{} << false;
    }
    // readable true means unreadable came back empty; names and problem lines must match in order.
    void classListFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, problems);
        QFETCH(bool, readable);
        const ClassList list = readClassList(bytes);
        QCOMPARE(list.unreadable.isEmpty(), readable);
        QCOMPARE(namesOf(list), names);
        QCOMPARE(problemLines(list), problems);
    }
};

// Uses the full application main, not the guiless one, because the test builds widgets.
QTEST_MAIN(ClassOverviewPageTest)
#include "ClassOverviewPageTest.moc"
