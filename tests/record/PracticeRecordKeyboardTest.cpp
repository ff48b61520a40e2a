// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window without a mouse, offscreen: Tab goes round every control
// of the page shown, Shift+Tab goes back the same way, and each control has
// a name a screen reader can say.
#include "record/PracticeDatabase.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"
#include "RecordFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pelorin;
using namespace fixtures;

class PracticeRecordKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabGoesRoundEveryControl_data();
    void tabGoesRoundEveryControl();

private:
    // The widgets that have the focus, one after each press of the key, until
    // the focus comes back to where it started (or after 40 presses).
    QList<QWidget *> walk(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<PracticeRecorder> recorder;
    PracticeRecordWindow *window = nullptr;
};

void PracticeRecordKeyboardTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    {
        // Games with rows, so that a table has somewhere to go with the keys.
        PracticeDatabase database(PracticeDatabase::fileIn(folder->path()));
        QVERIFY(database.open().canRead());
        GameRecord record = game(2, QDateTime::currentMSecsSinceEpoch() - 3'600'000, GameEnding::Over);
        qint64 id = 0;
        for (int number = 1; number <= 4; ++number)
            QVERIFY(database.writePlane(&id, record, plane(number, "3+4", "7", 900 * number, false, number % 2)));
    }
    mainWindow = std::make_unique<QWidget>();
    mainWindow->show();
    recorder = std::make_unique<PracticeRecorder>([this] { return folder->path(); });
    window = new PracticeRecordWindow(mainWindow.get(), *recorder);
    window->open();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void PracticeRecordKeyboardTest::cleanup()
{
    mainWindow.reset();
    recorder.reset();
    folder.reset();
}

QList<QWidget *> PracticeRecordKeyboardTest::walk(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *start = QApplication::focusWidget();
    QList<QWidget *> visited;
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QWidget *now = QApplication::focusWidget();
        visited << now;
        if (now == start)
            break;
    }
    return visited;
}

void PracticeRecordKeyboardTest::tabGoesRoundEveryControl_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("recent games") << 0;
    QTest::newRow("every day") << 1;
    QTest::newRow("hardest sums") << 2;
}

void PracticeRecordKeyboardTest::tabGoesRoundEveryControl()
{
    QFETCH(int, page);
    // The page is picked with keys on the tabs, as a keyboard user would.
    QTabBar *tabs = window->pages()->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < page; ++i)
        QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(window->pages()->currentIndex(), page);

    const auto button = [this](const char *name) { return window->findChild<QPushButton *>(name); };
    QList<QWidget *> controls{window->modeChooser(), tabs, button("exportButton"), button("clearButton"),
                              button("closeButton")};
    if (page == 0)
        controls << window->gamesTable();
    if (page == 2)
        controls << window->mostMissedTable() << window->slowestTable();
    for (QWidget *control : controls)
        QVERIFY(control);

    const QList<QWidget *> forwards = walk(Qt::Key_Tab);
    QCOMPARE(forwards.last(), tabs);
    for (QWidget *control : controls) {
        QVERIFY2(forwards.count(control) == 1,
                 qPrintable(QStringLiteral("%1 has the focus %2 times in one round of Tab")
                                .arg(control->objectName())
                                .arg(forwards.count(control))));
    }
    QCOMPARE(forwards.size(), controls.size());

    // Shift+Tab: the same round, the other way.
    QList<QWidget *> backwards = walk(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(backwards.last(), tabs);
    backwards.removeLast();
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, forwards.mid(0, forwards.size() - 1));

    for (QWidget *control : controls) {
        const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(control->objectName() + QStringLiteral(" has no name for a screen reader")));
    }
}

QTEST_MAIN(PracticeRecordKeyboardTest)
#include "PracticeRecordKeyboardTest.moc"
