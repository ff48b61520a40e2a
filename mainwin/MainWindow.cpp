// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "Assets.h"
#include "GameFonts.h"
#include "HighScoreWindow.h"
#include "HowToPlayWindow.h"
#include "KeyCodes.h"
#include "PauseOverlay.h"
#include "PictureBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace pelorin {

namespace {

const QColor windowBackground{0xff, 0xff, 0xc0};
const QColor topBarBackground{0x00, 0x00, 0xc0};
const QColor houseBackground{0xff, 0xe0, 0xc0};
const QColor questionColour{0xff, 0xff, 0x00};
const QColor red{0xff, 0x00, 0x00};

constexpr int topBarHeight = 32;

const char *const modeCaptions[GameElements::modeCount + 1] = {
    nullptr, "演示", "10以内加法", "10以内减法", "20以内加法", "20以内减法",
};

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QColor &colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Captions are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    setTextColour(label, colour);
    return label;
}

QPixmap pixmap(Picture picture)
{
    return QPixmap::fromImage(Assets::picture(picture));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , view_(elements_, [this](int mode, std::int32_t newScore) { showHighScores(mode, newScore); })
    , rules_(view_, random_)
{
    setObjectName(QStringLiteral("MainWindow"));
    elements_.window = this;
    createElements();
    createMenu();
    load();
}

MainWindow::~MainWindow() = default;

void MainWindow::createElements()
{
    setWindowTitle(QStringLiteral("Pelorin"));
    // A fixed border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(clientSize);
    fillBackground(client_, windowBackground);
    // The window's own font; the menu bar keeps the desktop's size.
    client_->setFont(GameFonts::windowFont());
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget *topBar = new QWidget(client_);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setGeometry(0, 0, clientSize.width(), topBarHeight);
    fillBackground(topBar, topBarBackground);
    topBar->setFont(GameFonts::topBarFont());
    topBar->setFocusPolicy(Qt::StrongFocus);
    elements_.topBar = topBar;

    elements_.questionLabel = makeLabel(topBar, "questionLabel", {8, 8, 57, 17}, questionColour);
    for (int i = 0; i < GameElements::lifeBallCount; ++i) {
        auto *ball = new PictureBox(topBar);
        ball->setObjectName(QStringLiteral("lifeBall%1").arg(i));
        ball->setGeometry(240 + 16 * i, 8, 16, 16);
        elements_.lifeBalls[i] = ball;
    }
    QLabel *score = makeLabel(topBar, "scoreLabel", {450, 6, 80, 27}, red, Qt::AlignRight | Qt::AlignTop);
    score->setFont(GameFonts::scoreFont());
    score->setText(QStringLiteral("0"));
    elements_.scoreLabel = score;
    elements_.typedDigitsLabel = makeLabel(topBar, "typedDigits", {500, 8, 57, 17}, Qt::black);
    elements_.typedDigitsLabel->hide();

    Playfield *playfield = new Playfield(Assets::picture(Picture::Background), client_);
    playfield->setObjectName(QStringLiteral("playfield"));
    playfield->move(0, topBarHeight);
    elements_.playfield = playfield;

    auto *house = new PictureBox(playfield);
    house->setObjectName(QStringLiteral("house0"));
    house->setGeometry(0, 0, 49, 25);
    house->setBackgroundColour(houseBackground);
    elements_.houses.push_back(house);

    elements_.planeLabel = makeLabel(playfield, "planeLabel", {0, 0, 50, 32}, red, Qt::AlignHCenter | Qt::AlignTop);
    elements_.planeLabel->hide();
    elements_.missileLabel = makeLabel(playfield, "missileLabel", {0, 0, 33, 25}, red);
    elements_.missileLabel->setText(QStringLiteral("  |"));
    elements_.missileLabel->hide();

    pauseOverlay_ = new PauseOverlay(playfield);
    connect(pauseOverlay_, &PauseOverlay::clicked, this, &MainWindow::resumeGame);

    connect(&view_.timer(Timer::Flight), &QTimer::timeout, this, [this] {
        rules_.flightTick();
        afterRules();
    });
    connect(&view_.timer(Timer::Missile), &QTimer::timeout, this, [this] {
        rules_.missileTick();
        afterRules();
    });
}

void MainWindow::createMenu()
{
    // The desktop's size in a family with the Chinese glyphs: no search
    // through the installed fonts for them.
    QFont menuFont = menuBar()->font();
    if (!GameFonts::chineseFamily().isEmpty())
        menuFont.setFamily(GameFonts::chineseFamily());
    menuBar()->setFont(menuFont);

    startMenu_ = menuBar()->addMenu(QStringLiteral("开始"));
    startMenu_->setObjectName(QStringLiteral("startMenu"));
    for (int mode = 1; mode <= GameElements::modeCount; ++mode) {
        QAction *item = startMenu_->addAction(QString::fromUtf8(modeCaptions[mode]));
        item->setObjectName(QStringLiteral("modeAction%1").arg(mode));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, mode] { pickMode(mode); });
        elements_.modeActions[mode] = item;
    }
    startMenu_->addSeparator();
    pauseAction_ = startMenu_->addAction(QStringLiteral("暂停"));
    pauseAction_->setObjectName(QStringLiteral("pauseAction"));
    pauseAction_->setCheckable(true);
    pauseAction_->setEnabled(false);
    connect(pauseAction_, &QAction::triggered, this, [this](bool checked) { setPaused(checked); });
    helpMenu_ = menuBar()->addMenu(QStringLiteral("帮助"));
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    howToPlayAction_ = helpMenu_->addAction(QStringLiteral("玩法"));
    howToPlayAction_->setObjectName(QStringLiteral("howToPlayAction"));
    startMenu_->setFont(menuFont);
    helpMenu_->setFont(menuFont);
    connect(howToPlayAction_, &QAction::triggered, this, &MainWindow::openHowToPlay);
}

void MainWindow::load()
{
    const GameState &game = rules_.state();

    programFolder = QCoreApplication::applicationDirPath() + QDir::separator();

    const QPixmap ball = pixmap(Picture::LifeBall);
    for (PictureBox *each : elements_.lifeBalls)
        each->setPicture(ball);
    rules_.setStartupValues();

    // The outer frame goes to the window's place: a window manager that
    // honours the request puts the client area inside it.
    QMainWindow::move(windowPlace);

    elements_.scoreLabel->move(450, elements_.scoreLabel->y());
    elements_.typedDigitsLabel->move(game.columnCount * game.columnWidth - 100, elements_.typedDigitsLabel->y());
    elements_.typedDigitsLabel->clear();

    PictureBox *house = elements_.houses[0];
    house->setPicture(pixmap(Picture::House));
    house->move(0, game.rowHeight + game.rowCount * game.rowHeight);

    view_.loadSprites();

    elements_.planeLabel->setGeometry(0, elements_.planeLabel->y(), game.columnWidth, game.rowHeight);

    for (int i = 1; i < game.columnCount; ++i) {
        PictureBox *copy = copyOfHouse(*elements_.houses[0]);
        copy->setObjectName(QStringLiteral("house%1").arg(i));
        copy->move(elements_.houses[i - 1]->x() + game.columnWidth, copy->y());
        copy->show();
        elements_.houses.push_back(copy);
    }

    // Every key of the window goes to the rules, whichever element has the focus.
    previewKeysOf(this);
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->window() == this && !qobject_cast<QMenuBar *>(widget))
            previewKeysOf(widget);
    }
}

PictureBox *MainWindow::copyOfHouse(const PictureBox &house)
{
    auto *copy = new PictureBox(house.parentWidget());
    copy->hide();
    copy->setGeometry(house.geometry());
    copy->setBackgroundColour(house.backgroundColour());
    copy->setPicture(house.picture());
    // Below the plane and the missile, as the first house is.
    copy->stackUnder(elements_.planeLabel);
    return copy;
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
    if (!audioPrepared_ && event->type() == QEvent::Paint && watched == elements_.playfield) {
        audioPrepared_ = true;
        // Once the window is on screen, so that neither the first picture
        // nor the first sound waits for the audio system to start.
        QTimer::singleShot(0, this, [] { SoundPlayer::prepareAudio(); });
    }
    if (event->type() == QEvent::KeyRelease && resumingKey_ != 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && key->key() == resumingKey_)
            resumingKey_ = 0;
    }
    // A disabled window (a secondary window is open) takes no keys.
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (handleKeyWhilePaused(*key))
                return true;
            if (key->key() == Qt::Key_Pause) {
                pauseGame();
                return true;
            }
            const int code = keyCodeOf(*key);
            if (code != 0) {
                const Qt::KeyboardModifiers modifiers = key->modifiers();
                const int shift = (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
                    | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
                    | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
                keyDown(code, shift);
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
    windowHandle()->setPosition(windowPlace + QPoint(frame.left(), frame.top()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    view_.timer(Timer::Flight).stop();
    view_.timer(Timer::Missile).stop();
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
    pauseAction_->setChecked(paused);
    pauseOverlay_->setVisible(paused);
    if (paused)
        pauseOverlay_->raise();
}

void MainWindow::afterRules()
{
    const bool playing = rules_.state().playing;
    pauseAction_->setEnabled(playing);
    // A game that ended inside a sequence is not left paused.
    if (!playing && paused())
        setPaused(false);
}

void MainWindow::pickMode(int mode)
{
    // A new game always starts running.
    setPaused(false);
    rules_.pickMode(mode);
    afterRules();
}

void MainWindow::openHowToPlay()
{
    // The help window belongs to this one, which so stays active in Qt's
    // sense: no activation change pauses the game for it.
    pauseGame();
    helpWindow().open();
}

HighScoreWindow &MainWindow::highScoreWindow()
{
    // Made when first needed: the start-up does not wait for it.
    if (!highScores_)
        highScores_ = new HighScoreWindow(this, [this] { highScoreSound_.play(Sound::HighScores); });
    return *highScores_;
}

HowToPlayWindow &MainWindow::helpWindow()
{
    if (!howToPlay_)
        howToPlay_ = new HowToPlayWindow(this);
    return *howToPlay_;
}

void MainWindow::keyDown(int keyCode, int shift)
{
    rules_.keyDown(keyCode, shift);
    afterRules();
}

void MainWindow::showHighScores(int mode, std::int32_t newScore)
{
    HighScoreWindow &window = highScoreWindow();
    window.mode = mode;
    window.newScore = newScore;
    window.open();
}

} // namespace pelorin
