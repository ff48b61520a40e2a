// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round of the real program in an X display with real keys:
// "开始" › "练难题" picked with the keyboard; the first plane answered with a
// wrong digit first, which costs no ball, then right; the whole sum shown on
// the playfield and copied with the keys, its boxes turning green, then the
// next plane; the keypad answers with Num Lock off; every plane of the round
// answered to its end panel, and Space there starts the next round. The
// record file keeps the round as a practice round without the copy, and the
// second round is made from it.
// PELORIN_RECORD_FILE names the record file; PELORIN_PRACTICE_SCREENSHOTS,
// if set, is a folder for pictures of the sum shown, copied, and of the end
// panel.
#include "RecordFile.h"
#include "TopBarQuestion.h"
#include "XDisplay.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

using e2e::sqlite;

// The keypad's keys as X names them with Num Lock off, digit by digit.
const QStringList keypadWithoutNumLock{"KP_Insert", "KP_End",   "KP_Down", "KP_Next", "KP_Left",
                                       "KP_Begin",  "KP_Right", "KP_Home", "KP_Up",   "KP_Prior"};

} // namespace

class PracticeRoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aRoundCannotBeLostAndAMissIsCopied();

private:
    QImage client(int width, int height) const { return e2e::grab(QRect(origin, QSize(width, height))); }
    QImage client() const { return client(e2e::questionGrabWidth, e2e::questionGrabHeight); }
    // The question in the top bar, told by drawing every practice sum as the
    // game draws it and taking the closest; empty when none is shown.
    QString questionShown() const { return e2e::sumShown(client()); }
    // Waits for a plane in the air, with no panel over the playfield; an
    // empty string if none came in `ms`.
    QString planeInTheAir(int ms = 20000);
    bool panelShown() const { return e2e::practicePanelShown(client()); }
    // The sum shown after a miss, copied: its answer's boxes are green.
    bool copiedShown() const;
    void screenshot(const QString &name) const;
    void pickPracticeRound();
    void type(const QString &digits, bool keypad = false) const;
    // Answers every plane right until the round's end panel; the sums asked.
    QStringList answerToTheEnd();

    e2e::Game game;
    QString windowId;
    QPoint origin;
    QString recordFile;
};

void PracticeRoundTest::initTestCase()
{
    recordFile = qEnvironmentVariable("PELORIN_RECORD_FILE");
    QVERIFY2(!recordFile.isEmpty(), "run through play-record");
    QString failure;
    windowId = game.start(&failure);
    QVERIFY2(!windowId.isEmpty(), qPrintable(failure));
    origin = e2e::clientOrigin(windowId);
    QVERIFY2(!origin.isNull(), "the top bar did not show");
    e2e::xdotool({"windowfocus", "--sync", windowId});
}

QString PracticeRoundTest::planeInTheAir(int ms)
{
    QString shown;
    const bool ok = QTest::qWaitFor(
        [&] {
            const QImage now = client();
            shown = e2e::sumShown(now);
            return !shown.isEmpty() && !e2e::practicePanelShown(now);
        },
        ms);
    return ok ? shown : QString();
}

bool PracticeRoundTest::copiedShown() const
{
    const QImage now = client();
    int green = 0;
    for (int y = 32; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            green += now.pixel(x, y) == qRgb(0xc8, 0xf0, 0xc8) ? 1 : 0;
    return green > 500;
}

void PracticeRoundTest::screenshot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("PELORIN_PRACTICE_SCREENSHOTS");
    if (!folder.isEmpty())
        e2e::grab(e2e::windowRect(windowId)).save(QDir(folder).filePath(name));
}

void PracticeRoundTest::pickPracticeRound()
{
    // "开始" › "练难题": the first item below the five modes.
    const QPoint startMenu = origin - QPoint(-20, 10);
    e2e::xdotool({"mousemove", QString::number(startMenu.x()), QString::number(startMenu.y()), "click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::isTopBarBlue(client(120, 20).pixel(100, 12)), 5000);
    QTest::qWait(300);
    for (int item = 0; item < 6; ++item)
        e2e::pressKey("Down");
    e2e::pressKey("Return");
    e2e::xdotool({"mousemove", QString::number(origin.x() + 300), QString::number(origin.y() + 250)});
}

void PracticeRoundTest::type(const QString &digits, bool keypad) const
{
    for (const QChar digit : digits)
        e2e::pressKey(keypad ? keypadWithoutNumLock[digit.digitValue()] : QString(digit));
}

QStringList PracticeRoundTest::answerToTheEnd()
{
    QStringList asked;
    // A round flies about fifteen planes; far fewer than this.
    for (int plane = 0; plane < 60; ++plane) {
        // The end panel stays; a plane comes within a second or two.
        const QString question = planeInTheAir(5000);
        if (question.isEmpty())
            return panelShown() ? asked : QStringList{QStringLiteral("neither a plane nor the end")};
        asked.append(question);
        type(question.section('=', 1));
        // The missile and the hit's two waits take half a second; the
        // question stays in the top bar until the next plane's replaces it.
        QTest::qWait(800);
    }
    return asked;
}

void PracticeRoundTest::aRoundCannotBeLostAndAMissIsCopied()
{
    pickPracticeRound();

    const QString missed = planeInTheAir();
    QVERIFY2(!missed.isEmpty(), "no plane took off");
    qInfo("first plane, missed on purpose: %s", qPrintable(missed));
    // No answer begins with 0: a wrong digit, which costs no ball; then the
    // right answer still shoots the plane down.
    e2e::pressKey("0");
    QTest::qWait(200);
    for (int ball = 0; ball < 5; ++ball)
        QVERIFY2(e2e::lifeBallShown(client(), ball), qPrintable(QStringLiteral("ball %1 is gone").arg(ball)));
    type(missed.section('=', 1));
    const bool factShown = QTest::qWaitFor([&] { return panelShown(); }, 5000);
    screenshot(QStringLiteral("practice-fact.png"));
    QVERIFY2(factShown, "the missed sum was not shown");
    QVERIFY(!copiedShown());

    // The child copies the answer shown: its boxes turn green, then the next plane.
    type(missed.section('=', 1));
    QTRY_VERIFY_WITH_TIMEOUT(copiedShown(), 5000);
    screenshot(QStringLiteral("practice-copied.png"));
    QVERIFY2(!planeInTheAir().isEmpty(), "the next plane did not come after the copy");

    // The next plane on the keypad as Num Lock off sends it, then every
    // plane to the round's end.
    const QString second = questionShown();
    type(second.section('=', 1), true);
    QTest::qWait(800);
    QStringList asked = answerToTheEnd();
    asked.prepend(second);
    asked.prepend(missed);
    qInfo("the round asked: %s", qPrintable(asked.join(", ")));
    QVERIFY2(!asked.contains(QStringLiteral("neither a plane nor the end")), qPrintable(asked.join(", ")));
    QVERIFY(panelShown());
    QTest::qWait(300);
    screenshot(QStringLiteral("practice-end.png"));
    QVERIFY(!e2e::windowShown(QStringLiteral("十")));

    // The record keeps the round as a practice round, its planes as flown:
    // the first with its wrong digit, the keypad's answer as a right answer
    // without one, and no plane for the copy.
    QTRY_COMPARE_WITH_TIMEOUT(sqlite(recordFile, "SELECT mode, ending FROM games"), QStringLiteral("6|over"),
                              5000);
    QCOMPARE(sqlite(recordFile, "SELECT question || '=' || answer, wrong_keys FROM planes WHERE number = 1"),
             missed + QStringLiteral("|1"));
    QCOMPARE(sqlite(recordFile, "SELECT wrong_keys, answer_ms > 0 FROM planes WHERE number = 2"),
             QStringLiteral("0|1"));
    QCOMPARE(sqlite(recordFile, "SELECT COUNT(*) FROM planes"), QString::number(asked.size()));
    QCOMPARE(sqlite(recordFile, "SELECT COUNT(*) FROM planes WHERE answer_ms IS NULL"), QStringLiteral("0"));

    // Space on the end panel starts the next round, made from the record
    // the first one left: its history read and learned from, the panel gone.
    e2e::pressKey("space");
    QVERIFY2(!planeInTheAir().isEmpty(), "Space did not start the next round");
    const QStringList again = answerToTheEnd();
    QVERIFY2(!again.isEmpty() && !again.contains(QStringLiteral("neither a plane nor the end")),
             qPrintable(again.join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(sqlite(recordFile, "SELECT COUNT(*) FROM games WHERE mode = 6 AND ending = 'over'"),
                              QStringLiteral("2"), 5000);
}

QTEST_MAIN(PracticeRoundTest)
#include "PracticeRoundTest.moc"
