// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "assets/Assets.h"
#include "classroom/ClassroomSettings.h"
#include "look/GameFonts.h"
#include "players/PlayersMenu.h"
#include "playfield/GameScreen.h"
#include "settings/Folders.h"
#include "KeyCodes.h"
#include "PauseOverlay.h"
#include "playfield/PracticePanel.h"
#include "SettingsMenu.h"
#include "playfield/PictureBox.h"
#include "zoom/FixedWindowSize.h"
#include "zoom/WindowZoom.h"
#include "zoom/ZoomFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace pelorin {

namespace {
// The keys a child finds without looking: the widest and the largest.
bool startsNextRound(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    // The record's folder is chosen, and the file opened, on the recorder's
    // thread when the first game starts.
    , practiceRecord_([programFolder = QCoreApplication::applicationDirPath()] { return recordFolder(programFolder); })
    , view_(elements_, [this](int mode, std::int32_t newScore) { showHighScores(mode, newScore); })
    , rules_(view_, random_)
{
    setObjectName(QStringLiteral("MainWindow"));
    practiceRecord_.setFolderLeftBehind(
        [programFolder = QCoreApplication::applicationDirPath()] { return programFolderLeftBehind(programFolder); });
    rules_.setGameListener(this);
    elements_.window = this;
    elements_.layout = &layout_;
    createElements();
    practiceRounds_ = std::make_unique<PracticeRoundHost>(rules_, random_, practiceRecord_, *practicePanel_, [this] {
        const auto &player = playersMenu_->current();
        return player ? player->id : qint64(0);
    });
    rules_.setPracticeListener(practiceRounds_.get());
    view_.factShown = [this](const QString &fact) { practiceRounds_->showFact(fact); };
    view_.factTyped = [this](const QString &typed, bool copied) { practiceRounds_->showFactTyped(typed, copied); };
    view_.factHidden = [this] { practiceRounds_->hideFact(); };
    view_.roundEnded = [this] { practiceRounds_->roundEnded(); };
    createMenu();
    // Only with a school's server named: a family's game loads nothing of it.
    if (const auto server = readClassroomConnection())
        startClassroom(*server);
    load();
    playersMenu_->restore();
    showPlayer();
}

MainWindow::~MainWindow()
{
    rules_.setPracticeListener(nullptr);
    view_.factShown = nullptr;
    view_.factTyped = nullptr;
    view_.factHidden = nullptr;
    view_.roundEnded = nullptr;
    // The record window, then the recorder, go with practiceRecord_.
    practiceRecord_.close();
}

void MainWindow::createElements()
{
    setWindowTitle(QStringLiteral("Pelorin"));
    // A fixed border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    zoomFrame_ = new ZoomFrame(this);
    client_ = GameScreen::create(zoomFrame_, elements_);
    setCentralWidget(zoomFrame_);
    // Where the compositor sets window sizes (Wayland), a window held to
    // its size dies of the first maximise: see FixedWindowSize.h.
    layout()->setSizeConstraint(compositorSetsWindowSizes() ? QLayout::SetNoConstraint : QLayout::SetFixedSize);

    pauseOverlay_ = new PauseOverlay(elements_.playfield);
    connect(pauseOverlay_, &PauseOverlay::clicked, this, &MainWindow::resumeGame);
    // Under the pause, which covers it while the game waits.
    practicePanel_ = new PracticePanel(elements_.playfield);
    pauseOverlay_->raise();

    connect(&view_.timer(Timer::Flight), &QTimer::timeout, this, [this] { rules_.flightTick(); });
    connect(&view_.timer(Timer::Missile), &QTimer::timeout, this, [this] { rules_.missileTick(); });
    connect(&view_.sequenceTimer(), &QTimer::timeout, this, [this] { rules_.sequenceStep(); });
}

void MainWindow::createMenu()
{
    // The desktop's size in a family with the Chinese glyphs: no search
    // through the installed fonts for them.
    const QFont menuFont = GameFonts::inChineseFamily(menuBar()->font());
    menuBar()->setFont(menuFont);

    startMenu_ = menuBar()->addMenu(QString());
    startMenu_->setObjectName(QStringLiteral("startMenu"));
    for (const Mode &each : modes) {
        const int mode = each.number;
        QAction *item = startMenu_->addAction(QString());
        item->setObjectName(QStringLiteral("modeAction%1").arg(mode));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, mode] { pickMode(mode); });
        elements_.modeActions[mode] = item;
    }
    startMenu_->addSeparator();
    practiceRoundAction_ = startMenu_->addAction(QString());
    practiceRoundAction_->setObjectName(QStringLiteral("practiceRoundAction"));
    connect(practiceRoundAction_, &QAction::triggered, this, &MainWindow::startPracticeRound);
    pauseAction_ = startMenu_->addAction(QString());
    pauseAction_->setObjectName(QStringLiteral("pauseAction"));
    pauseAction_->setCheckable(true);
    pauseAction_->setEnabled(false);
    connect(pauseAction_, &QAction::triggered, this, [this](bool checked) { setPaused(checked); });
    windowZoom_ = new WindowZoom(this, zoomFrame_);
    windowZoom_->addMenu(menuBar(), menuFont);

    recordMenu_ = menuBar()->addMenu(QString());
    recordMenu_->setObjectName(QStringLiteral("recordMenu"));
    practiceRecordAction_ = recordMenu_->addAction(QString());
    practiceRecordAction_->setObjectName(QStringLiteral("practiceRecordAction"));
    recordMenu_->setFont(menuFont);
    connect(practiceRecordAction_, &QAction::triggered, this, &MainWindow::openPracticeRecord);

    playersMenu_ = new PlayersMenu(menuBar(), [this] { return practiceRecord_.record(); }, this);
    connect(playersMenu_, &PlayersMenu::playerChanged, this, &MainWindow::showPlayer);

    settingsMenu_ = new SettingsMenu(this, menuBar(), menuFont);
    view_.soundPlayer().setMuted(!settingsMenu_->soundOn());
    connect(settingsMenu_, &SettingsMenu::soundSwitched, this, [this](bool on) { view_.soundPlayer().setMuted(!on); });

    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    howToPlayAction_ = helpMenu_->addAction(QString());
    howToPlayAction_->setObjectName(QStringLiteral("howToPlayAction"));
    startMenu_->setFont(menuFont);
    helpMenu_->setFont(menuFont);
    connect(howToPlayAction_, &QAction::triggered, this, &MainWindow::openHowToPlay);
    retranslate();
}

void MainWindow::retranslate()
{
    startMenu_->setTitle(tr("开始"));
    for (const Mode &each : modes)
        elements_.modeActions[each.number]->setText(QCoreApplication::translate("Modes", each.name));
    practiceRoundAction_->setText(tr("练难题"));
    pauseAction_->setText(tr("暂停"));
    windowZoom_->retranslate();
    recordMenu_->setTitle(tr("记录"));
    practiceRecordAction_->setText(tr("练习记录"));
    playersMenu_->retranslate();
    settingsMenu_->retranslate();
    helpMenu_->setTitle(tr("帮助"));
    howToPlayAction_->setText(tr("玩法"));
}

void MainWindow::load()
{
    rules_.setStartupValues();

    // The outer frame goes to the window's place: a window manager that
    // honours the request puts the client area inside it.
    QMainWindow::move(windowPlace);

    GameScreen::lay(elements_, rules_.state());
    view_.loadSprites();

    // Laid out in the game's own pixels; from here on shown at the window's zoom.
    layout_.capture(client_);
    zoomFrame_->setGame(client_, &layout_);
    windowZoom_->restoreRememberedSize();

    // Every key of the window goes to the rules, whichever element has the focus.
    previewKeysOf(this);
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->window() == this && !qobject_cast<QMenuBar *>(widget))
            previewKeysOf(widget);
    }
}

void MainWindow::previewKeysOf(QWidget *widget)
{
    // A child's Chinese input method would swallow the digits.
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !framePlaced_)
        placeFrame();
    if (!afterFirstPaintStarted_ && event->type() == QEvent::Paint && watched == elements_.playfield) {
        afterFirstPaintStarted_ = true;
        // Once the window is on screen, so that neither the first picture
        // nor the first sound waits for the audio system to start. The
        // question stays empty until a mode is picked: its font, loaded only
        // to measure it, waits as well.
        QTimer::singleShot(0, this, [this] {
            layout_.keepTallEnoughForItsFont(elements_.questionLabel);
            view_.soundPlayer().prepare();
        });
    }
    if (event->type() == QEvent::KeyRelease && resumingKey_ != 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && key->key() == resumingKey_)
            resumingKey_ = 0;
    }
    // F11 is never taken as the full-screen item's shortcut, which is only
    // shown: once a menu was closed with Esc the menu bar has the keys, and
    // the shortcut would pick full screen again instead of leaving it.
    if (event->type() == QEvent::ShortcutOverride && isEnabled()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F11) {
        event->accept();
        return true;
    }
    // A disabled window (a secondary window is open) takes no keys.
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The window's own key: never an answer, and it leaves a pause as it is.
            if (key->key() == Qt::Key_F11) {
                if (!key->isAutoRepeat())
                    windowZoom_->toggleFullScreen();
                return true;
            }
            if (handleKeyWhilePaused(*key))
                return true;
            if (key->key() == Qt::Key_Pause) {
                pauseGame();
                return true;
            }
            // The round's end offers the next round on one key.
            if (startsNextRound(*key) && practiceRounds_->offersNextRound()) {
                if (!key->isAutoRepeat())
                    startPracticeRound();
                return true;
            }
            int code = keyCodeOf(*key);
            // Only digits answer in a practice round: the keypad's whatever Num Lock says.
            if (const int keypadDigit = keypadDigitCodeOf(key->key(), key->modifiers());
                keypadDigit && rules_.practising())
                code = keypadDigit;
            if (code) {
                // The record names a wrong key as it was pressed.
                practiceRecord_.keyPressed(key->key(), key->modifiers(), code);
                keyDown(code);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!framePlaced_ && windowHandle())
        windowHandle()->installEventFilter(this);
}

void MainWindow::placeFrame()
{
    // The window is first placed by its client area: the frame's size is
    // not known before the window manager has framed it. Once it has, the
    // frame goes to the window's place, with the client area inside it.
    if (framePlaced_ || !windowHandle() || !isVisible())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    framePlaced_ = true;
    windowHandle()->removeEventFilter(this);
    // A large size remembered from the last run may not fit there.
    const QPoint place = windowZoom_->placeOnScreen(windowPlace, size().grownBy(frame));
    windowHandle()->setPosition(place + QPoint(frame.left(), frame.top()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    view_.timer(Timer::Flight).stop();
    view_.timer(Timer::Missile).stop();
    view_.sequenceTimer().stop();
    // A game being played is recorded up to here before the program ends.
    practiceRecord_.close();
    event->accept();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

bool MainWindow::handleKeyWhilePaused(const QKeyEvent &key)
{
    if (resumingKey_ != 0 && key.isAutoRepeat() && key.key() == resumingKey_)
        return true;
    if (!paused())
        return false;
    resumingKey_ = key.key();
    resumeGame();
    return true;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Another program's window, a minimised window, a locked screen or the
    // how-to-play window: whatever takes the player away pauses the game.
    if ((event->type() == QEvent::ActivationChange && !isActiveWindow())
        || (event->type() == QEvent::WindowStateChange && isMinimized()))
        pauseGame();
    QMainWindow::changeEvent(event);
}

void MainWindow::pauseGame()
{
    setPaused(true);
}

void MainWindow::resumeGame()
{
    setPaused(false);
}

void MainWindow::setPaused(bool paused)
{
    if (paused && !rules_.state().playing)
        paused = false;
    view_.setPaused(paused);
    practiceRecord_.setPaused(paused);
    practiceRounds_->setPaused(paused);
    pauseAction_->setChecked(paused);
    pauseOverlay_->setVisible(paused);
    if (paused)
        pauseOverlay_->raise();
}

void MainWindow::gameStarted()
{
    pauseAction_->setEnabled(true);
}

void MainWindow::gameEnded()
{
    pauseAction_->setEnabled(false);
    if (paused())
        setPaused(false);
}

void MainWindow::pickMode(int mode)
{
    // A new game always starts running.
    setPaused(false);
    practiceRounds_->forgetStart();
    rules_.pickMode(mode);
}

void MainWindow::startPracticeRound()
{
    setPaused(false);
    practiceRounds_->start();
}

void MainWindow::keyDown(int keyCode)
{
    rules_.keyDown(keyCode);
}

} // namespace pelorin
