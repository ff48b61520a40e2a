// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice round in the main window, offscreen: the sum shown after a
// miss, the keys that answer, the panel at the end, and a round played with
// no record. The test runs from a folder of its own, where the game keeps
// its record, so it can take the record away.
#include "window/MainWindow.h"
#include "language/GameTranslations.h"
#include "learning/Pace.h"
#include "learning/PracticeFacts.h"
#include "players/PlayersMenu.h"
#include "record/PlayerRecords.h"
#include "playfield/PracticePanel.h"
#include "record/PracticeRecorder.h"
#include "scores/HighScoreWindow.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QTest>

using pelorin::GameRules;
using pelorin::MainWindow;
using pelorin::PracticePanel;

namespace {

QString recordFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("practice.sqlite"));
}

void removeRecord()
{
    QDir().rmdir(recordFile());
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(recordFile() + suffix);
}

// A digit that neither is nor begins the answer.
Qt::Key wrongDigitFor(const std::string &answer)
{
    const int first = answer.at(0) - '0';
    return Qt::Key(Qt::Key_0 + (first + 1) % 10);
}

} // namespace

class PracticeRoundWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aMissShowsTheWholeSumBeforeTheNextPlane();
    void strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock_data();
    void strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock();
    void theRoundEndsWithAPanelAndNoTopTen();
    void aRoundFromTheRecordReviewsDueSumsAtTheChildsPace();
    void thePlayersRoundDrawsFromTheirSetsIntoTheirRecord();
    void withoutARecordItPlaysAtRandomAndSaysSoOnce();
    void aModePickedWhileTheHistoryIsReadWins();
    void theRoundBeingMadeIsSaidOnThePlayfield();

private:
    // Games played days ago, written by the game's own recorder before the
    // window opens: each sum answered right after answerMs, without a wrong key.
    static void recordEarlierGames(const QStringList &sums, const QList<int> &daysAgo, int answerMs);
    void startRound();
    void type(const std::string &digits, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void loseAllLives();
    PracticePanel &panel() { return window->practicePanel(); }
    const pelorin::GameState &state() { return window->rules().state(); }

    ScratchConfigFolder configFolder;
    MainWindow *window = nullptr;
};

void PracticeRoundWindowTest::init()
{
    removeRecord();
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void PracticeRoundWindowTest::cleanup()
{
    delete window;
    window = nullptr;
    removeRecord();
}

void PracticeRoundWindowTest::recordEarlierGames(const QStringList &sums, const QList<int> &daysAgo, int answerMs)
{
    qint64 wall = 0;
    qint64 steady = 0;
    pelorin::PracticeRecorder recorder([] { return QCoreApplication::applicationDirPath(); },
                                       {[&] { return wall; }, [&] { return steady; }});
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const int days : daysAgo) {
        wall = now - days * qint64(24 * 3600 * 1000);
        recorder.gameStarted(2);
        for (const QString &sum : sums) {
            recorder.planeLaunched(sum.section('=', 0, 0).toStdString(), sum.section('=', 1).toStdString());
            steady += answerMs;
            wall += answerMs;
            recorder.rightAnswer(100);
            steady += 1000;
            wall += 1000;
        }
        recorder.gameOver(100);
    }
    recorder.close();
}

void PracticeRoundWindowTest::startRound()
{
    window->findChild<QAction *>(QStringLiteral("practiceRoundAction"))->trigger();
    // The history is read on the record's thread first.
    QTRY_VERIFY(window->rules().practising());
    QCOMPARE(state().mode, GameRules::practiceMode);
}

void PracticeRoundWindowTest::type(const std::string &digits, Qt::KeyboardModifiers modifiers)
{
    for (const char digit : digits)
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + (digit - '0')), modifiers);
}

void PracticeRoundWindowTest::loseAllLives()
{
    while (state().playing) {
        // Between planes (the sum shown) keys wait; the round goes on after.
        QTRY_VERIFY(panel().showing() != PracticePanel::Showing::Fact);
        QTest::keyClick(window, wrongDigitFor(state().expectedAnswer));
    }
}

void PracticeRoundWindowTest::aMissShowsTheWholeSumBeforeTheNextPlane()
{
    startRound();
    const QString question = window->findChild<QLabel *>(QStringLiteral("questionLabel"))->text();
    const std::string answer = state().expectedAnswer;
    QTest::keyClick(window, wrongDigitFor(answer));
    QCOMPARE(state().lastLifeIndex, 3);
    // Answered right after all, the plane is shot down; then the sum.
    type(answer);
    QTRY_COMPARE_WITH_TIMEOUT(panel().showing(), PracticePanel::Showing::Fact, 3000);
    QCOMPARE(panel().lines(), QStringList{question + QLatin1Char('=') + QString::fromStdString(answer)});
    QVERIFY(panel().isVisible());
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("planeLabel"))->isVisible());
    // About 2 s, then the next plane.
    QTest::qWait(1500);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Fact);
    QTRY_COMPARE_WITH_TIMEOUT(panel().showing(), PracticePanel::Showing::Nothing, 2000);
    QVERIFY(!panel().isVisible());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("planeLabel"))->isVisible());
    QVERIFY(state().playing);
}

void PracticeRoundWindowTest::strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock_data()
{
    QTest::addColumn<bool>("numLock");
    QTest::newRow("Num Lock on") << true;
    QTest::newRow("Num Lock off") << false;
}

void PracticeRoundWindowTest::strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock()
{
    QFETCH(bool, numLock);
    startRound();
    for (const Qt::Key stray : {Qt::Key_Shift, Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(window, stray);
    QCOMPARE(state().lastLifeIndex, 4);
    QVERIFY(state().typedDigits.empty());

    // The keypad's digits as the keys printed under them when Num Lock is off.
    const Qt::Key offKeys[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                               Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
    for (const char digit : state().expectedAnswer) {
        const int value = digit - '0';
        QTest::keyClick(window, numLock ? Qt::Key(Qt::Key_0 + value) : offKeys[value], Qt::KeypadModifier);
    }
    QVERIFY(state().missileFired);
    QCOMPARE(state().lastLifeIndex, 4);
}

void PracticeRoundWindowTest::theRoundEndsWithAPanelAndNoTopTen()
{
    startRound();
    const int interval = state().flightInterval;
    loseAllLives();
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QVERIFY(panel().isVisible());
    const QStringList lines = panel().lines();
    QCOMPARE(lines.value(0), QStringLiteral("练完了！"));
    // A new player has learned and reviewed nothing yet: no line of noughts.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("这一轮答对了 0 道，一共 ")), qPrintable(lines.value(1)));
    // A new player: the game's slowest pace, held the whole round.
    QCOMPARE(interval, GameRules::startInterval);
    auto *topTen = window->findChild<pelorin::HighScoreWindow *>();
    QVERIFY(!topTen || !topTen->isVisible());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("pauseAction"))->isEnabled());

    // The record keeps the round as a practice round.
    window->practiceRecorder().waitForWrites();
    pelorin::PracticeSummary summary;
    QVERIFY(window->practiceRecorder().readSummary(GameRules::practiceMode, &summary));
    QCOMPARE(summary.games, 1);
    QCOMPARE(summary.recentGames.size(), std::size_t(1));
    QCOMPARE(summary.recentGames[0].wrongKeys, 5);

    // The next game takes the panel away.
    window->pickMode(2);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QVERIFY(!panel().isVisible());
}

void PracticeRoundWindowTest::aRoundFromTheRecordReviewsDueSumsAtTheChildsPace()
{
    // 7+8 fluent three and two days ago: learned, and its review due since
    // yesterday. Six answers at 4 s give the child's pace.
    delete window;
    recordEarlierGames({"7+8=15", "7+8=15", "7+8=15"}, {3, 2}, 4000);
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    startRound();
    QVERIFY(window->practiceRounds().planned());
    const int pace = pelorin::learning::Pace::flightIntervalMs(4000);
    QVERIFY(pace < GameRules::startInterval);
    QCOMPARE(state().flightInterval, pace);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("questionLabel"))->text(), QStringLiteral("7+8"));
    type(state().expectedAnswer);
    QVERIFY(state().missileFired);
    // No speed-up after a right answer.
    QCOMPARE(state().flightInterval, pace);
    QTRY_VERIFY(!state().missileFired);
    QCOMPARE(state().flightInterval, pace);

    loseAllLives();
    const QStringList lines = panel().lines();
    QCOMPARE(lines.value(1), QStringLiteral("今天学会了 0 道题，复习了 1 道"));
    QCOMPARE(lines.value(2), QStringLiteral("这一轮答对了 1 道，一共 2 道"));

    // Each count with its own plural.
    pelorin::GameTranslations translations;
    translations.use(pelorin::Language::English);
    QCOMPARE(window->practiceRounds().roundEndLines(),
             (QStringList{"All done!", "Today you learned 0 sums and went over 1 sum",
                          "This round: 1 right out of 2 sums"}));
    translations.use(pelorin::Language::TraditionalChinese);
    QCOMPARE(window->practiceRounds().roundEndLines(),
             (QStringList{QStringLiteral("練完了！"), QStringLiteral("今天學會了 0 道題，複習了 1 道"),
                          QStringLiteral("這一輪答對了 1 道，一共 2 道")}));
    translations.use(pelorin::Language::SimplifiedChinese);
}

void PracticeRoundWindowTest::thePlayersRoundDrawsFromTheirSetsIntoTheirRecord()
{
    pelorin::PracticeRecord *record = window->practiceRecord().record();
    QVERIFY(record);
    qint64 ming = 0;
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    // 小明 practises 20以内减法 only.
    const pelorin::PlayerPractice practice{pelorin::learning::defaultThresholdMs, 1 << (5 - 2)};
    QVERIFY(record->setPlayerPractice(ming, practice));
    window->playersMenu().pick(pelorin::PlayerRecord{ming, QStringLiteral("小明"), practice});

    startRound();
    QVERIFY(window->practiceRounds().planned());
    for (int plane = 0; plane < 3; ++plane) {
        const QString question = window->findChild<QLabel *>(QStringLiteral("questionLabel"))->text();
        const auto fact = pelorin::learning::PracticeFacts::game().find(question.toStdString());
        QVERIFY2(fact && pelorin::learning::PracticeFacts::game()[*fact].set == 5, qPrintable(question));
        type(state().expectedAnswer);
        QTRY_VERIFY(!state().missileFired);
    }
    loseAllLives();
    window->practiceRecorder().waitForWrites();
    pelorin::PlayerShare share;
    QVERIFY(record->readPlayerShare(ming, &share));
    QCOMPARE(share.games, 1);
    // The three answered, and the one the five wrong keys were typed at.
    QCOMPARE(share.planes, 4);
}

void PracticeRoundWindowTest::withoutARecordItPlaysAtRandomAndSaysSoOnce()
{
    // A folder where the record file should be: it cannot be opened.
    QVERIFY(QDir().mkdir(recordFile()));
    startRound();
    QVERIFY(!window->practiceRounds().planned());
    loseAllLives();
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QCOMPARE(panel().lines().size(), 3);
    QCOMPARE(panel().lines().value(0), QStringLiteral("练完了！"));
    QVERIFY2(panel().lines().last().startsWith(QStringLiteral("给家长：")), qPrintable(panel().lines().last()));
    // For a look at how it reads.
    if (const QString folder = qEnvironmentVariable("PELORIN_PRACTICE_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QStringLiteral("practice-no-record.png")));

    // Said once.
    startRound();
    loseAllLives();
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QCOMPARE(panel().lines().size(), 2);
    QCOMPARE(panel().lines().value(0), QStringLiteral("练完了！"));
}

void PracticeRoundWindowTest::aModePickedWhileTheHistoryIsReadWins()
{
    window->findChild<QAction *>(QStringLiteral("practiceRoundAction"))->trigger();
    window->pickMode(3);
    QTest::qWait(300);
    QCOMPARE(state().mode, 3);
    QVERIFY(!window->rules().practising());
}

void PracticeRoundWindowTest::theRoundBeingMadeIsSaidOnThePlayfield()
{
    // The record's thread busy until the test lets it go, as with a large
    // record: the round waits for the history, and the playfield says why.
    pelorin::PracticeRecord *record = window->practiceRecord().record();
    QVERIFY(record);
    QSemaphore busy;
    QSemaphore letGo;
    record->recorder().readLater([&](bool, const QSqlDatabase &) {
        busy.release();
        letGo.tryAcquire(1, 20000);
    });
    QVERIFY(busy.tryAcquire(1, 5000));
    window->findChild<QAction *>(QStringLiteral("practiceRoundAction"))->trigger();
    // A quick read shows nothing; a slow one, the caption.
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QTRY_COMPARE(panel().showing(), PracticePanel::Showing::Preparing);
    QCOMPARE(panel().lines(), QStringList{QStringLiteral("准备题目…")});
    QVERIFY(panel().isVisible());
    QVERIFY(!window->rules().practising());

    letGo.release();
    QTRY_VERIFY(window->rules().practising());
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QVERIFY(!panel().isVisible());

    // Another game picked while the round is made takes the caption away.
    loseAllLives();
    record->recorder().readLater([&](bool, const QSqlDatabase &) {
        busy.release();
        letGo.tryAcquire(1, 20000);
    });
    QVERIFY(busy.tryAcquire(1, 5000));
    window->findChild<QAction *>(QStringLiteral("practiceRoundAction"))->trigger();
    QTRY_COMPARE(panel().showing(), PracticePanel::Showing::Preparing);
    window->pickMode(2);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QCOMPARE(state().mode, 2);
    letGo.release();
    QTest::qWait(300);
    QCOMPARE(state().mode, 2);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
}

QTEST_MAIN(PracticeRoundWindowTest)
#include "PracticeRoundWindowTest.moc"
