// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameScreen.h"

#include "assets/Assets.h"
#include "look/GameFonts.h"
#include "game/GameState.h"
#include "MovingLabel.h"
#include "PictureBox.h"

#include <QLabel>

namespace pelorin::GameScreen {

namespace {

const QColor windowBackground{0xff, 0xff, 0xc0};
const QColor topBarBackground{0x00, 0x00, 0xc0};
const QColor houseBackground{0xff, 0xe0, 0xc0};
const QColor questionColour{0xff, 0xff, 0x00};
const QColor red{0xff, 0x00, 0x00};
// The practice panel's colours: the typed digits read as the child's own.
const QColor typedBackground{0xff, 0xff, 0xc0};
const QColor typedColour{0x00, 0x00, 0xc0};

constexpr int topBarHeight = 32;

// Without auto-fill a child widget does not paint its palette's Window colour, and the colour
// would not show.
void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// WindowText is the colour a QLabel draws its text in.
void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QColor &colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool moves = false)
{
    // Only the plane, the typed digits and the missile ask for a MovingLabel here; every other
    // label is a plain QLabel.
    auto *label = moves ? new MovingLabel(parent) : new QLabel(parent);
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

// The copy gets the first house's parent, geometry, colour and picture and starts hidden; lay()
// moves and shows it.
PictureBox *copyOfHouse(const PictureBox &house, QWidget *below)
{
    auto *copy = new PictureBox(house.parentWidget());
    copy->hide();
    copy->setGeometry(house.geometry());
    copy->setBackgroundColour(house.backgroundColour());
    copy->setPicture(house.picture());
    // Below the plane and the missile, as the first house is.
    copy->stackUnder(below);
    return copy;
}

} // namespace

// The widgets are built at fixed places in game pixels; the pictures, and the sizes that depend on
// the game, come later from lay().
QWidget *create(QWidget *parent, GameElements &elements)
{
    auto *client = new QWidget(parent);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    fillBackground(client, windowBackground);
    // The window's own font; the menu bar keeps the desktop's size.
    client->setFont(GameFonts::windowFont());

    auto *topBar = new QWidget(client);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setGeometry(0, 0, clientSize.width(), topBarHeight);
    fillBackground(topBar, topBarBackground);
    topBar->setFont(GameFonts::topBarFont());
    // The top bar can take the keyboard focus, by click or by Tab.
    topBar->setFocusPolicy(Qt::StrongFocus);
    elements.topBar = topBar;

    elements.questionLabel = makeLabel(topBar, "questionLabel", {8, 8, 57, 17}, questionColour);
    for (int i = 0; i < GameElements::lifeBallCount; ++i) {
        auto *ball = new PictureBox(topBar);
        ball->setObjectName(QStringLiteral("lifeBall%1").arg(i));
        // The balls sit side by side, 16 pixels apart: ball 0 at x 240, ball 4 at 304, the last
        // ending at 320.
        ball->setGeometry(240 + 16 * i, 8, 16, 16);
        elements.lifeBalls[i] = ball;
    }
    QLabel *score = makeLabel(topBar, "scoreLabel", {450, 6, 80, 27}, red, Qt::AlignRight | Qt::AlignTop);
    score->setFont(GameFonts::scoreFont());
    score->setText(QStringLiteral("0"));
    elements.scoreLabel = score;

    auto *playfield = new Playfield(Assets::picture(Picture::Background), client);
    playfield->setObjectName(QStringLiteral("playfield"));
    // The playfield starts right under the top bar, at y 32.
    playfield->move(0, topBarHeight);
    elements.playfield = playfield;

    auto *house = new PictureBox(playfield);
    house->setObjectName(QStringLiteral("house0"));
    // Only the size here; lay() gives the picture and the row the house stands on.
    house->setGeometry(0, 0, 49, 25);
    house->setBackgroundColour(houseBackground);
    elements.houses.push_back(house);

    elements.planeLabel = makeLabel(playfield, "planeLabel", {0, 0, 50, 32}, red, Qt::AlignHCenter | Qt::AlignTop, true);
    // Hidden until play shows it.
    elements.planeLabel->hide();
    // Big bold digits on a pale slip, readable against sky and houses alike.
    QLabel *typed = makeLabel(playfield, "typedLabel", {0, 0, 34, 22}, typedColour, Qt::AlignCenter, true);
    typed->setFont(GameFonts::scoreFont());
    fillBackground(typed, typedBackground);
    typed->hide();
    elements.typedLabel = typed;
    elements.missileLabel = makeLabel(playfield, "missileLabel", {0, 0, 33, 25}, red, Qt::AlignLeft | Qt::AlignTop, true);
    elements.missileLabel->setText(QStringLiteral("  |"));
    elements.missileLabel->hide();
    return client;
}

// Expects houses to hold just the first house, as create() leaves it; each call adds columnCount -
// 1 copies after it.
void lay(GameElements &elements, const GameState &game)
{
    const QPixmap ball = pixmap(Picture::LifeBall);
    for (PictureBox *each : elements.lifeBalls)
        each->setPicture(ball);

    // Back to x 450, where create() put it, at the same height.
    elements.scoreLabel->move(450, elements.scoreLabel->y());

    PictureBox *house = elements.houses[0];
    house->setPicture(pixmap(Picture::House));
    // The houses stand below the top row and the rowCount rows: at y rowHeight × (rowCount + 1),
    // e.g. 20 × 11 = 220 for 10 rows of 20.
    house->move(0, game.rowHeight + game.rowCount * game.rowHeight);

    // One column wide and one row high, at its present height.
    elements.planeLabel->setGeometry(0, elements.planeLabel->y(), game.columnWidth, game.rowHeight);
    // Centred under the question, just below the plane's picture.
    elements.typedOffset = QPoint((game.columnWidth - elements.typedLabel->width()) / 2, game.rowHeight + 8);

    // Each copy is one column right of the one before, so house i is at x i × columnWidth: with 4
    // columns of 50, at 0, 50, 100 and 150.
    for (int i = 1; i < game.columnCount; ++i) {
        PictureBox *copy = copyOfHouse(*elements.houses[0], elements.planeLabel);
        copy->setObjectName(QStringLiteral("house%1").arg(i));
        copy->move(elements.houses[i - 1]->x() + game.columnWidth, copy->y());
        copy->show();
        elements.houses.push_back(copy);
    }
}

} // namespace pelorin::GameScreen
