// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/MainWindow.h"
#include "look/GameFonts.h"
#include "playfield/PictureBox.h"
#include "scores/HighScoreWindow.h"
#include "help/HowToPlayWindow.h"
#include "record/PracticeRecordWindow.h"
#include "record/PracticeRecorder.h"
#include "players/PlayersMenu.h"
#include "settings/Settings.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QFontMetrics>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using pelorin::MainWindow;
using pelorin::Timer;

namespace {

// The background the widget's palette asks for; the checks below compare palette colours, not
// drawn pixels.
QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

// The text colour from the widget's palette, the one the labels are checked against.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

// Each slot runs against a fresh MainWindow that init builds and cleanup deletes. Elements are
// found by object name, so renaming one in the window breaks these lookups.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The window is shown and exposed before every slot, so geometry, visibility and focus checks
    // see a laid-out window.
    void init();
    // The window is deleted after every slot, so each slot starts from a window that has not
    // played yet.
    void cleanup();

    void windowIsFixedWithTheGamesClientArea();
    void topBarAfterLoad();
    void housesSitSideBySide();
    void planeAndMissileWaitHidden();
    void menuOffersTheModesUnchecked();
    void fontsAreInstalledFamilies();
    void chineseTextIsDrawnUnhinted();
    void inputMethodIsOffWhereKeysArrive();
    void nothingRunsBeforeAModeIsPicked();

    void pickingAModeStartsAGame();
    void wrongKeysCostLivesWhereverTheFocusIs();
    void autoRepeatedKeysCount();
    void aCrashGoesOnWhileTheWindowHandlesEvents();
    void timersNeverRunFasterThanTheClockTick();
    void helpWindowLocksTheMainWindowAndPausesTheGame();
    void practiceRecordIsOpenedByTheFirstGame();
    void practiceRecordWindowFromTheMenuPausesTheGame();
    void thePlayerRememberedIsShownWithoutTheRecord();
    void aPlayerAddedIsPickedAndNamesTheGames();

private:
    // These lookups end the whole run with qFatal when nothing matches, so a renamed element stops
    // the run with its name instead of dereferencing a null pointer.
    QWidget *child(const QString &name) const;
    QLabel *label(const QString &name) const;
    QAction *action(const QString &name) const;

    // Declared before window, so it is built before any window and destroyed after the last one.
    ScratchConfigFolder configFolder;
    MainWindow *window = nullptr;
};

void MainWindowTest::init()
{
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void MainWindowTest::cleanup()
{
    delete window;
    window = nullptr;
}

// findChild searches the window's children recursively and returns the first widget with that
// object name.
QWidget *MainWindowTest::child(const QString &name) const
{
    auto *widget = window->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no element %s", qPrintable(name));
    return widget;
}

// qobject_cast gives null for a widget that is not a label, which also ends the run.
QLabel *MainWindowTest::label(const QString &name) const
{
    auto *found = qobject_cast<QLabel *>(child(name));
    if (!found)
        qFatal("%s is not a label", qPrintable(name));
    return found;
}

// Actions are no widgets, so the child lookup above could never find them; they get a lookup of
// their own.
QAction *MainWindowTest::action(const QString &name) const
{
    auto *found = window->findChild<QAction *>(name);
    if (!found)
        qFatal("no menu item %s", qPrintable(name));
    return found;
}

// The central widget is exactly 599 by 461, and the window adds only the menu bar's height: a
// 25-pixel menu bar makes the window 599 by 486. Equal minimum and maximum sizes keep it from
// being resized.
void MainWindowTest::windowIsFixedWithTheGamesClientArea()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin"));
    QCOMPARE(window->centralWidget()->size(), QSize(599, 461));
    const int menuHeight = window->menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(window->size(), QSize(599, 461 + menuHeight));
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // Of the title bar's buttons, only the close button is offered.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void MainWindowTest::topBarAfterLoad()
{
    // The top bar takes the first 32 pixels, which is why the playfield starts at y 32.
    QWidget *topBar = child("topBar");
    QCOMPARE(topBar->pos(), QPoint(0, 0));
    QCOMPARE(topBar->height(), 32);
    QVERIFY(topBar->width() >= 599);
    QCOMPARE(background(topBar), QColor(0x00, 0x00, 0xc0));

    QLabel *question = label("questionLabel");
    QCOMPARE(question->pos(), QPoint(8, 8));
    QCOMPARE(question->width(), 57);
    // Never shorter than a line of its font: no digit loses its bottom. It
    // is empty until a mode is picked, and measured once the window is drawn.
    QTRY_COMPARE(question->height(), std::max(17, QFontMetrics(question->font()).height()));
    // Empty until a mode is picked; pickingAModeStartsAGame checks that it fills.
    QCOMPARE(question->text(), QString());
    QCOMPARE(textColour(question), QColor(0xff, 0xff, 0x00));

    // Five life balls, 16 pixels apart from x 240: ball 4 spans 304 to 320. All are hidden until a
    // game starts.
    for (int i = 0; i < 5; ++i) {
        QWidget *ball = child(QStringLiteral("lifeBall%1").arg(i));
        QCOMPARE(ball->geometry(), QRect(240 + 16 * i, 8, 16, 16));
        QVERIFY(ball->isHidden());
    }

    QLabel *score = label("scoreLabel");
    // Right-aligned in bold, the score shows 0 before any game.
    QCOMPARE(score->geometry(), QRect(450, 6, 80, 27));
    QCOMPARE(score->text(), QStringLiteral("0"));
    QCOMPARE(textColour(score), QColor(0xff, 0x00, 0x00));
    QVERIFY(score->alignment().testFlag(Qt::AlignRight));
    QVERIFY(score->font().bold());
}

// Twelve houses 50 pixels apart and 49 wide leave a one-pixel gap between neighbours: house 11
// spans 550 to 599, inside the 608-wide playfield. There must be no house12, so the count is
// exactly twelve.
void MainWindowTest::housesSitSideBySide()
{
    QWidget *field = child("playfield");
    QCOMPARE(field->geometry(), QRect(0, 32, 608, 427));
    for (int i = 0; i < 12; ++i) {
        auto *house = qobject_cast<pelorin::PictureBox *>(child(QStringLiteral("house%1").arg(i)));
        QVERIFY(house);
        QCOMPARE(house->parentWidget(), field);
        QCOMPARE(house->geometry(), QRect(50 * i, 352, 49, 25));
        QVERIFY(house->isVisible());
        QCOMPARE(house->backgroundColour(), QColor(0xff, 0xe0, 0xc0));
        QCOMPARE(house->picture().size(), QSize(50, 40));
    }
    QVERIFY(!window->findChild<QWidget *>("house12"));
}

// Neither label fills its background, so the playfield shows around its text; both stay hidden
// until a game launches them.
void MainWindowTest::planeAndMissileWaitHidden()
{
    QLabel *plane = label("planeLabel");
    QCOMPARE(plane->parentWidget(), child("playfield"));
    QCOMPARE(plane->size(), QSize(50, 32));
    QVERIFY(plane->isHidden());
    QCOMPARE(textColour(plane), QColor(0xff, 0x00, 0x00));
    QVERIFY(plane->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(!plane->autoFillBackground());

    QLabel *missile = label("missileLabel");
    QCOMPARE(missile->size(), QSize(33, 25));
    QVERIFY(missile->isHidden());
    // The missile is text: two spaces and a bar.
    QCOMPARE(missile->text(), QStringLiteral("  |"));
    QCOMPARE(textColour(missile), QColor(0xff, 0x00, 0x00));
    QVERIFY(!missile->autoFillBackground());
}

// Six menus in the menu bar, checked by their captions in order.
void MainWindowTest::menuOffersTheModesUnchecked()
{
    const QList<QAction *> menus = window->menuBar()->actions();
    QCOMPARE(menus.size(), 6);
    QCOMPARE(menus[0]->text(), QStringLiteral("开始"));
    QCOMPARE(menus[1]->text(), QStringLiteral("视图"));
    QCOMPARE(menus[2]->text(), QStringLiteral("记录"));
    QCOMPARE(menus[3]->text(), QStringLiteral("玩家"));
    QCOMPARE(menus[4]->text(), QStringLiteral("设置"));
    QCOMPARE(menus[5]->text(), QStringLiteral("帮助"));
    // No player added: the title is the game's own.
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin"));

    const QStringList captions{"演示", "10以内加法", "10以内减法", "20以内加法", "20以内减法"};
    const QList<QAction *> modes = menus[0]->menu()->actions();
    // Eight entries: the five modes, a separator, the practice round and the pause.
    QCOMPARE(modes.size(), 8);
    for (int i = 0; i < 5; ++i) {
        // The menu's first five entries are the very actions named modeAction1 to modeAction5.
        QCOMPARE(modes[i], action(QStringLiteral("modeAction%1").arg(i + 1)));
        QCOMPARE(modes[i]->text(), captions[i]);
        QVERIFY(modes[i]->isCheckable());
        QVERIFY(!modes[i]->isChecked());
    }
    // Below a separator, the practice round, then the pause: there is
    // nothing to pause yet.
    QVERIFY(modes[5]->isSeparator());
    QCOMPARE(modes[6], action("practiceRoundAction"));
    QCOMPARE(modes[6]->text(), QStringLiteral("练难题"));
    QVERIFY(!modes[6]->isCheckable());
    QVERIFY(modes[6]->isEnabled());
    QCOMPARE(modes[7], action("pauseAction"));
    QCOMPARE(modes[7]->text(), QStringLiteral("暂停"));
    QVERIFY(modes[7]->isCheckable());
    // Pause stays disabled until a game runs.
    QVERIFY(!modes[7]->isEnabled());
    const QList<QAction *> record = menus[2]->menu()->actions();
    QCOMPARE(record, QList<QAction *>{action("practiceRecordAction")});
    QCOMPARE(record[0]->text(), QStringLiteral("练习记录"));
    // No player yet: adding one, and managing (nothing to manage).
    const QList<QAction *> players = menus[3]->menu()->actions();
    QCOMPARE(players, (QList<QAction *>{action("addPlayerAction"), action("managePlayersAction")}));
    QCOMPARE(players[0]->text(), QStringLiteral("添加玩家…"));
    QCOMPARE(players[1]->text(), QStringLiteral("管理玩家…"));
    // Managing is disabled while there is no player.
    QVERIFY(!players[1]->isEnabled());
    // Building the menus loads no practice record.
    QVERIFY(!window->practiceRecordLoaded());
    const QList<QAction *> settings = menus[4]->menu()->actions();
    QCOMPARE(settings.size(), 2);
    QCOMPARE(settings[0]->text(), QStringLiteral("声音"));
    QVERIFY(settings[0]->isCheckable());
    QCOMPARE(settings[1]->text(), QStringLiteral("语言"));
    QStringList languages;
    for (QAction *item : settings[1]->menu()->actions())
        languages << item->text();
    // The language submenu's item texts, in menu order.
    QCOMPARE(languages, (QStringList{"跟随系统", "", "简体中文", "繁體中文", "English"}));
    const QList<QAction *> help = menus[5]->menu()->actions();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0]->text(), QStringLiteral("玩法"));
}

// QFontInfo gives the family actually matched, so its equality with the requested family proves
// each family is installed. Sizes are set in pixels.
void MainWindowTest::fontsAreInstalledFamilies()
{
    // Asking for a family that is not installed leaves the choice of glyphs
    // to chance; every label must get exactly the family it asks for.
    for (const char *name : {"questionLabel", "scoreLabel", "planeLabel", "missileLabel"}) {
        const QFont font = label(name)->font();
        QVERIFY2(!font.family().isEmpty(), name);
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
    QCOMPARE(label("planeLabel")->font().pixelSize(), 14);
    QVERIFY(label("planeLabel")->font().bold());
    QCOMPARE(label("questionLabel")->font().pixelSize(), 19);
    QCOMPARE(label("scoreLabel")->font().pixelSize(), 19);
}

void MainWindowTest::chineseTextIsDrawnUnhinted()
{
    // The family's own configuration asks for no hinting; hinted, its first
    // glyph would cost a survey of the whole face before the first frame.
    QVERIFY(!pelorin::GameFonts::chineseFamily().isEmpty());
    // The menu bar, the question and the plane labels, then every top menu and each submenu below
    // it.
    QList<QFont> fonts{window->menuBar()->font(), label("questionLabel")->font(), label("planeLabel")->font()};
    for (const QAction *title : window->menuBar()->actions()) {
        fonts << title->menu()->font();
        // findChildren searches recursively, so submenus at any depth are checked too.
        for (const QMenu *submenu : title->menu()->findChildren<QMenu *>())
            fonts << submenu->font();
    }
    for (const QFont &font : fonts) {
        QCOMPARE(font.family(), pelorin::GameFonts::chineseFamily());
        QCOMPARE(font.hintingPreference(), QFont::PreferNoHinting);
    }
}

// Keys are answers only as plain key events; with the input-method attribute off, no input method
// is used on the widgets where keys arrive.
void MainWindowTest::inputMethodIsOffWhereKeysArrive()
{
    // The cast gives the initializer list one element type.
    for (QWidget *widget : {static_cast<QWidget *>(window), child("topBar"), child("playfield")})
        QVERIFY2(!widget->testAttribute(Qt::WA_InputMethodEnabled), qPrintable(widget->objectName()));
}

// Before a mode is picked no timer runs, and F5, a key that costs a life in a game, changes
// nothing: lastLifeIndex stays 0 and the score stays 0.
void MainWindowTest::nothingRunsBeforeAModeIsPicked()
{
    QVERIFY(!window->timer(Timer::Flight).isActive());
    QVERIFY(!window->timer(Timer::Missile).isActive());
    QTest::keyClick(window, Qt::Key_F5);
    QCOMPARE(window->rules().state().lastLifeIndex, 0);
    QCOMPARE(label("scoreLabel")->text(), QStringLiteral("0"));
}

// Triggering a mode checks that mode alone and starts the flight timer at 500 ms, with the plane
// at the playfield's top-left and all five life balls showing.
void MainWindowTest::pickingAModeStartsAGame()
{
    action("modeAction4")->trigger();

    for (int i = 1; i <= 5; ++i)
        QCOMPARE(action(QStringLiteral("modeAction%1").arg(i))->isChecked(), i == 4);
    QVERIFY(window->timer(Timer::Flight).isActive());
    QCOMPARE(window->timer(Timer::Flight).interval(), 500);
    QLabel *plane = label("planeLabel");
    QVERIFY(plane->isVisible());
    QCOMPARE(plane->pos(), QPoint(0, 0));
    const QString question = label("questionLabel")->text();
    QVERIFY(!question.isEmpty());
    // The plane carries the question on its second line: a newline, then the question label's
    // text.
    QCOMPARE(plane->text(), "\n" + question);
    for (int i = 0; i < 5; ++i)
        QVERIFY(child(QStringLiteral("lifeBall%1").arg(i))->isVisible());
    // Focus goes to the top bar, where the keys arrive.
    QCOMPARE(child("topBar"), QApplication::focusWidget());

    // A second mode unchecks the first: only modeAction2 stays checked.
    action("modeAction2")->trigger();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(action(QStringLiteral("modeAction%1").arg(i))->isChecked(), i == 2);
}

// Each wrong key hides the last ball still showing, wherever it is sent: Shift hides ball 4, then
// F5 on the playfield ball 3, on the window ball 2, on the plane ball 1. Ball 0 still shows and
// the game runs; the fifth wrong key ends it.
void MainWindowTest::wrongKeysCostLivesWhereverTheFocusIs()
{
    action("modeAction1")->trigger();
    // Shift and F5 are never an answer.
    QTest::keyClick(child("topBar"), Qt::Key_Shift);
    QVERIFY(child("lifeBall4")->isHidden());
    QTest::keyClick(child("playfield"), Qt::Key_F5);
    QVERIFY(child("lifeBall3")->isHidden());
    QTest::keyClick(window, Qt::Key_F5);
    QTest::keyClick(label("planeLabel"), Qt::Key_F5);
    QVERIFY(child("lifeBall0")->isVisible());
    QVERIFY(window->timer(Timer::Flight).isActive());

    QVERIFY(!window->highScoreWindow().isVisible());
    QTest::keyClick(child("topBar"), Qt::Key_F5);
    QVERIFY(child("lifeBall0")->isHidden());
    QVERIFY(!window->rules().state().playing);
    QVERIFY(!window->timer(Timer::Flight).isActive());
    QVERIFY(label("planeLabel")->isHidden());

    // The game over hands the mode and the score to the high-score window.
    pelorin::HighScoreWindow &scores = window->highScoreWindow();
    QVERIFY(scores.isVisible());
    // Mode 1 from modeAction1, and score 0 since nothing was answered right.
    QCOMPARE(scores.mode, 1);
    QCOMPARE(scores.newScore, 0);
    // The main window stays disabled while the high-score window is open, and closing that window
    // enables it again.
    QVERIFY(!window->isEnabled());
    scores.close();
    QVERIFY(window->isEnabled());
}

// A key press flagged as auto-repeated, the last argument of the event, still counts as an answer
// and costs a life.
void MainWindowTest::autoRepeatedKeysCount()
{
    action("modeAction1")->trigger();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), true);
    // sendEvent delivers the event straight to the top bar, with its auto-repeat flag as built.
    QApplication::sendEvent(child("topBar"), &repeated);
    QVERIFY(child("lifeBall4")->isHidden());
}

// Intervals under 16 ms are raised to 16: both 1 and 10 become 16, while 490 is kept as asked.
void MainWindowTest::timersNeverRunFasterThanTheClockTick()
{
    window->view().setTimerInterval(Timer::Missile, 1);
    QCOMPARE(window->timer(Timer::Missile).interval(), 16);
    window->view().setTimerInterval(Timer::Flight, 10);
    QCOMPARE(window->timer(Timer::Flight).interval(), 16);
    window->view().setTimerInterval(Timer::Flight, 490);
    QCOMPARE(window->timer(Timer::Flight).interval(), 490);
}

void MainWindowTest::helpWindowLocksTheMainWindowAndPausesTheGame()
{
    // The window must be active first, so that activation can be seen moving to the help.
    QVERIFY(QTest::qWaitForWindowActive(window));
    action("modeAction5")->trigger();
    // Grabbed before the help disables the window, to compare against the pictures drawn while it
    // is disabled.
    const QImage house = child("house0")->grab().toImage();
    const QImage ball = child("lifeBall0")->grab().toImage();
    action("howToPlayAction")->trigger();
    pelorin::HowToPlayWindow &help = window->helpWindow();
    QVERIFY(help.isVisible());
    QVERIFY(!window->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Pictures are not greyed out while the window waits.
    QCOMPARE(child("house0")->grab().toImage(), house);
    QCOMPARE(child("lifeBall0")->grab().toImage(), ball);

    // A key with the help open costs no life: ball 4 stays shown, the game is paused and the
    // flight timer stopped.
    QTest::keyClick(child("topBar"), Qt::Key_F5);
    QVERIFY(child("lifeBall4")->isVisible());
    QVERIFY(window->paused());
    QVERIFY(!window->timer(Timer::Flight).isActive());

    // A click on the main window hands the activation back to the help.
    window->activateWindow();
    // The short wait lets the window system act on the activation before the focus is polled.
    QTest::qWait(50);
    QTRY_COMPARE(QGuiApplication::focusWindow(), help.windowHandle());

    // Closing the help enables the main window again.
    help.close();
    QVERIFY(window->isEnabled());
    // Closing the help does not resume by itself; the first key resumes and
    // is not an answer, the next one is.
    QVERIFY(window->paused());
    QTest::keyClick(child("topBar"), Qt::Key_F5);
    QVERIFY(!window->paused());
    QVERIFY(child("lifeBall4")->isVisible());
    QTest::keyClick(child("topBar"), Qt::Key_F5);
    QVERIFY(child("lifeBall4")->isHidden());
}

void MainWindowTest::aCrashGoesOnWhileTheWindowHandlesEvents()
{
    // The plane is put over its target column at ground height, so the next flightTick starts a
    // crash. With a columnWidth of 50 and target column 3, planeX becomes 150.
    window->pickMode(2);
    // A reference into the game's live state: it is read again below, after the explosion has run
    // through events.
    pelorin::GameState &game = window->rules().mutableState();
    game.currentColumn = game.targetColumn;
    game.planeX = static_cast<float>(game.columnWidth * game.targetColumn);
    game.planeY = game.groundY;
    const int crashed = game.targetColumn;

    // The crash begins and returns: its explosion is shown while the window
    // goes on handling events.
    window->rules().flightTick();
    // The house hides at once, but houseDestroyed stays false while the sequence timer shows the
    // explosion.
    QVERIFY(child(QStringLiteral("house%1").arg(crashed))->isHidden());
    QVERIFY(window->view().sequenceTimer().isActive());
    QVERIFY(!game.houseDestroyed[crashed]);

    // A wrong key in the crash is handled once the explosion has been shown.
    QTest::keyClick(child("topBar"), Qt::Key_F5);
    // The key is held back: ball 4 still shows straight after the click and hides only once the
    // crash is over.
    QVERIFY(child("lifeBall4")->isVisible());
    QTRY_VERIFY(child("lifeBall4")->isHidden());
    QTRY_VERIFY(game.houseDestroyed[crashed]);
    // planeY back at 0 means the next plane has started.
    QCOMPARE(game.planeY, 0.0f); // the next plane
    QVERIFY(window->timer(Timer::Flight).isActive());
}

void MainWindowTest::practiceRecordIsOpenedByTheFirstGame()
{
    // Start-up loads no record, and leaves the record file alone.
    QVERIFY(!window->practiceRecordLoaded());
    QVERIFY(!window->practiceRecorder().opened());
    window->pickMode(2);
    // Pending writes are waited for, so opened() is read after the first game's work is done.
    window->practiceRecorder().waitForWrites();
    QVERIFY(window->practiceRecorder().opened());
}

// Opening the record window from the menu pauses the game and disables the main window; closing it
// enables the window but leaves the game paused.
void MainWindowTest::practiceRecordWindowFromTheMenuPausesTheGame()
{
    window->pickMode(2);
    QVERIFY(!window->paused());
    action("practiceRecordAction")->trigger();
    pelorin::PracticeRecordWindow &record = window->practiceRecordWindow();
    QVERIFY(record.isVisible());
    QCOMPARE(record.parentWidget(), window);
    QVERIFY(window->paused());
    QVERIFY(!window->isEnabled());
    record.close();
    QVERIFY(window->isEnabled());
    QVERIFY(window->paused()); // until the child comes back to it
}

void MainWindowTest::thePlayerRememberedIsShownWithoutTheRecord()
{
    // The player is saved before a window is built, since the window takes it at start-up; the
    // title becomes the game's name, a dash and the player's name.
    QCOMPARE(pelorin::Settings().setPlayer(7, QStringLiteral("小明")), pelorin::Settings::SaveOutcome::Saved);
    delete window;
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin - 小明"));
    QCOMPARE(window->playersMenu().current()->id, 7);
    // Start-up still loads no record: the player waits for it.
    QVERIFY(!window->practiceRecordLoaded());
    // The record view already knows player 7, though nothing is loaded yet.
    QCOMPARE(window->practiceRecord().player(), 7);
    window->pickMode(2);
    // Picking a mode loads the record, and the recorder writes for player 7.
    QVERIFY(window->practiceRecordLoaded());
    QCOMPARE(window->practiceRecorder().player(), 7);
    // Player 0 with no name is saved back, so later slots start with no player.
    QCOMPARE(pelorin::Settings().setPlayer(0, QString()), pelorin::Settings::SaveOutcome::Saved);
}

void MainWindowTest::aPlayerAddedIsPickedAndNamesTheGames()
{
    // The top ten's name box offers the player picked.
    pelorin::PracticeRecord *record = window->practiceRecord().record();
    QVERIFY(record);
    std::vector<pelorin::PlayerRecord> players;
    // Every existing player is removed, so that Lea is the only one.
    QVERIFY(record->readPlayers(&players));
    for (const pelorin::PlayerRecord &player : players)
        QVERIFY(record->removePlayer(player.id));
    qint64 lea = 0;
    QVERIFY(record->addPlayer(QStringLiteral("Lea"), &lea));
    QVERIFY(window->playersMenu().refresh());
    // Each player's action is named playerAction followed by the id that addPlayer gave back.
    window->findChild<QAction *>(QStringLiteral("playerAction%1").arg(lea))->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin - Lea"));
    QCOMPARE(window->practiceRecorder().player(), lea);
    QTemporaryDir lists;
    // The top-ten lists go to a folder removed at the end of this slot.
    window->highScoreWindow().listFolder = lists.path();
    window->pickMode(2);
    // Five presses of A, which is no digit, use up the five lives and end the game.
    for (int lives = 0; lives < 5; ++lives)
        window->keyDown('A');
    QTRY_VERIFY(window->highScoreWindow().isVisible());
    // The top ten's name box is filled with the player picked.
    QCOMPARE(window->highScoreWindow().nameEdit()->text(), QStringLiteral("Lea"));
    window->highScoreWindow().close();
    // Pending writes are waited for before the player is removed.
    window->practiceRecorder().waitForWrites();

    // Removed: nobody is picked, and the title is the game's own again.
    QVERIFY(record->removePlayer(lea));
    // After a refresh with the picked player gone, no player is picked: recorder player 0 and the
    // game's own title.
    QVERIFY(window->playersMenu().refresh());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelorin"));
    QCOMPARE(window->practiceRecorder().player(), 0);
}

// QTEST_MAIN builds a full application, since the test shows windows.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
