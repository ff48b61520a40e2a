// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

namespace pelorin {

// What a practice round shows over the playfield: the whole sum of a plane
// just missed ("7+8=15"), large enough to read from across the table, and at
// the round's end a panel of what the child did, in short sentences; while a
// round is being made, a short caption. It lets clicks through to the
// playfield.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    explicit PracticePanel(QWidget *playfield);

    void showFact(const QString &fact);
    // The first line is the panel's title; a note for the parents may follow
    // the child's lines, in smaller letters.
    void showRoundEnd(const QStringList &lines, const QString &note = {});
    // A word while the round is made ("准备题目…"), so the window does not
    // seem stuck.
    void showPreparing(const QString &caption);
    void hidePanel();

    enum class Showing { Nothing, Fact, RoundEnd, Preparing };
    Showing showing() const { return showing_; }
    // What the panel says, one line each, for the tests and screen readers.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFact(class QPainter &painter, qreal unit);
    void paintRoundEnd(class QPainter &painter, qreal unit);
    void paintPreparing(class QPainter &painter, qreal unit);

    Showing showing_ = Showing::Nothing;
    QStringList lines_;
    QString note_;
};

} // namespace pelorin
