// The how-to-play window, offscreen.
#include "Form3.h"

#include <QFontMetrics>
#include <QScreen>
#include <QTest>

using namespace pelorin;

class Form3Test : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void textFitsItsLabel();
};

void Form3Test::layout()
{
    QWidget mainWindow;
    mainWindow.show();
    Form3 form(&mainWindow);
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("玩法"));
    QCOMPARE(form.size(), QSize(344, 253));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    // The position is fixed relative to the screen's top-left corner, not to the main window.
    QCOMPARE(form.pos(), form.screen()->geometry().topLeft() + QPoint(147, 133));

    QCOMPARE(form.Label1()->geometry(), QRect(16, 24, 313, 217));
    QVERIFY(form.Label1()->wordWrap());
    QCOMPARE(form.Label1()->text(), Form3::helpText());
    QVERIFY(Form3::helpText().startsWith(QStringLiteral("游戏目的：帮助儿童提高口算能力。\r\n\r\n")));
    // The main window stays disabled while the help is open and is enabled again on close.
    QVERIFY(!mainWindow.isEnabled());
    form.close();
    QVERIFY(mainWindow.isEnabled());
}

void Form3Test::textFitsItsLabel()
{
    QWidget mainWindow;
    Form3 form(&mainWindow);
    form.open();
    QLabel *label = form.Label1();
    QVERIFY(label->font().pointSizeF() >= 9.0);
    // heightForWidth at the label's fixed width gives the height the wrapped text really needs.
    const int needed = label->heightForWidth(label->width());
    qInfo("help text needs %d of %d px, font %s", needed, label->height(), qPrintable(label->font().family()));
    // More than five line heights shows the text was wrapped over many lines, not laid out as one
    // long line.
    QVERIFY(needed > QFontMetrics(label->font()).height() * 5); // really wrapped over many lines
    QVERIFY(needed <= label->height());
}

QTEST_MAIN(Form3Test)
#include "Form3Test.moc"
