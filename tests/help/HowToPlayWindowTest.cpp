// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The how-to-play window, offscreen.
#include "help/HowToPlayWindow.h"

#include <QFontMetrics>
#include <QScreen>
#include <QTest>

using namespace pelorin;

class HowToPlayWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void textFitsItsLabel();
};

void HowToPlayWindowTest::layout()
{
    // Shown as the parent, so the test can watch the help window disable it while open.
    QWidget mainWindow;
    mainWindow.show();
    HowToPlayWindow window(&mainWindow);
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("玩法"));
    // As wide as it was drawn, and as much taller as the practice round's
    // and the players' paragraphs need.
    const QRect text = window.helpTextLabel()->geometry();
    // 344 wide; 253 tall when the label is 217, and one pixel more for each extra label pixel, so
    // a 260 px label gives 296.
    QCOMPARE(window.size(), QSize(344, 253 + text.height() - 217));
    QVERIFY(text.height() > 217);
    // Equal minimum and maximum sizes: the window cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
    // Placed at a fixed offset from the top-left corner of its screen.
    QCOMPARE(window.pos(), window.screen()->geometry().topLeft() + QPoint(147, 133));

    QCOMPARE(text, QRect(16, 24, 313, text.height()));
    QVERIFY(window.helpTextLabel()->wordWrap());
    QCOMPARE(window.helpTextLabel()->text(), HowToPlayWindow::helpText());
    QVERIFY(HowToPlayWindow::helpText().startsWith(QStringLiteral("游戏目的：帮助儿童提高口算能力。\r\n\r\n")));
    // The five modes, then the practice round and the players, a paragraph each.
    const QStringList paragraphs = HowToPlayWindow::helpText().split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 4);
    QVERIFY(paragraphs[1].startsWith(QStringLiteral("玩法：在“开始”菜单里选一种玩法。")));
    QVERIFY(paragraphs[2].startsWith(QStringLiteral("练难题：")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("7+8=15")));
    QVERIFY(paragraphs[3].startsWith(QStringLiteral("玩家：")));
    // The parent is disabled while the window is open, and enabled again both on close and after
    // Escape below.
    QVERIFY(!mainWindow.isEnabled());
    window.close();
    QVERIFY(mainWindow.isEnabled());

    window.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(mainWindow.isEnabled());
}

// Never shown on screen: the label's height for its own width, in its current font of at least 9
// pt, must fit the height it was given.
void HowToPlayWindowTest::textFitsItsLabel()
{
    QWidget mainWindow;
    HowToPlayWindow window(&mainWindow);
    window.open();
    QLabel *label = window.helpTextLabel();
    QVERIFY(label->font().pointSizeF() >= 9.0);
    const int needed = label->heightForWidth(label->width());
    // Logs the font family, as the needed height depends on which font the system supplies.
    qInfo("help text needs %d of %d px, font %s", needed, label->height(), qPrintable(label->font().family()));
    QVERIFY(needed > QFontMetrics(label->font()).height() * 5); // really wrapped over many lines
    QVERIFY(needed <= label->height());
}

QTEST_MAIN(HowToPlayWindowTest)
#include "HowToPlayWindowTest.moc"
