// The high-score window, offscreen: layout, the name entry, the list shown
// and the files it leaves behind.
#include "Form2.h"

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

// Ten CRLF lines from "p900,900" down to "p0,0", sorted from highest score; a score of 0 only ties
// the tenth entry.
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
    QWidget mainWindow;
    QTemporaryDir folder;
    QList<int> sounds;
    Form2 *form;

    // The callback appends each sound number the window asks for, so tests can count and compare
    // the requests.
    Fixture()
        : form(new Form2(&mainWindow, [this](int number) { sounds << number; }))
    {
        // Points the window at the temporary folder, where listFile() builds the list names.
        form->sPath = folder.path();
        // The main window is shown so the form opens over a visible parent; tests check that this
        // parent is disabled while the form is open.
        mainWindow.show();
    }
    // The list for mode grd is qtvax<grd>.tmp in the folder; grd 3 gives qtvax3.tmp.
    QString listFile(int grd) const { return QDir(folder.path()).filePath(QStringLiteral("qtvax%1.tmp").arg(grd)); }
    // Mode and score are set before open(), which reads the list for that mode and decides whether
    // to ask for a name.
    void open(int grd, qint32 fcount)
    {
        form->grd = grd;
        form->fcount = fcount;
        form->open();
    }
    // Reads the ten name labels from top to bottom; rows 1 to 9 exist only after a first open.
    QStringList shownNames() const
    {
        QStringList names;
        for (int i = 0; i < 10; ++i)
            names << form->Label1(i)->text();
        return names;
    }
    QStringList shownScores() const
    {
        QStringList scores;
        for (int i = 0; i < 10; ++i)
            scores << form->Label2(i)->text();
        return scores;
    }
};

// The heading expected whenever the score qualifies and the name entry is offered.
const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");

} // namespace

class Form2Test : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void missingFileAsksForAName();
    void enterWithEmptyNameDoesNothing();
    void enterSavesAndCloses();
    void buttonSavesLikeEnter();
    void nonQualifyingScoreHidesTheEntry();
    void reopeningStartsFromTheLaidOutWindow();
    void closeBoxSavesNothing();
    void unreadableListOffersNoName();
    void failedSaveKeepsTheWindowOpen();
    void chineseNameThroughTheInputMethod();
    void soundOnEveryOpening();
    void openingAgainWhileOpenKeepsTheName();
    void mainWindowGoneFirst();
};

void Form2Test::layout()
{
    Fixture f;
    // Before the first open only row 0 exists, so Label1(1) is null.
    QVERIFY(!f.form->Label1(1)); // rows 1 to 9 are made when the window loads
    f.open(1, 100);
    QVERIFY(QTest::qWaitForWindowExposed(f.form));

    QCOMPARE(f.form->windowTitle(), QStringLiteral("排行榜"));
    QCOMPARE(f.form->size(), QSize(312, 339));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QVERIFY(f.form->isWindow());
    QCOMPARE(f.form->parentWidget(), &f.mainWindow);
    QVERIFY(!(f.form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.form->palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(f.form->Labt()->geometry(), QRect(24, 16, 217, 25));
    QCOMPARE(f.form->Text1()->geometry(), QRect(24, 40, 209, 25));
    QCOMPARE(f.form->Command1()->geometry(), QRect(248, 40, 41, 25));
    QCOMPARE(f.form->Command1()->text(), QStringLiteral("确认"));
    QCOMPARE(f.form->Labt()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(f.form->Labt()->font().bold());
    QCOMPARE(f.form->Labt()->font().pointSizeF(), 9.0);
    // The family is checked only where that font is installed; elsewhere any substitute is
    // accepted.
    if (QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei")))
        QCOMPARE(QFontInfo(f.form->Labt()->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QVERIFY(f.form->Labt()->alignment() & Qt::AlignHCenter);
    for (int i = 0; i < 10; ++i) {
        // Rows are 24 px apart from y 80: row 9 sits at y 296 and ends at 321, inside the 339 px
        // window.
        QCOMPARE(f.form->Label1(i)->geometry(), QRect(24, 80 + 24 * i, 81, 25));
        QCOMPARE(f.form->Label2(i)->geometry(), QRect(152, 80 + 24 * i, 89, 25));
        QVERIFY(f.form->Label1(i)->isVisible());
        QVERIFY(f.form->Label2(i)->isVisible());
        QCOMPARE(f.form->Label1(i)->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    // Once the window is active, keyboard focus is expected in the name entry.
    QCOMPARE(QApplication::focusWidget(), f.form->Text1());
}

void Form2Test::missingFileAsksForAName()
{
    Fixture f;
    // Mode 3 has no list file yet, so the window creates ten "0,0" lines. A list created just now
    // offers rank 0 even to a score of -20.
    f.open(3, -20);
    QCOMPARE(readAll(f.listFile(3)), QByteArray("0,0\r\n").repeated(10));
    QCOMPARE(f.shownNames(), QStringList(10, "0"));
    QCOMPARE(f.shownScores(), QStringList(10, "0"));
    QVERIFY(f.form->Text1()->isVisible());
    QVERIFY(f.form->Command1()->isVisible());
    QCOMPARE(f.form->Labt()->text(), congratulation);
    QCOMPARE(f.form->newRank(), 0);
}

void Form2Test::enterWithEmptyNameDoesNothing()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 500);
    // Return with an empty entry neither saves nor closes, and the main window stays disabled.
    QTest::keyClick(f.form->Text1(), Qt::Key_Return);
    QVERIFY(f.form->isVisible());
    QVERIFY(!f.mainWindow.isEnabled());
    QCOMPARE(readAll(f.listFile(2)), descendingList());
}

void Form2Test::enterSavesAndCloses()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 800);
    // 800 ties p800 and goes behind it, at rank 2.
    QCOMPARE(f.form->newRank(), 2);
    // Until the name is saved, the list shown is the one read from the file, so row 2 still holds
    // 700.
    QCOMPARE(f.shownScores().at(2), QStringLiteral("700")); // the new score is not in the list shown
    QTest::keyClicks(f.form->Text1(), "Amy");
    QTest::keyClick(f.form->Text1(), Qt::Key_Return);
    QVERIFY(!f.form->isVisible());
    QVERIFY(f.mainWindow.isEnabled());

    const QByteArray saved = readAll(f.listFile(2));
    // Amy is inserted at rank 2, the later entries move down, and the old tenth entry p0 drops
    // out.
    QVERIFY(saved.startsWith("p900,900\r\np800,800\r\nAmy,800\r\np700,700\r\n"));
    QVERIFY(!saved.contains("p0,0"));

    // The next game over in the same mode shows the new entry in its place.
    f.open(2, 0);
    // Reopening with a score of 0 reads the list just saved.
    QCOMPARE(f.shownNames().at(2), QStringLiteral("Amy"));
    QCOMPARE(f.shownScores().at(2), QStringLiteral("800"));
}

void Form2Test::buttonSavesLikeEnter()
{
    Fixture f;
    // Mode 4 has no file, so 40000 ranks first in a fresh list; a score above 32767 must survive
    // the save.
    f.open(4, 40000);
    f.form->Text1()->setText(QStringLiteral("Bo"));
    QTest::mouseClick(f.form->Command1(), Qt::LeftButton);
    QVERIFY(!f.form->isVisible());
    // The button saves the way Return does: Bo first, then the zero entries.
    QVERIFY(readAll(f.listFile(4)).startsWith("Bo,40000\r\n0,0\r\n"));
}

void Form2Test::nonQualifyingScoreHidesTheEntry()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(5), descendingList()));
    // 0 only ties the tenth entry, so the list is shown with no name entry and the plain title as
    // heading.
    f.open(5, 0);
    QVERIFY(f.form->isVisible());
    QVERIFY(!f.form->Text1()->isVisible());
    QVERIFY(!f.form->Command1()->isVisible());
    QCOMPARE(f.form->Labt()->text(), QStringLiteral("排行榜"));
    QCOMPARE(f.shownNames().first(), QStringLiteral("p900"));
    QCOMPARE(f.shownScores().last(), QStringLiteral("0"));
    // 13 is passed straight to the key handler as Return; with no qualifying rank it must not save
    // or close.
    f.form->Text1_KeyPress(13);
    QVERIFY(f.form->isVisible());
    QCOMPARE(readAll(f.listFile(5)), descendingList());
}

void Form2Test::reopeningStartsFromTheLaidOutWindow()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    // -1 does not qualify, which hides the entry; the next opening must bring it back.
    f.open(1, -1);
    QVERIFY(!f.form->Command1()->isVisible());
    f.form->close();

    f.open(1, 150);
    QVERIFY(f.form->Text1()->isVisible());
    QVERIFY(f.form->Command1()->isVisible());
    QCOMPARE(f.form->Labt()->text(), congratulation);
    QVERIFY(f.form->Text1()->text().isEmpty());
    // 150 beats p100 at index 8 (the list runs p900 at 0 down to p0 at 9), so the new rank is 8.
    QCOMPARE(f.form->newRank(), 8);
}

void Form2Test::closeBoxSavesNothing()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 999);
    f.form->Text1()->setText(QStringLiteral("Ann"));
    // Closing without confirming discards the typed name but still enables the main window again.
    QVERIFY(f.form->close());
    QVERIFY(f.mainWindow.isEnabled());
    QCOMPARE(readAll(f.listFile(2)), descendingList());
}

void Form2Test::unreadableListOffersNoName()
{
    Fixture f;
    // A window that showed another list before must not show it now.
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    // A first opening with a readable list fills the labels; the next, unreadable list must blank
    // them.
    f.open(1, 0);
    f.form->close();

    // A folder in the list file's place makes the list unreadable.
    QVERIFY(QDir().mkdir(f.listFile(2)));
    f.open(2, 1000);
    QCOMPARE(f.form->Labt()->text(), QStringLiteral("排行榜读取失败。"));
    QVERIFY(!f.form->Text1()->isVisible());
    QVERIFY(!f.form->Command1()->isVisible());
    // Every label is blank, with no stale values left from mode 1.
    QCOMPARE(f.shownNames(), QStringList(10, QString()));
    QCOMPARE(f.shownScores(), QStringList(10, QString()));
    // Calling the button slot directly, with no entry offered, must neither replace the folder nor
    // close the window.
    f.form->Command1_Click();
    QVERIFY(QFileInfo(f.listFile(2)).isDir());
    QVERIFY(!f.mainWindow.isEnabled());
    f.form->close();
    QVERIFY(f.mainWindow.isEnabled());
}

void Form2Test::failedSaveKeepsTheWindowOpen()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(3), descendingList()));
    f.open(3, 650);
    // Something the save cannot replace appears after the list was read.
    QVERIFY(QFile::remove(f.listFile(3)));
    QVERIFY(QDir().mkdir(f.listFile(3)));

    QTest::keyClicks(f.form->Text1(), "Kai");
    // The keypad Enter key is accepted like Return.
    QTest::keyClick(f.form->Text1(), Qt::Key_Enter);
    QVERIFY(f.form->isVisible());
    QVERIFY(!f.mainWindow.isEnabled());
    QCOMPARE(f.form->Labt()->text(), QStringLiteral("保存失败，名字没有记上。"));
    // The typed name stays in the entry so the same name can be retried.
    QCOMPARE(f.form->Text1()->text(), QStringLiteral("Kai"));

    // Once the way is clear again the same name is saved.
    QVERIFY(QDir().rmdir(f.listFile(3)));
    // After the retry, 650 lands between p700 and p600, as ranked from the list read at opening.
    QTest::keyClick(f.form->Text1(), Qt::Key_Return);
    QVERIFY(!f.form->isVisible());
    QVERIFY(readAll(f.listFile(3)).contains("\r\nKai,650\r\np600,600\r\n"));
}

void Form2Test::chineseNameThroughTheInputMethod()
{
    Fixture f;
    f.open(2, 30);
    QVERIFY(f.form->Text1()->testAttribute(Qt::WA_InputMethodEnabled));
    // A composing (preedit) string is not committed text; only the commit string below ends up in
    // the entry.
    QInputMethodEvent composing(QStringLiteral("xiaoming"), {});
    QApplication::sendEvent(f.form->Text1(), &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("小明"));
    QApplication::sendEvent(f.form->Text1(), &commit);
    QCOMPARE(f.form->Text1()->text(), QStringLiteral("小明"));
    QTest::keyClick(f.form->Text1(), Qt::Key_Return);

    // The name is saved as UTF-8 bytes.
    QVERIFY(readAll(f.listFile(2)).startsWith(QStringLiteral("小明,30\r\n").toUtf8()));
    f.open(2, 0);
    QCOMPARE(f.shownNames().first(), QStringLiteral("小明"));
}

void Form2Test::soundOnEveryOpening()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(1), descendingList()));
    f.open(1, 5000);
    f.form->close();
    f.open(1, -5000);
    f.form->close();
    // Sound 105 is requested on each opening, whether the score qualifies or not.
    QCOMPARE(f.sounds, (QList<int>{105, 105}));

    // An empty sound callback: opening must still work without calling it.
    Form2 silent(&f.mainWindow, {});
    silent.sPath = f.folder.path();
    silent.open(); // no sound player: nothing to call
    QVERIFY(silent.isVisible());
}

void Form2Test::openingAgainWhileOpenKeepsTheName()
{
    Fixture f;
    QVERIFY(writeFile(f.listFile(2), descendingList()));
    f.open(2, 650);
    QTest::keyClicks(f.form->Text1(), "Ida");
    // Opening again while already open keeps the typed name and requests no second sound.
    f.open(2, 650);
    QCOMPARE(f.form->Text1()->text(), QStringLiteral("Ida"));
    QCOMPARE(f.sounds.size(), 1);
    QTest::keyClick(f.form->Text1(), Qt::Key_Return);
    QVERIFY(readAll(f.listFile(2)).contains("\r\nIda,650\r\n"));
    // One save after two openings is enough to enable the main window again.
    QVERIFY(f.mainWindow.isEnabled());
}

void Form2Test::mainWindowGoneFirst()
{
    auto mainWindow = std::make_unique<QWidget>();
    QTemporaryDir folder;
    // The test never deletes form itself; it must go with its main window, without errors on
    // teardown.
    auto *form = new Form2(mainWindow.get(), {});
    form->sPath = folder.path();
    form->open();
    QVERIFY(!mainWindow->isEnabled());
    mainWindow.reset(); // takes the open window with it
}

QTEST_MAIN(Form2Test)
#include "Form2Test.moc"
