// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a short game of the real program in an X display with real keys (a
// wrong key, a right answer, a plane left to crash), opens 记录 › 练习记录,
// checks that the window lists the game, and checks the rows of the record
// file with the sqlite3 tool after the program is killed mid-game.
// PELORIN_RECORD_FILE names the record file; PELORIN_RECORD_SCREENSHOT, if
// set, is where a picture of the record window goes (and, should it not
// open, one of the whole screen beside it, with ".failed.png" added).
#include "RecordFile.h"
#include "TopBarQuestion.h"
#include "XDisplay.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

// The questions of the first mode, "演示".
const QStringList demoProblems{"1+1=2", "1+2=3", "2+2=4", "2+3=5", "3+3=6", "3+4=7", "4+4=8",
                               "4+5=9", "5+5=10", "9-1=8", "9-7=2", "5-2=3", "8-4=4", "6-1=5"};

using e2e::sqlite;

} // namespace

class RecordPlayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsAShortGame();

private:
    QImage client(int width, int height) const { return e2e::grab(QRect(origin, QSize(width, height))); }
    // The question in the top bar among the mode's; empty when none is shown.
    QString questionShown() const
    {
        return e2e::sumShown(client(e2e::questionGrabWidth, e2e::questionGrabHeight), demoProblems);
    }
    void openStartMenu() { QVERIFY(e2e::openStartMenu(origin)); }
    int markedMenuTitle() const { return e2e::markedMenuTitle(origin); }
    QString sql(const QString &query) const;

    QProcess game;
    QString windowId;
    QPoint origin;
    QString recordFile;
};

void RecordPlayTest::initTestCase()
{
    const QString path = qEnvironmentVariable("PELORIN_GAME");
    recordFile = qEnvironmentVariable("PELORIN_RECORD_FILE");
    QVERIFY2(!path.isEmpty() && !recordFile.isEmpty(), "run through play-record");
    // Not e2e::Game: this test kills the game mid-game itself.
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(path, {});
    QVERIFY(game.waitForStarted());
    windowId = e2e::findWindow(QStringLiteral("^Pelorin$"));
    QVERIFY2(!windowId.isEmpty(), "the game's window did not appear");
    origin = e2e::clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    e2e::xdotool({"windowfocus", "--sync", windowId});
}

void RecordPlayTest::cleanupTestCase()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(3000);
    }
}

QString RecordPlayTest::sql(const QString &query) const
{
    return sqlite(recordFile, query);
}

void RecordPlayTest::recordsAShortGame()
{
    QVERIFY2(!QFile::exists(recordFile), "the record was made before any game");

    // "开始" › "演示", its first item.
    openStartMenu();
    QTest::qWait(300);
    e2e::xdotool({"mousemove", QString::number(origin.x() + 30), QString::number(origin.y() + 10), "click", "1"});
    QString first;
    QTRY_VERIFY_WITH_TIMEOUT(!(first = questionShown()).isEmpty(), 5000);
    e2e::xdotool({"mousemove", QString::number(origin.x() + 300), QString::number(origin.y() + 200)});
    qInfo("first plane: %s", qPrintable(first));

    // A wrong digit (one the answer does not begin with), then the answer.
    const QString answer = first.section('=', 1);
    const QString wrong = answer.startsWith('1') ? "7" : "1";
    e2e::pressKey(wrong);
    for (const QChar digit : answer)
        e2e::pressKey(QString(digit));

    // The first plane is written when the second takes off; that one is
    // left to crash, and is written when the third takes off.
    QTRY_COMPARE_WITH_TIMEOUT(sql("SELECT COUNT(*) FROM planes"), QStringLiteral("1"), 10000);
    const QString second = questionShown();
    QVERIFY(!second.isEmpty());
    qInfo("second plane, left to crash: %s", qPrintable(second));
    QTRY_VERIFY_WITH_TIMEOUT(sql("SELECT COUNT(*) FROM planes").toInt() == 2, 70000);

    // "记录" › "练习记录": from the open "开始" menu, past "视图", then a click
    // on the item under the marked title (keys sent at once to a menu just
    // opened can be lost).
    openStartMenu();
    for (int menu = 0; menu < 2; ++menu) {
        const QImage shown = client(300, 200);
        e2e::pressKey("Right");
        QTRY_VERIFY_WITH_TIMEOUT(client(300, 200) != shown, 5000);
    }
    int titleX = -1;
    QTRY_VERIFY_WITH_TIMEOUT((titleX = markedMenuTitle()) > 0, 5000);
    QTest::qWait(300);
    e2e::xdotool({"mousemove", QString::number(origin.x() + titleX + 15), QString::number(origin.y() + 10),
                  "click", "1"});
    const QString recordWindow = e2e::findWindow(QStringLiteral("^练习记录$"));
    if (recordWindow.isEmpty() && !qEnvironmentVariableIsEmpty("PELORIN_RECORD_SCREENSHOT"))
        e2e::grab(QRect(0, 0, 1024, 768)).save(qEnvironmentVariable("PELORIN_RECORD_SCREENSHOT") + ".failed.png");
    QVERIFY2(!recordWindow.isEmpty(), "the record window did not open");
    e2e::xdotool({"windowfocus", "--sync", recordWindow});
    QTest::qWait(500);

    // The games table has the focus: Ctrl+C copies its rows.
    QGuiApplication::clipboard()->clear();
    e2e::pressKey("ctrl+c");
    QString copied;
    QTRY_VERIFY_WITH_TIMEOUT(!(copied = QGuiApplication::clipboard()->text()).isEmpty(), 5000);
    const QStringList rows = copied.trimmed().split('\n');
    QCOMPARE(rows.size(), 2); // the header and the one game
    const QStringList cells = rows[1].split('\t');
    QCOMPARE(cells.size(), 8);
    // Right answers, wrong keys, houses lost, the share of the finished planes
    // answered right (one shot down, one crashed), how it ended.
    QCOMPARE(cells.mid(3), (QStringList{"1", "1", "1", "50%", "没有玩完"}));

    const QString screenshot = qEnvironmentVariable("PELORIN_RECORD_SCREENSHOT");
    if (!screenshot.isEmpty())
        e2e::grab(e2e::windowRect(recordWindow)).save(screenshot);
    e2e::pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::windowShown(QStringLiteral("^练习记录$")), 5000);

    // Killed mid-game: every plane written so far stays.
    game.kill();
    QVERIFY(game.waitForFinished(5000));
    QCOMPARE(sql("PRAGMA user_version"), QStringLiteral("5"));
    // No classroom server is named: nothing waits to be sent to one.
    QCOMPARE(sql("SELECT COUNT(*) FROM classroom_outbox"), QStringLiteral("0"));
    // Marked as the game's own: "PLRN".
    QCOMPARE(sql("PRAGMA application_id"), QString::number(0x504C524E));
    QCOMPARE(sql("SELECT mode, right_answers, wrong_keys, houses_lost, ending FROM games"),
             QStringLiteral("1|1|1|1|playing"));
    QCOMPARE(sql("SELECT number, question || '=' || answer, answer_ms > 0, crashed, wrong_keys FROM planes ORDER BY number"),
             QStringLiteral("1|%1|1|0|1\n2|%2||1|0").arg(first, second));
    // Nothing typed before it, and the key by its name.
    QCOMPARE(sql("SELECT typed || '|' || key_name FROM wrong_keys"), "|" + wrong);
}

QTEST_MAIN(RecordPlayTest)
#include "RecordPlayTest.moc"
