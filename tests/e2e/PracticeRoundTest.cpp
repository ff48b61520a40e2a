// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round of the real program in an X display with real keys:
// "开始" › "练难题" picked with the keyboard, the first plane answered wrong on
// purpose, then right; the whole sum is shown on the playfield; the same sum
// comes back within three planes; the keypad answers with Num Lock off; and
// the round ends with its panel after the fifth wrong key. The record file
// keeps the round as a practice round, and a second round is made from it.
// PELORIN_RECORD_FILE names the record file; PELORIN_PRACTICE_SCREENSHOTS,
// if set, is a folder for pictures of the sum shown and of the end panel.
#include "TopBarQuestion.h"
#include "XDisplay.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

QString sqlite(const QString &file, const QString &query)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    if (!process.waitForFinished(15000) || process.exitCode() != 0)
        return QStringLiteral("sqlite3 failed");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The keypad's keys as X names them with Num Lock off, digit by digit.
const QStringList keypadWithoutNumLock{"KP_Insert", "KP_End",   "KP_Down", "KP_Next", "KP_Left",
                                       "KP_Begin",  "KP_Right", "KP_Home", "KP_Up",   "KP_Prior"};

} // namespace

class PracticeRoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aMissedSumIsShownAndComesBack();

private:
    QImage client(int width, int height) const { return e2e::grab(QRect(origin, QSize(width, height))); }
    // The question in the top bar, told by drawing every practice sum as the
    // game draws it and taking the closest; empty when none is shown.
    QString questionShown() const;
    // Waits for a plane in the air, with no panel over the playfield.
    QString planeInTheAir();
    bool panelShown() const
    {
        return e2e::practicePanelShown(client(e2e::questionGrabWidth, e2e::questionGrabHeight));
    }
    void screenshot(const QString &name) const;
    void pickPracticeRound();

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

QString PracticeRoundTest::questionShown() const
{
    return e2e::sumShown(client(e2e::questionGrabWidth, e2e::questionGrabHeight));
}

QString PracticeRoundTest::planeInTheAir()
{
    QString shown;
    const bool ok = QTest::qWaitFor(
        [&] {
            shown = questionShown();
            return !shown.isEmpty() && !panelShown();
        },
        20000);
    return ok ? shown : QString();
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

void PracticeRoundTest::aMissedSumIsShownAndComesBack()
{
    pickPracticeRound();

    const QString missed = planeInTheAir();
    QVERIFY2(!missed.isEmpty(), "no plane took off");
    qInfo("first plane, missed on purpose: %s", qPrintable(missed));
    // No answer begins with 0; then the right answer, and the plane goes down.
    e2e::pressKey("0");
    for (const QChar digit : missed.section('=', 1))
        e2e::pressKey(QString(digit));
    const bool factShown = QTest::qWaitFor([&] { return panelShown(); }, 5000);
    screenshot(QStringLiteral("practice-fact.png"));
    QVERIFY2(factShown, "the missed sum was not shown");
    QTRY_VERIFY_WITH_TIMEOUT(!panelShown(), 5000);

    // The next three planes, answered right: the missed sum among them. One
    // is answered on the keypad as Num Lock off sends it.
    QStringList after;
    for (int plane = 0; plane < 3; ++plane) {
        const QString question = planeInTheAir();
        QVERIFY2(!question.isEmpty(), "the next plane did not take off");
        after.append(question);
        const QString answer = question.section('=', 1);
        for (const QChar digit : answer) {
            const int value = digit.digitValue();
            e2e::pressKey(plane == 1 ? keypadWithoutNumLock[value] : QString(digit));
        }
        // The missile and the hit's two waits take half a second; the
        // question stays in the top bar until the next plane's replaces it.
        QTest::qWait(800);
    }
    qInfo("then: %s", qPrintable(after.join(", ")));
    QVERIFY2(after.contains(missed), "the missed sum did not come back within three planes");

    // Five wrong keys in all end the round: its panel, and no top ten.
    QVERIFY(!planeInTheAir().isEmpty());
    for (int key = 0; key < 5; ++key)
        e2e::pressKey("0");
    QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 8000);
    QTest::qWait(300);
    screenshot(QStringLiteral("practice-end.png"));
    QVERIFY(!e2e::windowShown(QStringLiteral("十")));

    // The record keeps the round as a practice round, with the keypad's
    // answer as a right answer without a wrong key.
    QTRY_COMPARE_WITH_TIMEOUT(sqlite(recordFile, "SELECT mode, ending FROM games"), QStringLiteral("6|over"),
                              5000);
    QCOMPARE(sqlite(recordFile, "SELECT question || '=' || answer, wrong_keys FROM planes WHERE number = 1"),
             missed + QStringLiteral("|1"));
    QCOMPARE(sqlite(recordFile, "SELECT wrong_keys, answer_ms > 0 FROM planes WHERE number = 3"),
             QStringLiteral("0|1"));

    // A second round is made from the record the first one left: its
    // history read and learned from, and the end panel gone when it starts.
    pickPracticeRound();
    QVERIFY2(!planeInTheAir().isEmpty(), "the second round did not start");
    for (int key = 0; key < 5; ++key)
        e2e::pressKey("0");
    QTRY_VERIFY_WITH_TIMEOUT(panelShown(), 8000);
    QTRY_COMPARE_WITH_TIMEOUT(sqlite(recordFile, "SELECT COUNT(*) FROM games WHERE mode = 6 AND ending = 'over'"),
                              QStringLiteral("2"), 5000);
}

QTEST_MAIN(PracticeRoundTest)
#include "PracticeRoundTest.moc"
