// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the secondary windows share: the main window is disabled while any
// of them is open, and enabled again only when the last of them closes, in
// every order; the game's font; and colours that read the same whatever the
// desktop's palette.
#include "help/HowToPlayWindow.h"
#include "look/GameFonts.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"
#include "scores/HighScoreWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace pelorin;

namespace {

// A desktop's dark theme: light text on dark backgrounds.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The pixels of an element as its window shows it whose brightness stands
// well apart from the element's background (its most common colour): the
// strokes of its text. White on white, or on pale yellow, has none.
int textPixels(const QWidget *element)
{
    const QRect place(element->mapTo(element->window(), QPoint()), element->size());
    const QImage shot = element->window()->grab(place).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    int strokes = 0;
    for (const auto &[colour, count] : counts) {
        if (std::abs(qGray(colour) - qGray(background)) > 96)
            strokes += count;
    }
    return strokes;
}

} // namespace

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void openAndClose_data();
    void openAndClose();
    void keysStillReachTheNameBox();
    void everyWindowHasTheGameFont();
    void readableUnderADarkPalette();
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

void SecondaryWindowsTest::everyWindowHasTheGameFont()
{
    QWidget mainWindow;
    HowToPlayWindow help(&mainWindow);
    HighScoreWindow scores(&mainWindow, {});
    QVERIFY(!GameFonts::chineseFamily().isEmpty());
    for (const QWidget *window : {static_cast<QWidget *>(&help), static_cast<QWidget *>(&scores)}) {
        QCOMPARE(window->font().family(), GameFonts::chineseFamily());
        QCOMPARE(window->font().pointSizeF(), 9.0);
        QCOMPARE(window->font().hintingPreference(), QFont::PreferNoHinting);
    }
    QCOMPARE(help.helpTextLabel()->font().family(), GameFonts::chineseFamily());
    QCOMPARE(scores.titleLabel()->font().family(), GameFonts::chineseFamily());
    QVERIFY(scores.titleLabel()->font().bold());
}

void SecondaryWindowsTest::readableUnderADarkPalette()
{
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QWidget mainWindow;
    mainWindow.show();
    QTemporaryDir folder;
    HowToPlayWindow help(&mainWindow);
    help.open();
    HighScoreWindow scores(&mainWindow, {});
    scores.listFolder = folder.path();
    scores.open();
    PracticeRecorder recorder([path = folder.path()] { return path; });
    PracticeRecordWindow record(&mainWindow, recorder);
    record.open();
    const QLabel *modeCaption = nullptr;
    for (const QLabel *label : record.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("玩法："))
            modeCaption = label;
    }
    QVERIFY(modeCaption);

    const std::map<QString, const QWidget *> elements{
        {"help text", help.helpTextLabel()},
        {"top ten's title", scores.titleLabel()},
        {"top ten's first name", scores.nameLabel(0)},
        {"top ten's last score", scores.scoreLabel(9)},
        {"record's mode caption", modeCaption},
        {"record's totals", record.totalsLabel()},
        {"record's table header", record.gamesTable()->horizontalHeader()},
    };
    QStringList unreadable;
    for (const auto &[name, element] : elements) {
        if (textPixels(element) < 20)
            unreadable << name;
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("cannot be read: ") + unreadable.join(", ")));

    // The same pixels as under the desktop's usual palette.
    const QImage darkHelp = help.grab().toImage();
    QApplication::setPalette(desktop);
    HowToPlayWindow usualHelp(&mainWindow);
    usualHelp.open();
    QCOMPARE(darkHelp, usualHelp.grab().toImage());
}

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
