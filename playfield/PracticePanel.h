// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

namespace pelorin {

// What a practice round shows over the playfield: the whole sum of a plane
// just missed ("7+8=15"), large enough to read from across the table, with a
// box for each digit of its answer that the child fills copying it; at the
// round's end a panel of what the child did, in short sentences, and how to
// play again; while a round is being made, a short caption. It lets clicks
// through to the playfield.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    explicit PracticePanel(QWidget *playfield);

    void showFact(const QString &fact);
    // The digits typed so far into the answer's boxes; once `copied`, the
    // boxes say well done.
    void showFactTyped(const QString &typed, bool copied);
    // The first line is the panel's title; what starts the next round
    // follows the child's lines, and a note for the parents, in smaller
    // letters, comes last.
    void showRoundEnd(const QStringList &lines, const QString &note = {}, const QString &nextRound = {});
    // A word while the round is made ("准备题目…"), so the window does not
    // seem stuck.
    void showPreparing(const QString &caption);
    void hidePanel();

    enum class Showing { Nothing, Fact, RoundEnd, Preparing };
    Showing showing() const { return showing_; }
    // What the panel says, one line each, for the tests and screen readers.
    QStringList lines() const;
    // What is typed into the shown sum's boxes, and whether it is its answer.
    QString typed() const { return typed_; }
    bool copied() const { return copied_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFact(class QPainter &painter, qreal unit);
    void paintAnswerBoxes(class QPainter &painter, QRectF row, qreal unit);
    void paintRoundEnd(class QPainter &painter, qreal unit);
    void paintPreparing(class QPainter &painter, qreal unit);

    Showing showing_ = Showing::Nothing;
    QStringList lines_;
    QString nextRound_;
    QString note_;
    QString typed_;
    bool copied_ = false;
};

} // namespace pelorin
