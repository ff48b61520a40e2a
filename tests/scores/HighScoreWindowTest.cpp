// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window, offscreen: layout, the name entry, the list shown
// and the files it leaves behind.
#include "scores/HighScoreWindow.h"
#include "scores/ListFileLock.h"

#include "FixtureFiles.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelorin;

namespace {

// Ten CR LF rows, from "p900,900" down to "p0,0" in steps of 100. With this list a score of 800
// takes rank 2 and 150 takes rank 8, since a tie goes below the entry already there.
QByteArray descendingList()
{
    QByteArray bytes;
    for (int score = 900; score >= 0; score -= 100)
        bytes += "p" + QByteArray::number(score) + "," + QByteArray::number(score) + "\r\n";
    return bytes;
}


// A main window stand-in, the high-score window over a temporary folder, and
// the sounds it asked for.
struct Fixture {
    // The window is a child of mainWindow, and the fixture never deletes it. It is destroyed along
    // with mainWindow, which is declared first and so is destroyed last.
    QWidget mainWindow;
    QTemporaryDir folder;
    int chimes = 0;
    HighScoreWindow *window;

    // The sound callback only counts calls, so tests can check how many chimes each opening asked
    // for.
    Fixture()
        : window(new HighScoreWindow(&mainWindow, [this] { ++chimes; }))
    {
        // This is set before any open() so the window reads and writes its lists inside the
        // temporary folder.
        window->listFolder = folder.path();
        mainWindow.show();
    }
    // Each mode has its own list file in the folder. The tests write these files before opening
    // the window and read them back afterwards.
    QString listFile(int mode) const { return QDir(folder.path()).filePath(QStringLiteral("qtvax%1.tmp").arg(mode)); }
    // mode and newScore are plain fields read by open(). open() is where the list is loaded and
    // the rank decided, so both must be set first.
    void open(int mode, qint32 newScore)
    {
        window->mode = mode;
        window->newScore = newScore;
        window->open();
    }
    // The labels for rows 1 to 9 exist only after the first open(), as the layout test shows. So
    // this and shownScores are called only after opening.
    QStringList shownNames() const
    {
        QStringList names;
        for (int i = 0; i < 10; ++i)
            names << window->nameLabel(i)->text();
        return names;
    }
    QStringList shownScores() const
    {
        QStringList scores;
        for (int i = 0; i < 10; ++i)
            scores << window->scoreLabel(i)->text();
        return scores;
    }
};

// This title replaces the plain list title whenever the new score earns a place.
const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");

} // namespace

class HighScoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void missingFileAsksForAName();
    void enterWithEmptyNameDoesNothing();
    void enterSavesAndCloses();
    void buttonSavesLikeEnter();
    void nonQualifyingScoreHidesTheEntry();
    void reopeningStartsFromTheLaidOutWindow();
    void closeBoxAndEscSaveNothing();
    void unreadableListOffersNoName();
    void failedSaveKeepsTheWindowOpen();
    void chineseNameThroughTheInputMethod();
    void soundOnEveryOpening();
    void openingAgainWhileOpenKeepsTheName();
    void mainWindowGoneFirst();
    void thePlayersNameIsOfferedAndEarlyKeysIgnored();
    void twoCopiesKeepBothNames();
    void nameThatNoLongerMakesTheListIsSaid();
    void saveWaitsForAnotherCopyWithoutFreezing();
};

void HighScoreWindowTest::layout()
{
    Fixture f;
    QVERIFY(!f.window->nameLabel(1)); // rows 1 to 9 are made when the window loads
    f.open(1, 100);
    QVERIFY(QTest::qWaitForWindowExposed(f.window));

    QCOMPARE(f.window->windowTitle(), QStringLiteral("排行榜"));
    QCOMPARE(f.window->size(), QSize(312, 339));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    QVERIFY(f.window->isWindow());
    QCOMPARE(f.window->parentWidget(), &f.mainWindow);
    QVERIFY(!(f.window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(f.window->titleLabel()->geometry(), QRect(24, 16, 217, 25));
    QCOMPARE(f.window->nameEdit()->geometry(), QRect(24, 40, 209, 25));
    QCOMPARE(f.window->okButton()->geometry(), QRect(248, 40, 41, 25));
    QCOMPARE(f.window->okButton()->text(), QStringLiteral("确认"));
    QCOMPARE(f.window->titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(f.window->titleLabel()->font().bold());
    QCOMPARE(f.window->titleLabel()->font().pointSizeF(), 9.0);
    // The font family is checked only where that font is installed, so the test can pass on
    // machines without it.
    if (QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei")))
        QCOMPARE(QFontInfo(f.window->titleLabel()->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QVERIFY(f.window->titleLabel()->alignment() & Qt::AlignHCenter);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(f.window->nameLabel(i)->geometry(), QRect(24, 80 + 24 * i, 81, 25));
        QCOMPARE(f.window->scoreLabel(i)->geometry(), QRect(152, 80 + 24 * i, 89, 25));
        QVERIFY(f.window->nameLabel(i)->isVisible());
        QVERIFY(f.window->scoreLabel(i)->isVisible());
        QCOMPARE(f.window->nameLabel(i)->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QCOMPARE(QApplication::focusWidget(), f.window->nameEdit());
}

void HighScoreWindowTest::missingFileAsksForAName()
{
    Fixture f;
    // With no file, opening writes ten fresh "0,0" rows. The window then shows them as a list of
    // zeros. Even -20 gets rank 0 here.
    f.open(3, -20);
    QCOMPARE(readAll(f.listFile(3)), QByteArray("0,0\r\n").repeated(10));
    QCOMPARE(f.shownNames(), QStringList(10, "0"));
    QCOMPARE(f.shownScores(), QStringList(10, "0"));
    QVERIFY(f.window->nameEdit()->isVisible());
    QVERIFY(f.window->okButton()->isVisible());
    QCOMPARE(f.window->titleLabel()->text(), congratulation);
    QCOMPARE(f.window->newRank(), 0);
}

void HighScoreWindowTest::enterWithEmptyNameDoesNothing()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 500);
    // The window stays open and modal: the main window stays disabled, and the file is untouched.
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.mainWindow.isEnabled());
    QCOMPARE(readAll(f.listFile(2)), descendingList());
}

void HighScoreWindowTest::enterSavesAndCloses()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 800);
    QCOMPARE(f.window->newRank(), 2);
    // The labels show the list as it was read. The new score is put in only when the name is
    // saved.
    QCOMPARE(f.shownScores().at(2), QStringLiteral("700")); // the new score is not in the list shown
    QTest::keyClicks(f.window->nameEdit(), "Amy");
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.mainWindow.isEnabled());

    const QByteArray saved = readAll(f.listFile(2));
    // Amy lands after p800 because of the tie, and the p0 row falls off the end.
    QVERIFY(saved.startsWith("p900,900\r\np800,800\r\nAmy,800\r\np700,700\r\n"));
    QVERIFY(!saved.contains("p0,0"));

    // The next game over in the same mode shows the new entry in its place.
    f.open(2, 0);
    QCOMPARE(f.shownNames().at(2), QStringLiteral("Amy"));
    QCOMPARE(f.shownScores().at(2), QStringLiteral("800"));
}

void HighScoreWindowTest::buttonSavesLikeEnter()
{
    Fixture f;
    // Mode 4 has no file, so the fresh list is used and 40000 takes rank 0.
    f.open(4, 40000);
    f.window->nameEdit()->setText(QStringLiteral("Bo"));
    QTest::mouseClick(f.window->okButton(), Qt::LeftButton);
    QVERIFY(!f.window->isVisible());
    QVERIFY(readAll(f.listFile(4)).startsWith("Bo,40000\r\n0,0\r\n"));
}

void HighScoreWindowTest::nonQualifyingScoreHidesTheEntry()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(5), descendingList()));
    // Here a score equal to the tenth score (0) does not earn a place, so the window only shows
    // the list.
    f.open(5, 0);
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.window->nameEdit()->isVisible());
    QVERIFY(!f.window->okButton()->isVisible());
    QCOMPARE(f.window->titleLabel()->text(), QStringLiteral("排行榜"));
    QCOMPARE(f.shownNames().first(), QStringLiteral("p900"));
    QCOMPARE(f.shownScores().last(), QStringLiteral("0"));
    // A direct key press of 13 (carriage return) must neither close the window nor save anything
    // when no name is being asked for.
    f.window->nameKeyPress(13);
    QVERIFY(f.window->isVisible());
    QCOMPARE(readAll(f.listFile(5)), descendingList());
}

void HighScoreWindowTest::reopeningStartsFromTheLaidOutWindow()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    f.open(1, -1);
    QVERIFY(!f.window->okButton()->isVisible());
    f.window->close();

    // Reopening has to bring the name box and button back, and the congratulation title, after an
    // opening that hid them.
    f.open(1, 150);
    QVERIFY(f.window->nameEdit()->isVisible());
    QVERIFY(f.window->okButton()->isVisible());
    QCOMPARE(f.window->titleLabel()->text(), congratulation);
    QVERIFY(f.window->nameEdit()->text().isEmpty());
    QCOMPARE(f.window->newRank(), 8);
}

void HighScoreWindowTest::closeBoxAndEscSaveNothing()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 999);
    f.window->nameEdit()->setText(QStringLiteral("Ann"));
    // close() succeeds, re-enables the main window, and discards the name that was typed.
    QVERIFY(f.window->close());
    QVERIFY(f.mainWindow.isEnabled());
    QCOMPARE(readAll(f.listFile(2)), descendingList());

    // Esc in the name box does what the close box does.
    f.open(2, 999);
    // The window must be active before the keys reach the name box.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    QTest::keyClicks(f.window->nameEdit(), "Bea");
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Escape);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.mainWindow.isEnabled());
    QCOMPARE(readAll(f.listFile(2)), descendingList());
}

void HighScoreWindowTest::unreadableListOffersNoName()
{
    Fixture f;
    // A window that showed another list before must not show it now.
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    // A first opening loads a real list into the labels, so a stale list would show later.
    f.open(1, 0);
    f.window->close();

    // A directory where the list file should be makes reading fail.
    QVERIFY(QDir().mkdir(f.listFile(2)));
    f.open(2, 1000);
    QCOMPARE(f.window->titleLabel()->text(), QStringLiteral("排行榜读取失败。"));
    QVERIFY(!f.window->nameEdit()->isVisible());
    QVERIFY(!f.window->okButton()->isVisible());
    QCOMPARE(f.shownNames(), QStringList(10, QString()));
    QCOMPARE(f.shownScores(), QStringList(10, QString()));
    // Confirming must do nothing here. The directory stays, and the main window stays disabled
    // until the window is closed.
    f.window->confirmName();
    QVERIFY(QFileInfo(f.listFile(2)).isDir());
    QVERIFY(!f.mainWindow.isEnabled());
    f.window->close();
    QVERIFY(f.mainWindow.isEnabled());
}

void HighScoreWindowTest::failedSaveKeepsTheWindowOpen()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(3), descendingList()));
    f.open(3, 650);
    // Something the save cannot replace appears after the list was read.
    QVERIFY(QFile::remove(f.listFile(3)));
    QVERIFY(QDir().mkdir(f.listFile(3)));

    QTest::keyClicks(f.window->nameEdit(), "Kai");
    // Key_Enter is used here and Key_Return later; both confirm.
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Enter);
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.mainWindow.isEnabled());
    QCOMPARE(f.window->titleLabel()->text(), QStringLiteral("保存失败，名字没有记上。"));
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("Kai"));

    // Once the way is clear again the same name is saved.
    QVERIFY(QDir().rmdir(f.listFile(3)));
    // The name kept in the box is saved in place at rank 3, after p700, once the directory is
    // gone.
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(!f.window->isVisible());
    QVERIFY(readAll(f.listFile(3)).contains("\r\nKai,650\r\np600,600\r\n"));
}

void HighScoreWindowTest::chineseNameThroughTheInputMethod()
{
    Fixture f;
    f.open(2, 30);
    QVERIFY(f.window->nameEdit()->testAttribute(Qt::WA_InputMethodEnabled));
    // The preedit text must not end up in the name; only the committed string does.
    QInputMethodEvent composing(QStringLiteral("xiaoming"), {});
    QApplication::sendEvent(f.window->nameEdit(), &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("小明"));
    QApplication::sendEvent(f.window->nameEdit(), &commit);
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("小明"));
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);

    // The saved name is written as UTF-8.
    QVERIFY(readAll(f.listFile(2)).startsWith(QStringLiteral("小明,30\r\n").toUtf8()));
    f.open(2, 0);
    QCOMPARE(f.shownNames().first(), QStringLiteral("小明"));
}

void HighScoreWindowTest::soundOnEveryOpening()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    // The chime plays on each opening, whether or not the score earns a place.
    f.open(1, 5000);
    f.window->close();
    f.open(1, -5000);
    f.window->close();
    QCOMPARE(f.chimes, 2);

    // An empty sound callback must be accepted; open() just plays nothing.
    HighScoreWindow silent(&f.mainWindow, {});
    silent.listFolder = f.folder.path();
    silent.open(); // no sound player: nothing to call
    QVERIFY(silent.isVisible());
}

void HighScoreWindowTest::openingAgainWhileOpenKeepsTheName()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 650);
    QTest::keyClicks(f.window->nameEdit(), "Ida");
    // A second open() while the window is showing keeps the typed name and asks for no second
    // chime.
    f.open(2, 650);
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("Ida"));
    QCOMPARE(f.chimes, 1);
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(readAll(f.listFile(2)).contains("\r\nIda,650\r\n"));
    QVERIFY(f.mainWindow.isEnabled());
}

void HighScoreWindowTest::mainWindowGoneFirst()
{
    auto mainWindow = std::make_unique<QWidget>();
    QTemporaryDir folder;
    // The window is created with new and never deleted. It is owned by mainWindow, and destroying
    // mainWindow while the window is open must not crash.
    auto *window = new HighScoreWindow(mainWindow.get(), {});
    window->listFolder = folder.path();
    window->open();
    QVERIFY(!mainWindow->isEnabled());
    mainWindow.reset(); // takes the open window with it
}

// Two copies of the game, as two windows over the same list: each read the
// list when it opened, and the second to save must not drop the first's name.
void HighScoreWindowTest::twoCopiesKeepBothNames()
{
    Fixture first;
    Fixture second;
    // Both windows use the first fixture's folder, so they share one list file. The second
    // fixture's own folder stays unused.
    second.window->listFolder = first.folder.path();
    QVERIFY(writeFile(first.listFile(1), descendingList()));
    first.open(1, 20510);
    // Both scores beat p900, so each window read rank 0 from the list as it was when it opened.
    second.open(1, 20410);

    QTest::keyClicks(first.window->nameEdit(), "AAA");
    QTest::keyClick(first.window->nameEdit(), Qt::Key_Return);
    QTest::keyClicks(second.window->nameEdit(), "BBB");
    // BBB is saved after AAA is already in the file. BBB's save must merge into the current file,
    // putting BBB after AAA, rather than write over the list it read.
    QTest::keyClick(second.window->nameEdit(), Qt::Key_Return);

    QVERIFY(!first.window->isVisible());
    QVERIFY(!second.window->isVisible());
    QVERIFY2(readAll(first.listFile(1)).startsWith("AAA,20510\r\nBBB,20410\r\np900,900\r\n"),
             readAll(first.listFile(1)).constData());
    // Still ten lines, so two of the old rows dropped off the bottom.
    QCOMPARE(readAll(first.listFile(1)).count("\r\n"), 10);
}

// Another copy of the game is saving into the list: Enter returns at once,
// the window keeps the name, and saves it when the other copy is done.
void HighScoreWindowTest::saveWaitsForAnotherCopyWithoutFreezing()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 800);
    QTest::keyClicks(f.window->nameEdit(), "Amy");
    // Holding the lock on the list file stands for the other copy being in the middle of a save.
    auto otherCopy = std::make_unique<ListFileLock>(f.listFile(2));
    QVERIFY(otherCopy->held());

    // A save that waited on the lock would come back only after giving up,
    // with the window saying the save failed.
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->titleLabel()->text(), congratulation);
    // After 100 ms the save has still neither happened nor failed; the window is just waiting.
    QTest::qWait(100);
    QVERIFY(f.window->isVisible());
    QCOMPARE(readAll(f.listFile(2)), descendingList());

    otherCopy.reset();
    // Once the lock is released the save goes through without another key press. QTRY_VERIFY keeps
    // checking until the window closes.
    QTRY_VERIFY(!f.window->isVisible());
    QVERIFY(readAll(f.listFile(2)).startsWith("p900,900\r\np800,800\r\nAmy,800\r\n"));
}

void HighScoreWindowTest::nameThatNoLongerMakesTheListIsSaid()
{
    Fixture first;
    Fixture second;
    second.window->listFolder = first.folder.path();
    QVERIFY(writeFile(first.listFile(1), descendingList()));
    // Both would take the tenth place, the one the other copy takes first.
    first.open(1, 50);
    second.open(1, 60);
    QTest::keyClicks(second.window->nameEdit(), "Bo");
    QTest::keyClick(second.window->nameEdit(), Qt::Key_Return);
    QTest::keyClicks(first.window->nameEdit(), "Al");
    // Bo,60 now holds the tenth place, so Al's 50 no longer makes the list when Al is saved.
    QTest::keyClick(first.window->nameEdit(), Qt::Key_Return);

    QVERIFY(readAll(first.listFile(1)).endsWith("p100,100\r\nBo,60\r\n"));
    // The player is told, and sees the list as it now is.
    QVERIFY(first.window->isVisible());
    QCOMPARE(first.window->titleLabel()->text(), QStringLiteral("刚才有人存了更高的分数，您的分数没能留在排行榜上。"));
    QVERIFY(!first.window->nameEdit()->isVisible());
    QVERIFY(!first.window->okButton()->isVisible());
    QCOMPARE(first.shownNames().last(), QStringLiteral("Bo"));
    // With no place to save into, confirming changes nothing in the file.
    first.window->confirmName();
    QVERIFY(readAll(first.listFile(1)).endsWith("p100,100\r\nBo,60\r\n"));
}

void HighScoreWindowTest::thePlayersNameIsOfferedAndEarlyKeysIgnored()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(3), descendingList()));
    // playerName is set before open() so the name box starts with it.
    f.window->playerName = QStringLiteral("小明");
    f.open(3, 800);
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("小明"));
    // The offered name is selected, so the first real keystroke replaces it.
    QCOMPARE(f.window->nameEdit()->selectedText(), QStringLiteral("小明"));
    // Answers still being typed as the window opens go nowhere, nor does an
    // Enter meant for the last plane.
    QTest::keyClicks(f.window->nameEdit(), "8");
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("小明"));
    QVERIFY(f.window->isVisible());
    // For keysIgnoredMs after opening, keys are dropped. Waiting a little past that lets Enter
    // through.
    QTest::qWait(HighScoreWindow::keysIgnoredMs + 100);
    // Then Enter confirms the name offered.
    QTest::keyClick(f.window->nameEdit(), Qt::Key_Return);
    QVERIFY(!f.window->isVisible());
    // 800 ties p800 in mode 3, so the saved name is at index 2.
    QCOMPARE(f.window->list().topName[2], QStringLiteral("小明"));

    // Typing replaces the name offered.
    f.open(3, 850);
    QTest::qWait(HighScoreWindow::keysIgnoredMs + 100);
    // Typing once keys are accepted replaces the selected name.
    QTest::keyClicks(f.window->nameEdit(), "Lea");
    QCOMPARE(f.window->nameEdit()->text(), QStringLiteral("Lea"));
    f.window->close();

    // With no player, the box starts empty and takes keys at once, as before.
    Fixture plain;
    QVERIFY(writeFile(plain.listFile(3), descendingList()));
    plain.open(3, 800);
    QCOMPARE(plain.window->nameEdit()->text(), QString());
    // Without a playerName nothing is ignored, and the first key goes straight into the box.
    QTest::keyClicks(plain.window->nameEdit(), "8");
    QCOMPARE(plain.window->nameEdit()->text(), QStringLiteral("8"));
}

QTEST_MAIN(HighScoreWindowTest)
#include "HighScoreWindowTest.moc"
