/*
 * Qt Test cases for the main window. init gives each test a fresh, shown Form1 and cleanup deletes
 * it; tests look widgets and menu actions up by object name through child, label and action, which
 * abort the run on any missing name. The first group checks layout, colours, fonts and menus right
 * after load. The second triggers mode actions and sends keys, then checks the lives shown as
 * balls, the timers, and the high-score and help windows.
 */
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using pelorin::Form1;
using pelorin::Timer;

namespace {

// The palette's Window colour, checked as the widget's background.
QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowIsFixedWithTheGamesClientArea();
    void topBarAfterLoad();
    void housesSitSideBySide();
    void planeAndMissileWaitHidden();
    void menuOffersTheModesUnchecked();
    void fontsAreInstalledFamilies();
    void inputMethodIsOffWhereKeysArrive();
    void nothingRunsBeforeAModeIsPicked();

    void pickingAModeStartsAGame();
    void wrongKeysCostLivesWhereverTheFocusIs();
    void autoRepeatedKeysCount();
    void timersNeverRunFasterThanTheClockTick();
    void helpWindowLocksTheMainWindowWhileTheGameGoesOn();

private:
    QWidget *child(const QString &name) const;
    QLabel *label(const QString &name) const;
    QAction *action(const QString &name) const;

    // Created in init and deleted in cleanup, so no lives, timers or checked modes carry over from
    // one test to the next.
    Form1 *form = nullptr;
};

void Form1Test::init()
{
    form = new Form1;
    form->show();
    // init fails, and its test with it, if the window is never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void Form1Test::cleanup()
{
    delete form;
    form = nullptr;
}

QWidget *Form1Test::child(const QString &name) const
{
    auto *widget = form->findChild<QWidget *>(name);
    // qFatal ends the whole run rather than failing one test, so a renamed widget stops every
    // case.
    if (!widget)
        qFatal("no element %s", qPrintable(name));
    return widget;
}

QLabel *Form1Test::label(const QString &name) const
{
    // child already aborts on a missing name; this catches a widget of another class.
    auto *found = qobject_cast<QLabel *>(child(name));
    if (!found)
        qFatal("%s is not a label", qPrintable(name));
    return found;
}

QAction *Form1Test::action(const QString &name) const
{
    // Actions are looked up apart from widgets, since a QAction is not a QWidget.
    auto *found = form->findChild<QAction *>(name);
    if (!found)
        qFatal("no menu item %s", qPrintable(name));
    return found;
}

void Form1Test::windowIsFixedWithTheGamesClientArea()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Pelorin"));
    QCOMPARE(form->centralWidget()->size(), QSize(599, 461));
    const int menuHeight = form->menuBar()->height();
    QVERIFY(menuHeight > 0);
    // The window is the client area plus the menu bar: a 22-pixel menu gives 599 × 483.
    QCOMPARE(form->size(), QSize(599, 461 + menuHeight));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());

    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void Form1Test::topBarAfterLoad()
{
    QWidget *topBar = child("Pict");
    QCOMPARE(topBar->pos(), QPoint(0, 0));
    QCOMPARE(topBar->height(), 32);
    // The bar may run past the client area's width but must cover it.
    QVERIFY(topBar->width() >= 599);
    QCOMPARE(background(topBar), QColor(0x00, 0x00, 0xc0));

    QLabel *question = label("Label2");
    QCOMPARE(question->geometry(), QRect(8, 8, 57, 17));
    QCOMPARE(question->text(), QString());
    QCOMPARE(textColour(question), QColor(0xff, 0xff, 0x00));

    for (int i = 0; i < 5; ++i) {
        QWidget *ball = child(QStringLiteral("PicBall(%1)").arg(i));
        // Five balls in a row, 16 pixels apart, from x 240 to x 304.
        QCOMPARE(ball->geometry(), QRect(240 + 16 * i, 8, 16, 16));
        QVERIFY(ball->isHidden());
    }

    QLabel *score = label("Label1");
    QCOMPARE(score->geometry(), QRect(450, 6, 80, 27));
    QCOMPARE(score->text(), QStringLiteral("0"));
    QCOMPARE(textColour(score), QColor(0xff, 0x00, 0x00));
    QVERIFY(score->alignment().testFlag(Qt::AlignRight));
    QVERIFY(score->font().bold());

    QLabel *typed = label("LabKey");
    QCOMPARE(typed->geometry(), QRect(500, 8, 57, 17));
    QVERIFY(typed->isHidden());
    QCOMPARE(typed->text(), QString());
}

void Form1Test::housesSitSideBySide()
{
    QWidget *field = child("Picbg");
    // The field starts right below the 32-pixel top bar.
    QCOMPARE(field->geometry(), QRect(0, 32, 608, 427));
    for (int i = 0; i < 12; ++i) {
        auto *house = qobject_cast<pelorin::PictureBox *>(child(QStringLiteral("PicWa(%1)").arg(i)));
        QVERIFY(house);
        QCOMPARE(house->parentWidget(), field);
        // Each house is 49 wide at a 50-pixel step, leaving a one-pixel gap; the twelfth starts at
        // x 550.
        QCOMPARE(house->geometry(), QRect(50 * i, 352, 49, 25));
        QVERIFY(house->isVisible());
        QCOMPARE(house->backgroundColour(), QColor(0xff, 0xe0, 0xc0));
        // The picture is 50 × 40, larger than the 49 × 25 box that shows it.
        QCOMPARE(house->picture().size(), QSize(50, 40));
    }
    // There is no thirteenth house.
    QVERIFY(!form->findChild<QWidget *>("PicWa(12)"));
}

void Form1Test::planeAndMissileWaitHidden()
{
    QLabel *plane = label("LabM");
    QCOMPARE(plane->parentWidget(), child("Picbg"));
    QCOMPARE(plane->size(), QSize(50, 32));
    QVERIFY(plane->isHidden());
    QCOMPARE(textColour(plane), QColor(0xff, 0x00, 0x00));
    QVERIFY(plane->alignment().testFlag(Qt::AlignHCenter));
    // Without a filled background the plane shows the field behind it.
    QVERIFY(!plane->autoFillBackground());

    QLabel *missile = label("LabBob");
    QCOMPARE(missile->size(), QSize(33, 25));
    QVERIFY(missile->isHidden());
    QCOMPARE(missile->text(), QStringLiteral("  |"));
    QCOMPARE(textColour(missile), QColor(0xff, 0x00, 0x00));
    QVERIFY(!missile->autoFillBackground());
}

void Form1Test::menuOffersTheModesUnchecked()
{
    const QList<QAction *> menus = form->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("开始"));
    QCOMPARE(menus[1]->text(), QStringLiteral("帮助"));

    const QStringList captions{"演示", "10以内加法", "10以内减法", "20以内加法", "20以内减法"};
    const QList<QAction *> modes = menus[0]->menu()->actions();
    QCOMPARE(modes.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // Menu order matches the action names b1(1) to b1(5).
        QCOMPARE(modes[i], action(QStringLiteral("b1(%1)").arg(i + 1)));
        QCOMPARE(modes[i]->text(), captions[i]);
        QVERIFY(modes[i]->isCheckable());
        QVERIFY(!modes[i]->isChecked());
    }
    const QList<QAction *> help = menus[1]->menu()->actions();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0]->text(), QStringLiteral("玩法"));
}

void Form1Test::fontsAreInstalledFamilies()
{
    // Asking for a family that is not installed leaves the choice of glyphs
    // to chance; every label must get exactly the family it asks for.
    for (const char *name : {"Label2", "Label1", "LabM", "LabBob"}) {
        const QFont font = label(name)->font();
        QVERIFY2(!font.family().isEmpty(), name);
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
    QCOMPARE(label("LabM")->font().pixelSize(), 14);
    QVERIFY(label("LabM")->font().bold());
    QCOMPARE(label("Label2")->font().pixelSize(), 19);
    QCOMPARE(label("Label1")->font().pixelSize(), 19);
}

void Form1Test::inputMethodIsOffWhereKeysArrive()
{
    // The cast gives the initializer list a single element type.
    for (QWidget *widget : {static_cast<QWidget *>(form), child("Pict"), child("Picbg")})
        QVERIFY2(!widget->testAttribute(Qt::WA_InputMethodEnabled), qPrintable(widget->objectName()));
}

void Form1Test::nothingRunsBeforeAModeIsPicked()
{
    QVERIFY(!form->timer(Timer::Timer1).isActive());
    QVERIFY(!form->timer(Timer::Timer3).isActive());
    QTest::keyClick(form, Qt::Key_F5);
    // A key before any mode is picked costs no life and leaves the score at 0.
    QCOMPARE(form->rules().state().lifeIdx, 0);
    QCOMPARE(label("Label1")->text(), QStringLiteral("0"));
}

void Form1Test::pickingAModeStartsAGame()
{
    action("b1(4)")->trigger();

    // Only the picked mode is checked.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(action(QStringLiteral("b1(%1)").arg(i))->isChecked(), i == 4);
    QVERIFY(form->timer(Timer::Timer1).isActive());
    QCOMPARE(form->timer(Timer::Timer1).interval(), 500);
    QLabel *plane = label("LabM");
    QVERIFY(plane->isVisible());
    QCOMPARE(plane->pos(), QPoint(0, 0));
    const QString question = label("Label2")->text();
    QVERIFY(!question.isEmpty());
    // The plane carries the question on its second line.
    QCOMPARE(plane->text(), "\n" + question);
    for (int i = 0; i < 5; ++i)
        QVERIFY(child(QStringLiteral("PicBall(%1)").arg(i))->isVisible());
    // Focus goes to the top bar once the game starts.
    QCOMPARE(child("Pict"), QApplication::focusWidget());

    action("b1(2)")->trigger();
    // Picking another mode moves the check rather than adding one.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(action(QStringLiteral("b1(%1)").arg(i))->isChecked(), i == 2);
}

void Form1Test::wrongKeysCostLivesWhereverTheFocusIs()
{
    action("b1(1)")->trigger();
    // Shift and F5 are never an answer.
    QTest::keyClick(child("Pict"), Qt::Key_Shift);
    // Each wrong key hides the highest visible ball, whichever widget receives it: Shift hides
    // ball 4, then this F5 hides ball 3.
    QVERIFY(child("PicBall(4)")->isHidden());
    QTest::keyClick(child("Picbg"), Qt::Key_F5);
    QVERIFY(child("PicBall(3)")->isHidden());
    QTest::keyClick(form, Qt::Key_F5);
    QTest::keyClick(label("LabM"), Qt::Key_F5);
    // Four wrong keys leave ball 0 showing, and the game still runs.
    QVERIFY(child("PicBall(0)")->isVisible());
    QVERIFY(form->timer(Timer::Timer1).isActive());

    QVERIFY(!form->highScoreWindow().isVisible());
    // The fifth wrong key ends the game: the last ball goes, the timer stops and the plane hides.
    QTest::keyClick(child("Pict"), Qt::Key_F5);
    QVERIFY(child("PicBall(0)")->isHidden());
    QVERIFY(!form->rules().state().playing);
    QVERIFY(!form->timer(Timer::Timer1).isActive());
    QVERIFY(label("LabM")->isHidden());

    // The game over hands the mode and the score to the high-score window.
    pelorin::Form2 &scores = form->highScoreWindow();
    QVERIFY(scores.isVisible());
    // grd is 1 after mode b1(1), and fcount matches the score of 0.
    QCOMPARE(scores.grd, 1);
    QCOMPARE(scores.fcount, 0);
    // The main window stays disabled until the high-score window closes.
    QVERIFY(!form->isEnabled());
    scores.close();
    QVERIFY(form->isEnabled());
}

void Form1Test::autoRepeatedKeysCount()
{
    action("b1(1)")->trigger();
    // The last argument marks the press as auto-repeated; it still costs a life.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(child("Pict"), &repeated);
    QVERIFY(child("PicBall(4)")->isHidden());
}

void Form1Test::timersNeverRunFasterThanTheClockTick()
{
    form->setTimerInterval(Timer::Timer3, 1);
    // Intervals below 16 ms are raised to 16; 490 passes unchanged.
    QCOMPARE(form->timer(Timer::Timer3).interval(), 16);
    form->setTimerInterval(Timer::Timer1, 10);
    QCOMPARE(form->timer(Timer::Timer1).interval(), 16);
    form->setTimerInterval(Timer::Timer1, 490);
    QCOMPARE(form->timer(Timer::Timer1).interval(), 490);
}

void Form1Test::helpWindowLocksTheMainWindowWhileTheGameGoesOn()
{
    action("b1(5)")->trigger();
    // Grabbed before the help window opens, to compare with the grabs taken while it is open.
    const QImage house = child("PicWa(0)")->grab().toImage();
    const QImage ball = child("PicBall(0)")->grab().toImage();
    action("Mhow")->trigger();
    pelorin::Form3 &help = form->helpWindow();
    QVERIFY(help.isVisible());
    QVERIFY(!form->isEnabled());
    // Pictures are not greyed out while the window waits.
    QCOMPARE(child("PicWa(0)")->grab().toImage(), house);
    QCOMPARE(child("PicBall(0)")->grab().toImage(), ball);

    // While the main window is disabled the key costs no life, yet the timer keeps the game going.
    QTest::keyClick(child("Pict"), Qt::Key_F5);
    QVERIFY(child("PicBall(4)")->isVisible());
    QVERIFY(form->timer(Timer::Timer1).isActive());

    help.close();
    QVERIFY(form->isEnabled());
    QTest::keyClick(child("Pict"), Qt::Key_F5);
    // Once the help window closes, the same key hides ball 4.
    QVERIFY(child("PicBall(4)")->isHidden());
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
