// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A week of practice rounds, as a family would play them, on the real
// program in an X display under a window manager with real keys. The
// program is started once a day for seven days under a clock moved by
// libfaketime, so that the record's days are the week's. A scripted child
// plays "练难题" each day: it answers in 4-9 s of the game's time, types a
// wrong first digit a quarter of the time, never knows three sums, and
// copies every missed sum from the panel. After each round the parent's
// view is read back: 记录 › 练习记录 › 掌握情况, exported as CSV with real
// keys. Checked each day: the round flew all its planes, no sum took more
// than a fifth of them, the learned count the page gives rose, and "慢"
// stands only on sums whose last right answer came over the limit.
// PELORIN_RECORD_FILE names the record file (play-record);
// PELORIN_FAKETIME_LIBRARY names libfaketime; PELORIN_PRACTICE_SCREENSHOTS,
// if set, is a folder for a picture of each day's end panel.
#include "PracticeWeekChild.h"
#include "RecordFile.h"
#include "TopBarQuestion.h"
#include "XDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using e2e::StudyShown;

namespace {

// The game's clocks run this many times as fast as the test's: a week of
// rounds, a quarter of an hour of play, in a couple of minutes.
constexpr int gameSpeed = 15;
// The record keeps the round's planes; the README promises about fifteen.
constexpr int roundPlanes = 15;
// A new player's fluency threshold, which the family's page judges by.
constexpr int thresholdMs = 6000;
constexpr int days = 7;

using e2e::sqlite;

// The mastery CSV's rows: the sum (its trailing "=" dropped) and its status.
QHash<QString, QString> masteryRows(const QString &file)
{
    QFile csv(file);
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> rows;
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // 玩家,玩法,题目,答案,掌握情况,…: no field of ours has a comma.
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() >= 5)
            rows.insert(fields[2].chopped(1), fields[4]);
    }
    return rows;
}

} // namespace

class PracticeWeekTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aChildPlaysAWeek();

private:
    QImage client() const { return e2e::grab(QRect(origin, QSize(e2e::questionGrabWidth, e2e::questionGrabHeight))); }
    QString sql(const QString &query) const { return sqlite(recordFile, query); }
    void startDay(int day);
    void closeGame();
    void pickPracticeRound();
    // Plays the round to its end panel; false if it stalled.
    bool playRound();
    void playPlane(const QString &sum);
    // Waits `gameMs` of the game's time; false as soon as a panel covers the
    // playfield (the plane reached its house), true if none did.
    bool thinkUnlessPanel(int gameMs);
    // Types the missed sum's answer into the panel's boxes, unless done.
    void copy(const QString &sum);
    void type(const QString &digits) const;
    void checkRound(int day);
    // The page 掌握情况 as its CSV export gives it: each sum's status.
    QHash<QString, QString> masteryShown(int day);

    PracticeWeekChild child;
    // A game left running by a failure is killed with the test.
    QProcess game;
    QString gamePath;
    QString faketime;
    QString recordFile;
    QTemporaryDir exports;
    QString windowId;
    QPoint origin;
    QList<int> learnedByDay;
};

void PracticeWeekTest::initTestCase()
{
    gamePath = qEnvironmentVariable("PELORIN_GAME");
    recordFile = qEnvironmentVariable("PELORIN_RECORD_FILE");
    QVERIFY2(!gamePath.isEmpty() && !recordFile.isEmpty(), "run through play-record");
    faketime = qEnvironmentVariable("PELORIN_FAKETIME_LIBRARY");
    QVERIFY2(QFileInfo::exists(faketime), "libfaketime was not found: scripts/setup installs it (faketime)");
    QVERIFY(exports.isValid());
}

void PracticeWeekTest::startDay(int day)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), faketime);
    // The day's five o'clock, the clocks running gameSpeed times fast. The
    // monotonic clock must be sped up too (no FAKETIME_DONT_FAKE_MONOTONIC):
    // Qt's timers and the game's answer times run on it, and libfaketime
    // shortens poll timeouts by the same factor, so the planes' flights, the
    // answer times and the child's thinking all keep one clock.
    environment.insert(QStringLiteral("FAKETIME"),
                       QStringLiteral("@2026-03-%1 17:00:00 x%2").arg(day + 1, 2, 10, QLatin1Char('0')).arg(gameSpeed));
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(gamePath, {});
    QVERIFY(game.waitForStarted());
    windowId = e2e::findWindow(QStringLiteral("^Pelorin$"));
    QVERIFY2(!windowId.isEmpty(), "the game's window did not appear");
    origin = e2e::clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    e2e::xdotool({"windowfocus", "--sync", windowId});
}

void PracticeWeekTest::closeGame()
{
    // As a child closes it: the window manager's Alt+F4.
    e2e::xdotool({"windowfocus", "--sync", windowId});
    e2e::pressKey("alt+F4");
    QVERIFY2(game.waitForFinished(10000), "Alt+F4 did not close the game");
}

void PracticeWeekTest::pickPracticeRound()
{
    // "开始" › "练难题": the first item below the five modes.
    QVERIFY(e2e::openStartMenu(origin));
    QTest::qWait(300);
    for (int item = 0; item < 6; ++item)
        e2e::pressKey("Down");
    e2e::pressKey("Return");
    e2e::xdotool({"mousemove", QString::number(origin.x() + 300), QString::number(origin.y() + 250)});
}

void PracticeWeekTest::type(const QString &digits) const
{
    for (const QChar digit : digits)
        e2e::pressKey(QString(digit));
}

bool PracticeWeekTest::thinkUnlessPanel(int gameMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < gameMs / gameSpeed) {
        if (e2e::practicePanelShown(client()))
            return false;
        QTest::qWait(5);
    }
    return true;
}

void PracticeWeekTest::copy(const QString &sum)
{
    const auto study = [this] { return e2e::practiceStudyShown(client()); };
    QVERIFY2(QTest::qWaitFor([&] { return study() != StudyShown::No; }, 30000),
             qPrintable(QStringLiteral("no panel came after missing %1").arg(sum)));
    // Digits typed as the panel came went into its boxes already.
    if (study() == StudyShown::ToCopy) {
        QTest::qWait(child.glanceMs() / gameSpeed);
        type(sum.section('=', 1));
    }
    QVERIFY2(QTest::qWaitFor([&] { return study() == StudyShown::Copied; }, 5000),
             qPrintable(QStringLiteral("%1 was not copied").arg(sum)));
}

void PracticeWeekTest::playPlane(const QString &sum)
{
    const QString answer = sum.section('=', 1);
    if (!thinkUnlessPanel(child.thinkingMs())) {
        copy(sum);
        return;
    }
    if (!child.knows(sum)) {
        // A wrong guess, or nothing; the plane flies on to its house.
        if (child.guesses())
            e2e::pressKey(child.wrongFirstDigit(answer));
        copy(sum);
        return;
    }
    if (child.slips()) {
        e2e::pressKey(child.wrongFirstDigit(answer));
        QTest::qWait(child.glanceMs() / gameSpeed);
        type(answer);
        // A plane answered after a wrong digit is a miss: its panel follows.
        copy(sum);
        return;
    }
    type(answer);
}

bool PracticeWeekTest::playRound()
{
    QString last;
    QElapsedTimer sinceLast;
    sinceLast.start();
    int planes = 0;
    // A round's planes, each at most a flight and a panel: far less than this.
    QElapsedTimer round;
    round.start();
    while (round.elapsed() < 120000) {
        const QImage now = client();
        const StudyShown study = e2e::practiceStudyShown(now);
        if (study == StudyShown::ToCopy) {
            // A plane that reached its house while the child was not looking.
            copy(last);
            continue;
        }
        const bool panel = e2e::practicePanelShown(now);
        // The panel with no sum on it after the planes: the round's end (before
        // them it is the caption while the round is made).
        if (panel && study == StudyShown::No && planes > 0)
            return true;
        const QString sum = panel ? QString() : e2e::sumShown(now);
        // The top bar keeps a plane's sum until the next one's replaces it; a
        // sum flown twice running (the round avoids it) shows as a plane
        // still there long after the next launch was due.
        if (!sum.isEmpty() && (sum != last || sinceLast.elapsed() > 20000 / gameSpeed)) {
            ++planes;
            child.meets(sum);
            playPlane(sum);
            if (QTest::currentTestFailed())
                return false;
            last = sum;
            sinceLast.restart();
        }
    }
    return false;
}

QHash<QString, QString> PracticeWeekTest::masteryShown(int day)
{
    // "记录" › "练习记录": from the open "开始" menu, Right past "视图", then a
    // click on the item under the marked title.
    if (!e2e::openStartMenu(origin))
        return {};
    const auto menuBar = [this] { return e2e::grab(QRect(origin, QSize(300, 200))); };
    for (int menu = 0; menu < 2; ++menu) {
        const QImage shown = menuBar();
        e2e::pressKey("Right");
        if (!QTest::qWaitFor([&] { return menuBar() != shown; }, 5000))
            return {};
    }
    int titleX = -1;
    if (!QTest::qWaitFor([&] { return (titleX = e2e::markedMenuTitle(origin)) > 0; }, 5000))
        return {};
    QTest::qWait(300);
    e2e::xdotool({"mousemove", QString::number(origin.x() + titleX + 15), QString::number(origin.y() + 10),
                  "click", "1"});
    const QString recordWindow = e2e::findWindow(QStringLiteral("^练习记录$"));
    if (recordWindow.isEmpty())
        return {};
    e2e::xdotool({"windowfocus", "--sync", recordWindow});
    QTest::qWait(500);
    // 最近30局, 每天练习, 最难的题, 掌握情况; the focus goes with the page to
    // its grids' scroll area, and Tab on to the page's export button.
    for (int page = 0; page < 3; ++page) {
        e2e::pressKey("ctrl+Tab");
        QTest::qWait(200);
    }
    e2e::pressKey("Tab");
    e2e::pressKey("space");
    const QString dialog = e2e::findWindow(QStringLiteral("^导出掌握情况CSV$"));
    if (dialog.isEmpty())
        return {};
    e2e::xdotool({"windowfocus", "--sync", dialog});
    QTest::qWait(300);
    const QString file = QDir(exports.path()).filePath(QStringLiteral("day%1.csv").arg(day));
    e2e::pressKey("ctrl+a");
    e2e::xdotool({"type", "--delay", "20", file});
    e2e::pressKey("Return");
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 10000))
        return {};
    e2e::xdotool({"windowfocus", "--sync", recordWindow});
    e2e::pressKey("Escape");
    if (!QTest::qWaitFor([] { return !e2e::windowShown(QStringLiteral("^练习记录$")); }, 5000))
        return {};
    return masteryRows(file);
}

void PracticeWeekTest::checkRound(int day)
{
    const QString date = QStringLiteral("2026-03-%1").arg(day + 1, 2, 10, QLatin1Char('0'));
    // The round is kept as played on the moved clock's day, whole.
    QTRY_COMPARE_WITH_TIMEOUT(sql("SELECT COUNT(*) FROM games WHERE ending = 'over'"), QString::number(day), 5000);
    const QString game = sql("SELECT MAX(id) FROM games");
    QCOMPARE(sql("SELECT COUNT(*) FROM games"), QString::number(day));
    QCOMPARE(sql("SELECT mode || '|' || date(started_at / 1000, 'unixepoch', 'localtime') FROM games "
                 "WHERE id = " + game),
             QStringLiteral("6|") + date);
    const int planes = sql("SELECT COUNT(*) FROM planes WHERE game_id = " + game).toInt();
    const QString most = sql("SELECT COUNT(*) || '|' || question FROM planes WHERE game_id = " + game +
                             " GROUP BY question ORDER BY COUNT(*) DESC LIMIT 1");
    const QString answers = sql("SELECT COUNT(*) || ' right, ' || MIN(answer_ms) || '-' || MAX(answer_ms) || ' ms' "
                                "FROM planes WHERE crashed = 0 AND wrong_keys = 0 AND game_id = " + game);
    qInfo("day %d (%s): %d planes, %d sums, the most flown %s; %s", day, qPrintable(date), planes,
          sql("SELECT COUNT(DISTINCT question) FROM planes WHERE game_id = " + game).toInt(), qPrintable(most),
          qPrintable(answers));
    QCOMPARE(planes, roundPlanes);
    QVERIFY2(most.section('|', 0, 0).toInt() * 5 <= planes,
             qPrintable(QStringLiteral("%1 took more than a fifth of the round").arg(most.section('|', 1))));
}

void PracticeWeekTest::aChildPlaysAWeek()
{
    const QString screenshots = qEnvironmentVariable("PELORIN_PRACTICE_SCREENSHOTS");
    int learnedBefore = 0;
    for (int day = 1; day <= days; ++day) {
        QElapsedTimer dayTook;
        dayTook.start();
        startDay(day);
        if (QTest::currentTestFailed())
            return;
        pickPracticeRound();
        QVERIFY2(playRound(), qPrintable(QStringLiteral("day %1: the round stalled").arg(day)));
        if (!screenshots.isEmpty()) {
            QTest::qWait(300);
            e2e::grab(e2e::windowRect(windowId))
                .save(QDir(screenshots).filePath(QStringLiteral("week-day%1.png").arg(day)));
        }
        checkRound(day);
        if (QTest::currentTestFailed())
            return;

        const QHash<QString, QString> mastery = masteryShown(day);
        QVERIFY2(!mastery.isEmpty(), qPrintable(QStringLiteral("day %1: the mastery page was not exported").arg(day)));
        QStringList learned, slow;
        for (auto row = mastery.cbegin(); row != mastery.cend(); ++row) {
            if (row.value() == QStringLiteral("已熟练"))
                learned << row.key();
            else if (row.value() == QStringLiteral("答对但慢"))
                slow << row.key();
        }
        learned.sort();
        slow.sort();
        qInfo("day %d: 已熟练 %lld (%s); 慢 %s; never known %s", day, learned.size(), qPrintable(learned.join(' ')),
              qPrintable(slow.join(' ')), qPrintable(child.unknownSums().join(' ')));
        // "慢" only where the sum's last right answer (no wrong digit, not
        // crashed) came over the limit.
        for (const QString &sum : std::as_const(slow)) {
            const QString last = sql("SELECT answer_ms FROM planes WHERE question = '" + sum +
                                     "' AND crashed = 0 AND wrong_keys = 0 AND answer_ms IS NOT NULL "
                                     "ORDER BY launched_at DESC, id DESC LIMIT 1");
            QVERIFY2(last.toInt() > thresholdMs,
                     qPrintable(QStringLiteral("day %1: %2 is marked slow, its last right answer took %3 ms")
                                    .arg(day).arg(sum, last.isEmpty() ? QStringLiteral("no") : last)));
        }
        learnedByDay << static_cast<int>(learned.size());
        closeGame();
        if (QTest::currentTestFailed())
            return;
        qInfo("day %d took %lld s", day, dayTook.elapsed() / 1000);
    }
    // Checked after the week, so that a week that does not rise still shows
    // all its figures.
    QStringList figures;
    for (const int learned : std::as_const(learnedByDay))
        figures << QString::number(learned);
    qInfo("learned by day: %s", qPrintable(figures.join(' ')));
    for (const int learned : std::as_const(learnedByDay)) {
        QVERIFY2(learned > learnedBefore,
                 qPrintable(QStringLiteral("the learned count, day by day: ") + figures.join(' ')));
        learnedBefore = learned;
    }
}

QTEST_MAIN(PracticeWeekTest)
#include "PracticeWeekTest.moc"
