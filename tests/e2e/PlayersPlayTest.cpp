// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player added and a game played by the real program in an X display with
// real keys: 玩家 › 添加玩家…, the name typed, the title naming the player,
// a game of 10以内加法 lost on five wrong keys, the top ten offering the
// player's name, and the rows of the record file belonging to the player.
// The game started again shows the player picked. PELORIN_RECORD_FILE names
// the record file; the lists are beside it.
#include "RecordFile.h"
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

using e2e::sqlite;

} // namespace

class PlayersPlayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPlayerAddedOwnsTheGame();

private:
    QImage client(int width, int height) const { return e2e::grab(QRect(origin, QSize(width, height))); }
    bool startGame(const QString &title);
    void openStartMenu() { QVERIFY(e2e::openStartMenu(origin)); }
    int markedMenuTitle() const { return e2e::markedMenuTitle(origin); }
    QString sql(const QString &query) const { return sqlite(recordFile, query); }

    QString path;
    QProcess game;
    QString windowId;
    QPoint origin;
    QString recordFile;
};

void PlayersPlayTest::initTestCase()
{
    path = qEnvironmentVariable("PELORIN_GAME");
    recordFile = qEnvironmentVariable("PELORIN_RECORD_FILE");
    QVERIFY2(!path.isEmpty() && !recordFile.isEmpty(), "run through play-record");
    QVERIFY(startGame(QStringLiteral("^Pelorin$")));
}

void PlayersPlayTest::cleanupTestCase()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(3000);
    }
}

bool PlayersPlayTest::startGame(const QString &title)
{
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(path, {});
    if (!game.waitForStarted())
        return false;
    windowId = e2e::findWindow(title);
    if (windowId.isEmpty())
        return false;
    origin = e2e::clientOrigin(windowId);
    e2e::xdotool({"windowfocus", "--sync", windowId});
    return !origin.isNull();
}

void PlayersPlayTest::aPlayerAddedOwnsTheGame()
{
    // "玩家" › "添加玩家…": from the open "开始" menu, past "视图" and "记录",
    // then a click on the first item under the marked title.
    openStartMenu();
    for (int menu = 0; menu < 3; ++menu) {
        const QImage shown = client(360, 200);
        e2e::pressKey("Right");
        QTRY_VERIFY_WITH_TIMEOUT(client(360, 200) != shown, 5000);
    }
    int titleX = -1;
    QTRY_VERIFY_WITH_TIMEOUT((titleX = markedMenuTitle()) > 0, 5000);
    QTest::qWait(300);
    e2e::xdotool({"mousemove", QString::number(origin.x() + titleX + 15), QString::number(origin.y() + 10),
                  "click", "1"});
    const QString dialog = e2e::findWindow(QStringLiteral("^添加玩家$"));
    QVERIFY2(!dialog.isEmpty(), "the name dialog did not open");
    e2e::xdotool({"windowfocus", "--sync", dialog});
    QTest::qWait(300);
    // A name refused first: the dialog says so and stays.
    e2e::pressKey("Return");
    QTest::qWait(500);
    QVERIFY(e2e::windowShown(QStringLiteral("^添加玩家$")));
    e2e::xdotool({"type", "--delay", "50", "Lea"});
    e2e::pressKey("Return");
    QVERIFY2(!e2e::findWindow(QStringLiteral("^Pelorin - Lea$")).isEmpty(), "the title did not name the player");
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::windowShown(QStringLiteral("^添加玩家$")), 5000);
    QCOMPARE(sql("SELECT name FROM players"), QStringLiteral("Lea"));

    // "开始" › "10以内加法", the second item.
    e2e::xdotool({"windowfocus", "--sync", windowId});
    openStartMenu();
    QTest::qWait(300);
    e2e::pressKey("Down");
    e2e::pressKey("Down");
    e2e::pressKey("Return");
    QTRY_VERIFY_WITH_TIMEOUT(e2e::questionShown(client(120, 30)), 5000);
    // Five wrong keys lose the game.
    for (int lives = 0; lives < 5; ++lives) {
        e2e::pressKey("a");
        QTest::qWait(150);
    }
    const QString topTen = e2e::findWindow(QStringLiteral("^排行榜$"));
    QVERIFY2(!topTen.isEmpty(), "the top ten did not open");
    // The player's name is offered: Enter, once the keys are taken, keeps it.
    QTest::qWait(800);
    e2e::pressKey("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::windowShown(QStringLiteral("^排行榜$")), 5000);
    QFile list(QFileInfo(recordFile).dir().filePath(QStringLiteral("qtvax2.tmp")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QVERIFY2(list.readAll().startsWith("Lea,0"), "the list does not begin with the player's name");

    // The game's rows are the player's.
    QTRY_COMPARE_WITH_TIMEOUT(sql("SELECT ending FROM games"), QStringLiteral("over"), 10000);
    QCOMPARE(sql("PRAGMA user_version"), QStringLiteral("5"));
    QCOMPARE(sql("SELECT COUNT(*) FROM games JOIN players ON players.id = games.player_id WHERE players.name = 'Lea'"),
             QStringLiteral("1"));
    QCOMPARE(sql("SELECT mode, wrong_keys FROM games"), QStringLiteral("2|5"));
    QVERIFY(sql("SELECT COUNT(*) FROM planes JOIN games ON games.id = planes.game_id "
                "JOIN players ON players.id = games.player_id WHERE players.name = 'Lea'").toInt() >= 1);
    QCOMPARE(sql("SELECT COUNT(*) FROM planes JOIN games ON games.id = planes.game_id WHERE games.player_id IS NULL"),
             QStringLiteral("0"));

    // Started again, the game names the player at once.
    game.terminate();
    QVERIFY(game.waitForFinished(5000));
    QVERIFY2(startGame(QStringLiteral("^Pelorin - Lea$")), "the player picked was not remembered");
}

QTEST_MAIN(PlayersPlayTest)
#include "PlayersPlayTest.moc"
