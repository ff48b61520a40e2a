// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeMasteryQueries.h"

#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QString>

class QLabel;

namespace pelorin {

// How a status is shown: a colour a parent tells apart at a glance, and a
// mark for whoever does not see the colours.
struct MasteryLook {
    QColor colour;
    QString mark;
};
MasteryLook masteryLook(learning::FactStatus status);

// One set's sums, a row for each first number ("7+1" to "7+3" on one row),
// each sum coloured by its status, with the count of learned sums in the
// title. A sum's details (its status, tries, next review) show on hover and
// are its accessible name.
class MasteryGrid : public QGroupBox {
    Q_OBJECT
public:
    // The set's sums, as the catalogue lists them.
    MasteryGrid(int set, const std::vector<FactMastery> &facts, QWidget *parent = nullptr);

    void show(const PracticeMastery &mastery);

    int set() const { return set_; }
    // The cell of a sum, such as "7+8", or null.
    QLabel *cell(const QString &question) const { return cells_.value(question); }
    // "已熟练 31/45", also in the title after the set's name.
    QString count() const { return count_; }

private:
    void showFact(QLabel *cell, const FactMastery &fact);

    int set_;
    QString count_;
    static int cellWidthFor(const QFont &cellFont);

    QHash<QString, QLabel *> cells_;
};

} // namespace pelorin
