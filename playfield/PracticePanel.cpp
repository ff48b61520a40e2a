// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticePanel.h"

#include "look/GameFonts.h"

#include <QPainter>
#include <QPainterPath>

namespace pelorin {

namespace {

// The pause panel's colours, so the game speaks with one voice.
const QColor panelColour{0xff, 0xff, 0xc0};
const QColor borderColour{0x00, 0x00, 0xc0};
const QColor factColour{0xc0, 0x00, 0x00};
const QColor titleColour{0xff, 0x60, 0x00};
const QColor textColour{0x00, 0x00, 0xc0};
const QColor noteColour{0x40, 0x40, 0x40};
const QColor boxColour{0xff, 0xff, 0xff};
const QColor copiedBoxColour{0xc8, 0xf0, 0xc8};
const QColor copiedColour{0x00, 0x80, 0x00};

// The pixel size is kept at least 1, so a tiny unit cannot give a zero size: 0.4 rounds to 0 and
// becomes 1.
QFont fontOfHeight(qreal pixels, bool bold, const QFont &base = GameFonts::windowFont())
{
    QFont font = base;
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Centres the box on `centre`, with corners of 24 units and a border of 4. It returns the moved
// box for the caller to lay text in, and leaves the border pen set, so callers set their own pen
// before drawing text.
QRectF paintBox(QPainter &painter, QRectF box, QPointF centre, qreal unit)
{
    box.moveCenter(centre);
    QPainterPath shape;
    shape.addRoundedRect(box, 24 * unit, 24 * unit);
    painter.fillPath(shape, panelColour);
    painter.setPen(QPen(borderColour, 4 * unit));
    painter.drawPath(shape);
    return box;
}

} // namespace

PracticePanel::PracticePanel(QWidget *playfield)
    : QWidget(playfield)
{
    setObjectName(QStringLiteral("practicePanel"));
    // Sized to the playfield once, when made.
    setGeometry(playfield->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PracticePanel::showFact(const QString &fact)
{
    // The typed digits and the copied state are cleared, so each new sum starts with empty boxes.
    showing_ = Showing::Fact;
    lines_ = QStringList{fact};
    nextRound_.clear();
    note_.clear();
    typed_.clear();
    copied_ = false;
    setAccessibleName(fact);
    show();
    raise();
    update();
}

// Only the typed digits and copied state change; the sum shown is the one showFact set, and with
// no sum the first line is empty.
void PracticePanel::showFactTyped(const QString &typed, bool copied)
{
    typed_ = typed;
    copied_ = copied;
    setAccessibleName(lines_.value(0) + QLatin1Char(' ') + typed);
    update();
}

void PracticePanel::showRoundEnd(const QStringList &lines, const QString &note, const QString &nextRound)
{
    showing_ = Showing::RoundEnd;
    lines_ = lines;
    nextRound_ = nextRound;
    note_ = note;
    // Built from lines() so a screen reader also hears the next-round line and the note.
    setAccessibleName(this->lines().join(QLatin1Char('\n')));
    show();
    raise();
    update();
}

void PracticePanel::showPreparing(const QString &caption)
{
    showing_ = Showing::Preparing;
    lines_ = QStringList{caption};
    nextRound_.clear();
    note_.clear();
    setAccessibleName(caption);
    show();
    raise();
    update();
}

void PracticePanel::hidePanel()
{
    showing_ = Showing::Nothing;
    lines_.clear();
    nextRound_.clear();
    note_.clear();
    typed_.clear();
    copied_ = false;
    hide();
}

// The order is lines_, then nextRound_, then note_, the order paintRoundEnd draws them top to
// bottom.
QStringList PracticePanel::lines() const
{
    QStringList all = lines_;
    if (!nextRound_.isEmpty())
        all.append(nextRound_);
    if (!note_.isEmpty())
        all.append(note_);
    return all;
}

void PracticePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sized from the widget, so the panel grows with the window.
    const qreal unit = height() / 427.0;
    if (showing_ == Showing::Fact)
        paintFact(painter, unit);
    else if (showing_ == Showing::RoundEnd)
        paintRoundEnd(painter, unit);
    else if (showing_ == Showing::Preparing)
        paintPreparing(painter, unit);
}

// The box is 520 by 290 units, centred 20 units above the middle. The sum takes its top 160 units
// and the answer row starts 180 units down, 86 tall, leaving 24 units below it.
void PracticePanel::paintFact(QPainter &painter, qreal unit)
{
    // Digits 100 of the playfield's 427 pixels tall: about 2.5 cm on a
    // laptop's screen at the standard size, readable across a table.
    const QRectF box = paintBox(painter, QRectF(0, 0, 520 * unit, 290 * unit),
                                QRectF(rect()).center() - QPointF(0, 20 * unit), unit);
    // The score's bold sans: thick strokes, digits a child knows from books.
    painter.setFont(fontOfHeight(110 * unit, true, GameFonts::scoreFont()));
    painter.setPen(factColour);
    painter.drawText(QRectF(box.left(), box.top() + 10 * unit, box.width(), 160 * unit), Qt::AlignCenter,
                     lines_.value(0));
    paintAnswerBoxes(painter, QRectF(box.left(), box.top() + 180 * unit, box.width(), 86 * unit), unit);
}

void PracticePanel::paintAnswerBoxes(QPainter &painter, QRectF row, qreal unit)
{
    // A box for each digit of the answer, as many as there are to copy, so
    // the child sees what is asked without a word to read.
    const QString answer = lines_.value(0).section(QLatin1Char('='), 1);
    const qreal width = 72 * unit;
    const qreal gap = 18 * unit;
    // The row is centred on the panel: two digits take 2 × 72 + 1 × 18 = 162 units.
    const qreal total = answer.size() * width + qMax<qsizetype>(0, answer.size() - 1) * gap;
    const qreal left = row.center().x() - total / 2;
    painter.setFont(fontOfHeight(72 * unit, true, GameFonts::scoreFont()));
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QRectF box(left + i * (width + gap), row.top(), width, row.height());
        QPainterPath shape;
        shape.addRoundedRect(box, 12 * unit, 12 * unit);
        painter.fillPath(shape, copied_ ? copiedBoxColour : boxColour);
        // The box the next digit goes into stands out.
        const bool next = !copied_ && i == typed_.size();
        painter.setPen(QPen(copied_ ? copiedColour : next ? titleColour : borderColour, (next ? 6 : 3) * unit));
        painter.drawPath(shape);
        // Only as many typed digits are drawn as the answer has boxes.
        if (i < typed_.size()) {
            painter.setPen(copied_ ? copiedColour : textColour);
            painter.drawText(box, Qt::AlignCenter, typed_.mid(i, 1));
        }
    }
    if (!copied_)
        return;
    // A tick beside the boxes: well done, without a word to read.
    const qreal side = 64 * unit;
    // The tick sits in a 64-unit square, 24 units right of the last box and centred on the row.
    const QPointF corner(left + total + 24 * unit, row.center().y() - side / 2);
    QPainterPath tick;
    tick.moveTo(corner + QPointF(0.08 * side, 0.55 * side));
    tick.lineTo(corner + QPointF(0.38 * side, 0.88 * side));
    tick.lineTo(corner + QPointF(0.95 * side, 0.12 * side));
    painter.setPen(QPen(copiedColour, 12 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No fill: the tick is an open path drawn as a stroke only.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void PracticePanel::paintRoundEnd(QPainter &painter, qreal unit)
{
    const qreal titleHeight = 70 * unit;
    const qreal lineHeight = 44 * unit;
    const qreal noteHeight = note_.isEmpty() ? 0 : 64 * unit;
    const qreal nextRoundHeight = nextRound_.isEmpty() ? 0 : 56 * unit;
    // The lines after the title; zero when there is only a title or no line at all.
    const qreal bodyLines = qMax<qsizetype>(0, lines_.size() - 1);
    // The height adds 36 units of padding to each part present: a title with two lines and no
    // next-round line or note gives 36 + 70 + 2 × 44 = 194 units.
    const QRectF box = paintBox(painter,
                                QRectF(0, 0, 560 * unit,
                                       36 * unit + titleHeight + bodyLines * lineHeight + nextRoundHeight + noteHeight),
                                QRectF(rect()).center() - QPointF(0, 20 * unit), unit);

    qreal y = box.top() + 18 * unit;
    painter.setFont(fontOfHeight(56 * unit, true));
    painter.setPen(titleColour);
    painter.drawText(QRectF(box.left(), y, box.width(), titleHeight), Qt::AlignCenter, lines_.value(0));
    y += titleHeight;

    painter.setFont(fontOfHeight(30 * unit, true));
    painter.setPen(textColour);
    for (qsizetype i = 1; i < lines_.size(); ++i) {
        painter.drawText(QRectF(box.left(), y, box.width(), lineHeight), Qt::AlignCenter, lines_[i]);
        y += lineHeight;
    }
    if (!nextRound_.isEmpty()) {
        // What to press next, in the title's colour: the one line to act on.
        painter.setFont(fontOfHeight(32 * unit, true));
        painter.setPen(titleColour);
        // Drawn 8 units down inside its slot, to set it apart from the lines above.
        painter.drawText(QRectF(box.left(), y + 8 * unit, box.width(), nextRoundHeight - 8 * unit), Qt::AlignCenter,
                         nextRound_);
        y += nextRoundHeight;
    }
    if (!note_.isEmpty()) {
        painter.setFont(fontOfHeight(18 * unit, false));
        painter.setPen(noteColour);
        // The note is inset 20 units on each side and wraps within its 64-unit slot.
        painter.drawText(QRectF(box.left() + 20 * unit, y, box.width() - 40 * unit, noteHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, note_);
    }
}

void PracticePanel::paintPreparing(QPainter &painter, qreal unit)
{
    // A 480 by 120 unit box, centred 30 units above the middle, with the caption wrapped inside
    // 12-unit side margins.
    const QRectF box = paintBox(painter, QRectF(0, 0, 480 * unit, 120 * unit),
                                QRectF(rect()).center() - QPointF(0, 30 * unit), unit);
    painter.setFont(fontOfHeight(44 * unit, true));
    painter.setPen(titleColour);
    painter.drawText(box.adjusted(12 * unit, 0, -12 * unit, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     lines_.value(0));
}

} // namespace pelorin
