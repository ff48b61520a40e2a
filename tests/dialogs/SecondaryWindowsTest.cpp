// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window is disabled while any secondary window is open, and
// enabled again only when the last of them closes, in every order.
#include "scores/HighScoreWindow.h"
#include "help/HowToPlayWindow.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void openAndClose_data();
    void openAndClose();
    void keysStillReachTheNameBox();
};

void SecondaryWindowsTest::openAndClose_data()
{
    // Steps: "S" opens the high scores, "s" closes them; "H" and "h" the help.
    // expected: the main window's enabled state after each step.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("scores alone") << "Ss" << "01";
    QTest::newRow("help alone") << "Hh" << "01";
    QTest::newRow("help closed first") << "SHhs" << "0001";
    QTest::newRow("scores closed first") << "SHsh" << "0001";
    QTest::newRow("help opened first, closed first") << "HShs" << "0001";
    QTest::newRow("help opened first, closed last") << "HSsh" << "0001";
    QTest::newRow("opened twice") << "SSHHhs" << "000001";
    QTest::newRow("closed twice") << "Hhh" << "011";
    QTest::newRow("again and again") << "ShSHsHhh" << "00000011";
}

void SecondaryWindowsTest::openAndClose()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    QWidget mainWindow;
    mainWindow.show();
    QTemporaryDir folder;
    HighScoreWindow scores(&mainWindow, {});
    scores.listFolder = folder.path();
    HowToPlayWindow help(&mainWindow);

    for (qsizetype i = 0; i < steps.size(); ++i) {
        switch (steps.at(i).unicode()) {
        case 'S': scores.open(); break;
        case 's': scores.close(); break;
        case 'H': help.open(); break;
        case 'h': help.close(); break;
        }
        const QString at = QStringLiteral("after step %1 of %2").arg(i + 1).arg(steps);
        QVERIFY2(mainWindow.isEnabled() == (expected.at(i) == u'1'), qPrintable(at));
        // An open secondary window stays usable although its parent is disabled.
        QVERIFY2(!scores.isVisible() || scores.isEnabled(), qPrintable(at));
        QVERIFY2(!help.isVisible() || help.isEnabled(), qPrintable(at));
    }
}

void SecondaryWindowsTest::keysStillReachTheNameBox()
{
    QWidget mainWindow;
    mainWindow.show();
    QTemporaryDir folder;
    HowToPlayWindow help(&mainWindow);
    HighScoreWindow scores(&mainWindow, {});
    scores.listFolder = folder.path();
    help.open();
    scores.open();
    QVERIFY(scores.nameEdit()->isEnabled());
    QTest::keyClicks(scores.nameEdit(), "Max");
    QCOMPARE(scores.nameEdit()->text(), QStringLiteral("Max"));
}

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
