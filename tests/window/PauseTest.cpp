// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pausing the game: the timers stand still, the flight waits exactly as it
// was, and the key that resumes is never an answer.
#include "window/MainWindow.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QKeyEvent>
#include <QTest>

using pelorin::GameState;
using pelorin::MainWindow;
using pelorin::Timer;

class PauseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pauseKeyFreezesTheFlightAndTheResumingKeyIsSwallowed();
    void anAnswerAfterResumingScoresAsAtThePause();
    void pauseItemFollowsTheGame();
    void clickOnThePlayfieldResumes();
    void leavingTheWindowPauses();
    void pauseAskedInACrashHoldsTheSequence();
    void pauseAskedInAHitHoldsTheSequence();
    void aNewGamePickedWhilePausedRuns();

private:
    QWidget *topBar() const { return window->findChild<QWidget *>(QStringLiteral("topBar")); }
    QAction *pauseAction() const { return window->findChild<QAction *>(QStringLiteral("pauseAction")); }
    QWidget *overlay() const { return window->findChild<QWidget *>(QStringLiteral("pauseOverlay")); }
    const GameState &state() const { return window->rules().state(); }
    void press(Qt::Key key) { QTest::keyClick(topBar(), key); }
    QTimer &sequenceTimer() const { return window->view().sequenceTimer(); }
    void expectPaused(bool paused)
    {
        QCOMPARE(window->paused(), paused);
        QCOMPARE(pauseAction()->isChecked(), paused);
        QCOMPARE(overlay()->isVisible(), paused);
        QCOMPARE(window->timer(Timer::Flight).isActive(), !paused);
    }

    ScratchConfigFolder configFolder;
    MainWindow *window = nullptr;
};

void PauseTest::init()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->pickMode(2);
}

void PauseTest::cleanup()
{
    delete window;
    window = nullptr;
}

void PauseTest::pauseKeyFreezesTheFlightAndTheResumingKeyIsSwallowed()
{
    window->rules().flightTick();
    window->rules().flightTick();
    press(Qt::Key_1); // a digit still pending: it must survive the pause
    const GameState before = state();

    press(Qt::Key_Pause);
    expectPaused(true);
    QVERIFY(!window->timer(Timer::Missile).isActive());
    // Longer than a flight tick at the starting speed.
    QTest::qWait(700);
    QCOMPARE(state().flightTicks, before.flightTicks);
    QCOMPARE(state().planeX, before.planeX);
    QCOMPARE(state().planeY, before.planeY);

    // Neither the resuming key nor its repeats are answers.
    QTest::keyPress(topBar(), Qt::Key_7);
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
        QCoreApplication::sendEvent(topBar(), &repeat);
    }
    QTest::keyRelease(topBar(), Qt::Key_7);
    expectPaused(false);
    QCOMPARE(state().typedDigits, before.typedDigits);
    QCOMPARE(state().lastLifeIndex, before.lastLifeIndex);
    QCOMPARE(state().flightTicks, before.flightTicks);

    // The pause key is never a wrong answer, pausing or not.
    press(Qt::Key_Pause);
    press(Qt::Key_Pause);
    QCOMPARE(state().lastLifeIndex, before.lastLifeIndex);
}

void PauseTest::anAnswerAfterResumingScoresAsAtThePause()
{
    for (int i = 0; i < 6; ++i)
        window->rules().flightTick();
    const int ticks = state().flightTicks;
    press(Qt::Key_Pause);
    QTest::qWait(600);
    press(Qt::Key_Space); // resumes
    const std::string answer = state().expectedAnswer;
    for (const char digit : answer)
        press(Qt::Key(Qt::Key_0 + (digit - '0')));
    QCOMPARE(state().score, (50 - ticks) * 10);
}

void PauseTest::pauseItemFollowsTheGame()
{
    QVERIFY(pauseAction()->isEnabled());
    pauseAction()->trigger();
    expectPaused(true);
    pauseAction()->trigger();
    expectPaused(false);

    // Five wrong keys end the game: nothing is left to pause.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_F5);
    QVERIFY(!state().playing);
    QVERIFY(!pauseAction()->isEnabled());
    window->pauseGame();
    QVERIFY(!window->paused());
}

void PauseTest::clickOnThePlayfieldResumes()
{
    press(Qt::Key_Pause);
    expectPaused(true);
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, overlay()->rect().center());
    expectPaused(false);
}

void PauseTest::leavingTheWindowPauses()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(window->paused());
    expectPaused(true);

    // Coming back does not resume by itself.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(window->paused());

    // Minimising pauses too.
    window->resumeGame();
    expectPaused(false);
    window->showMinimized();
    QTRY_VERIFY(window->paused());
}

void PauseTest::pauseAskedInACrashHoldsTheSequence()
{
    GameState &game = window->rules().mutableState();
    game.currentColumn = game.targetColumn;
    game.planeX = static_cast<float>(game.columnWidth * game.targetColumn);
    game.planeY = game.groundY;
    const int crashed = game.targetColumn;

    window->rules().flightTick();
    QVERIFY(sequenceTimer().isActive());
    press(Qt::Key_Pause);
    expectPaused(true);
    QVERIFY(!sequenceTimer().isActive());
    // Longer than the whole sequence: it waits where it was, the explosion
    // shown, the house not yet gone for good and no next plane.
    QTest::qWait(400);
    QVERIFY(!state().houseDestroyed[crashed]);
    QVERIFY(state().expectedAnswer.empty());

    press(Qt::Key_Space);
    QVERIFY(!window->paused());
    QTRY_VERIFY(state().houseDestroyed[crashed]);
    QCOMPARE(state().planeY, 0.0f); // the next plane
    QVERIFY(window->timer(Timer::Flight).isActive());
}

void PauseTest::pauseAskedInAHitHoldsTheSequence()
{
    const std::string answer = state().expectedAnswer;
    for (const char digit : answer)
        press(Qt::Key(Qt::Key_0 + (digit - '0')));
    QVERIFY(state().missileFired);
    window->rules().mutableState().missileY = state().planeY + 40;

    window->rules().missileTick();
    QVERIFY(sequenceTimer().isActive());
    press(Qt::Key_Pause);
    QVERIFY(window->paused());
    QVERIFY(!sequenceTimer().isActive());
    QTest::qWait(400);
    QVERIFY(state().missileFired); // still the plane that was hit

    press(Qt::Key_Space);
    QVERIFY(!window->paused());
    QTRY_VERIFY(!state().missileFired); // the next plane
    QVERIFY(window->timer(Timer::Flight).isActive());
    QVERIFY(!window->timer(Timer::Missile).isActive());
}

void PauseTest::aNewGamePickedWhilePausedRuns()
{
    press(Qt::Key_F5);
    press(Qt::Key_Pause);
    expectPaused(true);
    window->findChild<QAction *>(QStringLiteral("modeAction3"))->trigger();
    expectPaused(false);
    QCOMPARE(state().mode, 3);
    QCOMPARE(state().lastLifeIndex, 4);
}

QTEST_MAIN(PauseTest)
#include "PauseTest.moc"
