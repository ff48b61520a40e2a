/*
 * Builds the main window's widgets and menu, then serves as the view that GameRules drives: the
 * rules show, move and caption elements, draw sprites, run the timers and play sounds through the
 * ViewInterface overrides, while Form1 hands menu clicks, timer ticks and keys back to rules_. The
 * constructor runs createElements, createMenu and Form_Load in that order, since Form_Load places
 * and copies the elements the first two made. An event filter on the window and each of its
 * widgets turns every key press into a virtual key code and a modifier mask for the rules. The
 * high-score and help windows are made when first opened and kept.
 */
#include "Form1.h"

#include "Assets.h"
#include "Form2.h"
#include "Form3.h"
#include "GameFonts.h"
#include "KeyCodes.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

namespace pelorin {

namespace {

const QColor windowBackground{0xff, 0xff, 0xc0};
const QColor topBarBackground{0x00, 0x00, 0xc0};
const QColor houseBackground{0xff, 0xe0, 0xc0};
const QColor questionColour{0xff, 0xff, 0x00};
const QColor red{0xff, 0x00, 0x00};

constexpr int topBarHeight = 32;
// The window's outer size and place in twips, for the frame the game was
// drawn on; 15 twips make a pixel.
constexpr int twipsPerPixel = 15;
// In twips: divided by twipsPerPixel at load, 500 twips become 33 pixels from the top and 1500
// become 100 from the left.
constexpr int windowTop = 500;
constexpr int windowLeft = 1500;

// Index 0 is empty so that each caption's index is its mode; createMenu reads only 1 to modes.
const char *const modeCaptions[Form1::modes + 1] = {
    nullptr, "演示", "10以内加法", "10以内减法", "20以内加法", "20以内减法",
};

// Without auto-fill the widget would not paint its palette's window colour.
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

QPixmap picture(int number)
{
    return QPixmap::fromImage(Assets::bitmap(number));
}

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
    , rules_(*this, random_)
{
    setObjectName(QStringLiteral("Form1"));
    createElements();
    createMenu();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createElements()
{
    setWindowTitle(QStringLiteral("Pelorin"));
    // A fixed border with a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    fillBackground(client, windowBackground);
    // The window's own font; the menu bar keeps the desktop's size.
    client->setFont(GameFonts::windowFont());
    setCentralWidget(client);
    // The window takes the client's fixed size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Pict = new QWidget(client);
    Pict->setObjectName(QStringLiteral("Pict"));
    Pict->setGeometry(0, 0, clientSize.width(), topBarHeight);
    fillBackground(Pict, topBarBackground);
    Pict->setFont(GameFonts::topBarFont());
    // Strong focus lets focusTopBarAndPreviewKeys give the top bar the keyboard.
    Pict->setFocusPolicy(Qt::StrongFocus);

    Label2 = makeLabel(Pict, "Label2", {8, 8, 57, 17}, questionColour);
    for (int i = 0; i < lifeBalls; ++i) {
        auto *ball = new PictureBox(Pict);
        ball->setObjectName(QStringLiteral("PicBall(%1)").arg(i));
        // The balls sit 16 pixels apart from x 240: ball 4 at 304.
        ball->setGeometry(240 + 16 * i, 8, 16, 16);
        PicBall[i] = ball;
    }
    // Right-aligned, so a longer score grows to the left.
    Label1 = makeLabel(Pict, "Label1", {450, 6, 80, 27}, red, Qt::AlignRight | Qt::AlignTop);
    Label1->setFont(GameFonts::scoreFont());
    Label1->setText(QStringLiteral("0"));
    LabKey = makeLabel(Pict, "LabKey", {500, 8, 57, 17}, Qt::black);
    LabKey->hide();

    // Drawn under the top bar, from y 32 down.
    Picbg = new Playfield(Assets::bitmap(108), client);
    Picbg->setObjectName(QStringLiteral("Picbg"));
    Picbg->move(0, topBarHeight);

    // Only the first house is made here; Form_Load copies it across the row.
    auto *house = new PictureBox(Picbg);
    house->setObjectName(QStringLiteral("PicWa(0)"));
    house->setGeometry(0, 0, 49, 25);
    house->setBackgroundColour(houseBackground);
    PicWa.push_back(house);

    LabM = makeLabel(Picbg, "LabM", {0, 0, 50, 32}, red, Qt::AlignHCenter | Qt::AlignTop);
    LabM->hide();
    LabBob = makeLabel(Picbg, "LabBob", {0, 0, 33, 25}, red);
    LabBob->setText(QStringLiteral("  |"));
    LabBob->hide();

    // Each tick is forwarded to the rules, which decide what it does.
    connect(&Timer1, &QTimer::timeout, this, [this] { rules_.Timer1_Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { rules_.Timer3_Timer(); });
}

void Form1::createMenu()
{
    // The desktop's size in a family with the Chinese glyphs: no search
    // through the installed fonts for them.
    QFont menuFont = menuBar()->font();
    // With no Chinese family installed, the menu keeps its own family.
    if (!GameFonts::chineseFamily().isEmpty())
        menuFont.setFamily(GameFonts::chineseFamily());
    menuBar()->setFont(menuFont);

    beg = menuBar()->addMenu(QStringLiteral("开始"));
    beg->setObjectName(QStringLiteral("beg"));
    // Each action captures its own index, so a click reports its mode, 1 to 5.
    for (int index = 1; index <= modes; ++index) {
        QAction *item = beg->addAction(QString::fromUtf8(modeCaptions[index]));
        item->setObjectName(QStringLiteral("b1(%1)").arg(index));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, index] { b1_Click(index); });
        b1[index] = item;
    }
    helpM = menuBar()->addMenu(QStringLiteral("帮助"));
    helpM->setObjectName(QStringLiteral("helpM"));
    Mhow = helpM->addAction(QStringLiteral("玩法"));
    Mhow->setObjectName(QStringLiteral("Mhow"));
    beg->setFont(menuFont);
    helpM->setFont(menuFont);
    connect(Mhow, &QAction::triggered, this, &Form1::Mhow_Click);
}

void Form1::Form_Load()
{
    // A reference: the values read below are those setStartupValues leaves.
    const GameState &game = rules_.state();

    sPath = QCoreApplication::applicationDirPath() + QDir::separator();

    const QPixmap ball = picture(109);
    for (PictureBox *each : PicBall)
        each->setPicture(ball);
    // Must come before the placing below, which reads the column and row sizes it sets.
    rules_.setStartupValues();

    QMainWindow::move(windowLeft / twipsPerPixel, windowTop / twipsPerPixel);

    Label1->move(450, Label1->y());
    // 100 pixels left of the last column's right edge.
    LabKey->move(game.colN * game.colW - 100, LabKey->y());
    LabKey->clear();

    PictureBox *house = PicWa[0];
    house->setPicture(picture(103));
    // One row height plus rowN rows down: below the rows the plane flies through.
    house->move(0, game.rowH + game.rowN * game.rowH);

    Picbob = SpritePair(Assets::bitmap(104), Assets::bitmap(105));
    Picard = SpritePair(Assets::bitmap(106), Assets::bitmap(107));

    LabM->setGeometry(0, LabM->y(), game.colW, game.rowH);

    // Starts at 1 because house 0 already exists; each copy sits colW right of the one before, so
    // colN houses end in PicWa.
    for (int i = 1; i < game.colN; ++i) {
        PictureBox *copy = copyOfHouse(*PicWa[0]);
        copy->setObjectName(QStringLiteral("PicWa(%1)").arg(i));
        copy->move(PicWa[i - 1]->x() + game.colW, copy->y());
        copy->show();
        PicWa.push_back(copy);
    }

    // Every key of the window goes to the rules, whichever element has the focus.
    previewKeysOf(this);
    // Covers the widgets made so far that belong to this window; the menu bar is left without the
    // filter.
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->window() == this && !qobject_cast<QMenuBar *>(widget))
            previewKeysOf(widget);
    }
}

PictureBox *Form1::copyOfHouse(const PictureBox &house)
{
    auto *copy = new PictureBox(house.parentWidget());
    // Hidden until the caller has placed it and shows it.
    copy->hide();
    copy->setGeometry(house.geometry());
    copy->setBackgroundColour(house.backgroundColour());
    copy->setPicture(house.picture());
    // Below the plane and the missile, as the first house is.
    copy->stackUnder(LabM);
    return copy;
}

void Form1::previewKeysOf(QWidget *widget)
{
    // A child's Chinese input method would swallow the digits.
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Once only: the flag stops the first paint of the playfield from scheduling the audio a
    // second time.
    if (!audioPrepared_ && event->type() == QEvent::Paint && watched == Picbg) {
        audioPrepared_ = true;
        // Once the window is on screen, so that neither the first picture
        // nor the first sound waits for the audio system to start.
        QTimer::singleShot(0, this, [] { SoundPlayer::prepareAudio(); });
    }
    // A disabled window (a secondary window is open) takes no keys.
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // A key with no code is still swallowed below, reaching neither the rules nor the
            // focused widget.
            const int code = virtualKeyCode(*key);
            if (code != 0) {
                const Qt::KeyboardModifiers modifiers = key->modifiers();
                // Shift counts 1, Control 2 and Alt 4: Control with Shift gives 3.
                const int shift = (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0)
                    | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
                    | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
                Form_KeyDown(code, shift);
            }
            return true;
        }
    }
    // Other events and keys of other windows go on as usual.
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Stopped first, so no further tick calls into the rules while the program closes.
    Timer1.stop();
    Timer3.stop();
    event->accept();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

void Form1::b1_Click(int index)
{
    rules_.b1_Click(index);
}

void Form1::Mhow_Click()
{
    helpWindow().open();
}

Form2 &Form1::highScoreWindow()
{
    // Made when first needed: the start-up does not wait for it.
    if (!highScores_)
        highScores_ = new Form2(this, [this](int number) { highScoreSound_.Play(number); });
    return *highScores_;
}

Form3 &Form1::helpWindow()
{
    if (!howToPlay_)
        howToPlay_ = new Form3(this);
    return *howToPlay_;
}

void Form1::Form_KeyDown(int keyCode, int shift)
{
    rules_.Form_KeyDown(keyCode, shift);
}

// An index outside the elements' range is ignored: with 12 houses, index 12 changes nothing.
void Form1::setVisible(Element element, int index, bool visible)
{
    QWidget *target = nullptr;
    switch (element) {
    case Element::LabM:
        target = LabM;
        break;
    case Element::LabBob:
        target = LabBob;
        break;
    case Element::PicWa:
        if (index >= 0 && index < static_cast<int>(PicWa.size()))
            target = PicWa[index];
        break;
    case Element::PicBall:
        if (index >= 0 && index < lifeBalls)
            target = PicBall[index];
        break;
    case Element::Picbg:
        target = Picbg;
        break;
    }
    if (target)
        target->setVisible(visible);
}

void Form1::move(Element element, float x, float y)
{
    // Coordinates are truncated toward zero: 12.7 becomes 12.
    const QPoint place(static_cast<int>(x), static_cast<int>(y));
    if (element == Element::LabM)
        LabM->move(place);
    else if (element == Element::LabBob)
        LabBob->move(place);
}

void Form1::setCaption(Caption caption, const std::string &text)
{
    QString shown = QString::fromStdString(text);
    switch (caption) {
    case Caption::LabM:
        // The question follows a carriage return: it sits on the second line.
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        LabM->setText(shown);
        break;
    case Caption::Label2:
        Label2->setText(shown);
        break;
    case Caption::Label1:
        Label1->setText(shown);
        break;
    case Caption::LabKey:
        LabKey->setText(shown);
        break;
    }
}

void Form1::setModeChecked(int mode, bool checked)
{
    // Modes outside 1 to 5 are ignored.
    if (mode >= 1 && mode <= modes)
        b1[mode]->setChecked(checked);
}

void Form1::setTimerEnabled(Timer timer, bool enabled)
{
    // timer() picks Timer1 for Timer1 and Timer3 for anything else.
    this->timer(timer).setRunning(enabled);
}

void Form1::setTimerInterval(Timer timer, int milliseconds)
{
    this->timer(timer).setPeriod(milliseconds);
}

void Form1::focusTopBarAndPreviewKeys()
{
    // The filter installed at load already previews every key.
    Pict->setFocus();
}

void Form1::clearPlayfield()
{
    Picbg->clear();
}

void Form1::drawSprite(Sprite sprite, int x, int y)
{
    Picbg->drawSprite(sprite == Sprite::Plane ? Picard : Picbob, x, y);
}

void Form1::playSound(int number)
{
    sound_.Play(number);
}

void Form1::pause(int milliseconds)
{
    // Sleeps on the calling thread, so nothing repaints or takes input meanwhile; the rules call
    // processEvents between pauses to let that happen.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Form1::processEvents()
{
    QCoreApplication::processEvents();
    // Show what the sequence has painted before it pauses again.
    repaint();
}

void Form1::showHighScores(int grd, std::int32_t fcount)
{
    Form2 &window = highScoreWindow();
    // Set before open, so the window shows this game's grade and count.
    window.grd = grd;
    window.fcount = fcount;
    window.open();
}

} // namespace pelorin
