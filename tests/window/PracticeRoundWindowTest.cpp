// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice round in the main window, offscreen: the digits typed under
// the plane, the sum shown and copied after a miss, the keys that answer, a
// round that wrong digits do not end, the panel at the end and the key that
// starts the next round, and a round played with no record. The test runs from a folder of its own, where the game keeps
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
using pelorin::PracticeRoundHost;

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

    void theDigitsTypedShowUnderThePlaneAndAMissIsCopied();
    void strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock_data();
    void strayKeysCostNothingAndTheKeypadAnswersWithoutNumLock();
    void wrongDigitsDoNotEndTheRoundWhichEndsWithAPanelAndNoTopTen();
    void oneKeyAtTheEndStartsTheNextRound_data();
    void oneKeyAtTheEndStartsTheNextRound();
    void aRoundFromTheRecordKeepsTheChildsPaceAndSaysWhatHappened();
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
    // Plays the round to its end, every plane answered right, the first
    // after `wrongDigits` wrong ones, and a sum shown after a miss copied;
    // the sums asked, as "7+8".
    QStringList playToTheEnd(int wrongDigits = 0);
    PracticePanel &panel() { return window->practicePanel(); }
    QLabel *label(const char *name) { return window->findChild<QLabel *>(QLatin1String(name)); }
    const pelorin::GameState &state() { return window->rules().state(); }

    ScratchConfigFolder configFolder;
    MainWindow *window = nullptr;
};

void PracticeRoundWindowTest::init()
{
    removeRecord();
    // Nobody picked from a test before, whose player went with its record.
    for (const QString &file : QDir(configFolder.path()).entryList({QStringLiteral("*.conf")}, QDir::Files))
        QFile::remove(QDir(configFolder.path()).filePath(file));
    for (const QString &folder : QDir(configFolder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(QDir(configFolder.path()).filePath(folder)).removeRecursively();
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

QStringList PracticeRoundWindowTest::playToTheEnd(int wrongDigits)
{
    QStringList asked;
    const GameRules &rules = window->rules();
    while (state().playing) {
        if (rules.studying()) {
            type(panel().lines().value(0).section(QLatin1Char('='), 1).toStdString());
            [&] { QTRY_VERIFY_WITH_TIMEOUT(panel().showing() != PracticePanel::Showing::Fact, 5000); }();
            if (QTest::currentTestFailed())
                return asked;
            continue;
        }
        // A plane in the air, not yet answered.
        const bool flying = QTest::qWaitFor(
            [&] { return !state().playing || rules.studying() || (!state().missileFired && !state().expectedAnswer.empty()); },
            5000);
        if (!flying) {
            qWarning("no plane took off");
            return asked;
        }
        if (!state().playing || rules.studying())
            continue;
        asked.append(label("questionLabel")->text());
        for (; wrongDigits > 0; --wrongDigits)
            QTest::keyClick(window, wrongDigitFor(state().expectedAnswer));
        type(state().expectedAnswer);
        // Shot down: the next plane, the sum to copy, or the end.
        QTest::qWaitFor([&] { return !state().missileFired || rules.studying() || !state().playing; }, 5000);
    }
    return asked;
}

void PracticeRoundWindowTest::theDigitsTypedShowUnderThePlaneAndAMissIsCopied()
{
    // A player who practises 20以内加法 only: every answer has two digits.
    pelorin::PracticeRecord *record = window->practiceRecord().record();
    QVERIFY(record);
    qint64 lea = 0;
    QVERIFY(record->addPlayer(QStringLiteral("乐乐"), &lea));
    const pelorin::PlayerPractice practice{pelorin::learning::defaultThresholdMs, 1 << (4 - 2)};
    QVERIFY(record->setPlayerPractice(lea, practice));
    window->playersMenu().pick(pelorin::PlayerRecord{lea, QStringLiteral("乐乐"), practice});

    startRound();
    QLabel *typed = label("typedLabel");
    QVERIFY(!typed->isVisible());
    const QString question = label("questionLabel")->text();
    const std::string answer = state().expectedAnswer;
    QCOMPARE(answer.size(), std::size_t(2));
    // Its first digit, then a wrong one: shown under the plane, then gone.
    for (int tick = 0; tick < 12; ++tick)
        window->rules().flightTick();
    type(answer.substr(0, 1));
    QVERIFY(typed->isVisible());
    // For a look at how it reads.
    if (const QString folder = qEnvironmentVariable("PELORIN_PRACTICE_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QStringLiteral("practice-typed.png")));
    QCOMPARE(typed->text(), QString::fromStdString(answer.substr(0, 1)));
    // Beside the plane, moving with it.
    const QPoint besidePlane = typed->pos() - label("planeLabel")->pos();
    QVERIFY2(besidePlane.y() > 0 && qAbs(besidePlane.x()) < 30,
             qPrintable(QStringLiteral("%1,%2").arg(besidePlane.x()).arg(besidePlane.y())));
    window->rules().flightTick();
    QCOMPARE(typed->pos() - label("planeLabel")->pos(), besidePlane);
    QTest::keyClick(window, wrongDigitFor(answer));
    QVERIFY(!typed->isVisible());
    // No ball lost, and the plane can still be answered.
    QCOMPARE(state().lastLifeIndex, 4);
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("lifeBall%1").arg(ball))->isVisible());
    type(answer);
    QVERIFY(state().missileFired);
    // Then the sum, to be copied: the digits typed go into it.
    QTRY_COMPARE_WITH_TIMEOUT(panel().showing(), PracticePanel::Showing::Fact, 3000);
    QCOMPARE(panel().lines(), QStringList{question + QLatin1Char('=') + QString::fromStdString(answer)});
    QVERIFY(panel().isVisible());
    QVERIFY(!label("planeLabel")->isVisible());
    QVERIFY(!typed->isVisible());
    QVERIFY(window->rules().studying());
    QTest::keyClick(window, wrongDigitFor(answer));
    QCOMPARE(panel().typed(), QString());
    type(answer.substr(0, 1));
    QCOMPARE(panel().typed(), QString::fromStdString(answer.substr(0, 1)));
    QVERIFY(!panel().copied());
    type(answer.substr(1));
    QCOMPARE(panel().typed(), QString::fromStdString(answer));
    QVERIFY(panel().copied());
    QCOMPARE(panel().showing(), PracticePanel::Showing::Fact);
    // A moment later, the next plane.
    QTRY_COMPARE_WITH_TIMEOUT(panel().showing(), PracticePanel::Showing::Nothing, 3000);
    QVERIFY(!panel().isVisible());
    QVERIFY(label("planeLabel")->isVisible());
    QVERIFY(state().playing);
    QVERIFY(!state().missileFired);
    // The copy was no try: the record has the one plane, with its wrong key.
    window->practiceRecorder().waitForWrites();
    pelorin::PracticeSummary summary;
    QVERIFY(window->practiceRecorder().readSummary(GameRules::practiceMode, &summary));
    QCOMPARE(summary.recentGames.size(), std::size_t(1));
    QCOMPARE(summary.recentGames[0].wrongKeys, 1);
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

void PracticeRoundWindowTest::wrongDigitsDoNotEndTheRoundWhichEndsWithAPanelAndNoTopTen()
{
    startRound();
    const int interval = state().flightInterval;
    // Five wrong digits on the first plane: once the fifth ball, now nothing.
    const QStringList asked = playToTheEnd(5);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QVERIFY(panel().isVisible());
    const QStringList lines = panel().lines();
    QCOMPARE(lines.value(0), QStringLiteral("练完了！"));
    const int planes = int(asked.size());
    QVERIFY2(planes > 5, qPrintable(asked.join(u',')));
    int line = 1;
    if (window->practiceRounds().round()->summary().learned > 0)
        QVERIFY2(lines.value(line++).startsWith(QStringLiteral("今天学会了")), qPrintable(lines.join(u'|')));
    // Every plane counted: right at once, or right after the wrong digits.
    QCOMPARE(lines.value(line++), QStringLiteral("这一轮答对了 %1 道，一共 %2 道").arg(planes - 1).arg(planes));
    QCOMPARE(lines.value(line++), QStringLiteral("先打错、再答对了 1 道"));
    QCOMPARE(lines.value(line++), QStringLiteral("按空格键，再练一轮"));
    QCOMPARE(lines.size(), line);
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
    QCOMPARE(summary.recentGames[0].rightAnswers, planes);
    QCOMPARE(summary.planes, planes);

    // The next game takes the panel away.
    window->pickMode(2);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QVERIFY(!panel().isVisible());
}

void PracticeRoundWindowTest::oneKeyAtTheEndStartsTheNextRound_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void PracticeRoundWindowTest::oneKeyAtTheEndStartsTheNextRound()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    startRound();
    playToTheEnd();
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    // Keys that are not for it leave the panel as it is.
    for (const Qt::Key other : {Qt::Key_5, Qt::Key_A, Qt::Key_Escape, Qt::Key_Shift}) {
        QTest::keyClick(window, other);
        QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
        QVERIFY(!state().playing);
    }
    QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(window->rules().practising());
    QVERIFY(state().playing);
    QCOMPARE(panel().showing(), PracticePanel::Showing::Nothing);
    QVERIFY(!panel().isVisible());
    QCOMPARE(state().mode, GameRules::practiceMode);
    QVERIFY(window->findChild<QAction *>(QStringLiteral("pauseAction"))->isEnabled());
    // The same key during the round is no answer and starts nothing.
    const std::string question = label("questionLabel")->text().toStdString();
    QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(label("questionLabel")->text().toStdString(), question);
    QVERIFY(state().typedDigits.empty());
}

void PracticeRoundWindowTest::aRoundFromTheRecordKeepsTheChildsPaceAndSaysWhatHappened()
{
    // 7+8 fluent three and two days ago. Six answers at 4 s give the
    // child's pace.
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
    type(state().expectedAnswer);
    QVERIFY(state().missileFired);
    // No speed-up after a right answer.
    QCOMPARE(state().flightInterval, pace);
    QTRY_VERIFY(!state().missileFired);
    QCOMPARE(state().flightInterval, pace);

    // The next plane goes to the ground unanswered, ticked there; its sum
    // is copied; the one after it is answered after a wrong digit.
    QVERIFY(!window->rules().studying());
    while (state().playing && !window->rules().studying()) {
        // Never in a sequence's wait, which would hold the tick for later.
        if (!window->view().sequenceTimer().isActive())
            window->rules().flightTick();
        QTest::qWait(1);
    }
    QCOMPARE(panel().showing(), PracticePanel::Showing::Fact);
    const QStringList asked = playToTheEnd(1);
    QVERIFY(!QTest::currentTestFailed());
    const int planes = int(asked.size()) + 2;

    // Every plane in one count: right at once, right after a wrong digit,
    // or gone to the ground; the sums learned and reviewed as the round
    // says, in a line of their own unless both are nought.
    const pelorin::learning::RoundSummary summary = window->practiceRounds().round()->summary();
    const bool learnedOrReviewed = summary.learned > 0 || summary.reviewed > 0;
    const auto expected = [&](const QString &done, const QString &learnedLine, const QString &right,
                              const QString &afterWrongKey, const QString &crashed) {
        QStringList lines{done};
        if (learnedOrReviewed)
            lines.append(learnedLine);
        return lines << right << afterWrongKey << crashed;
    };
    QCOMPARE(panel().lines(),
             expected(QStringLiteral("练完了！"),
                      QStringLiteral("今天学会了 %1 道题，复习了 %2 道").arg(summary.learned).arg(summary.reviewed),
                      QStringLiteral("这一轮答对了 %1 道，一共 %2 道").arg(planes - 2).arg(planes),
                      QStringLiteral("先打错、再答对了 1 道"), QStringLiteral("1 架飞机没来得及答"))
                 << QStringLiteral("按空格键，再练一轮"));

    // Each count with its own plural.
    const auto sums = [](int n) { return n == 1 ? QStringLiteral("1 sum") : QStringLiteral("%1 sums").arg(n); };
    pelorin::GameTranslations translations;
    translations.use(pelorin::Language::English);
    QCOMPARE(window->practiceRounds().roundEndLines(),
             expected(QStringLiteral("All done!"),
                      QStringLiteral("Today you learned %1 and went over %2")
                          .arg(sums(summary.learned), sums(summary.reviewed)),
                      QStringLiteral("This round: %1 right out of %2").arg(planes - 2).arg(sums(planes)),
                      QStringLiteral("Right after a wrong key: 1 sum"),
                      QStringLiteral("1 plane reached a house before an answer")));
    QCOMPARE(window->practiceRounds().nextRoundCaption(), QStringLiteral("Press Space for another round"));
    translations.use(pelorin::Language::TraditionalChinese);
    QCOMPARE(window->practiceRounds().roundEndLines(),
             expected(QStringLiteral("練完了！"),
                      QStringLiteral("今天學會了 %1 道題，複習了 %2 道").arg(summary.learned).arg(summary.reviewed),
                      QStringLiteral("這一輪答對了 %1 道，一共 %2 道").arg(planes - 2).arg(planes),
                      QStringLiteral("先打錯、再答對了 1 道"), QStringLiteral("1 架飛機沒來得及答")));
    QCOMPARE(window->practiceRounds().nextRoundCaption(), QStringLiteral("按空白鍵，再練一輪"));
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
    const QStringList asked = playToTheEnd();
    QVERIFY(!QTest::currentTestFailed());
    for (const QString &question : asked) {
        const auto fact = pelorin::learning::PracticeFacts::game().find(question.toStdString());
        QVERIFY2(fact && pelorin::learning::PracticeFacts::game()[*fact].set == 5, qPrintable(question));
    }
    window->practiceRecorder().waitForWrites();
    pelorin::PlayerShare share;
    QVERIFY(record->readPlayerShare(ming, &share));
    QCOMPARE(share.games, 1);
    QCOMPARE(share.planes, int(asked.size()));
}

void PracticeRoundWindowTest::withoutARecordItPlaysAtRandomAndSaysSoOnce()
{
    // A folder where the record file should be: it cannot be opened.
    QVERIFY(QDir().mkdir(recordFile()));
    startRound();
    QVERIFY(!window->practiceRounds().planned());
    QCOMPARE(playToTheEnd().size(), PracticeRoundHost::randomRoundPlanes());
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QCOMPARE(panel().lines(),
             (QStringList{QStringLiteral("练完了！"),
                          QStringLiteral("这一轮答对了 %1 道，一共 %1 道").arg(PracticeRoundHost::randomRoundPlanes()),
                          QStringLiteral("按空格键，再练一轮"), panel().lines().last()}));
    QVERIFY2(panel().lines().last().startsWith(QStringLiteral("给家长：")), qPrintable(panel().lines().last()));
    // For a look at how it reads.
    if (const QString folder = qEnvironmentVariable("PELORIN_PRACTICE_SCREENSHOTS"); !folder.isEmpty())
        window->grab().save(QDir(folder).filePath(QStringLiteral("practice-no-record.png")));

    // Said once.
    startRound();
    playToTheEnd();
    QCOMPARE(panel().showing(), PracticePanel::Showing::RoundEnd);
    QCOMPARE(panel().lines().size(), 3);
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
    playToTheEnd();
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
