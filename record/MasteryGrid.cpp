// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MasteryGrid.h"

#include "PracticeMasteryCsv.h"
#include "PracticeModes.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace pelorin {

namespace {

// The first number of a sum: "17-8" gives "17".
QString firstNumber(const QString &question)
{
    qsizetype end = 0;
    while (end < question.size() && question[end].isDigit())
        ++end;
    return question.left(end);
}

QString dayText(const QDate &date)
{
    // The day as a date pattern of the language (English: "MMM d").
    return QLocale().toString(date, QCoreApplication::translate("pelorin::PracticeMastery", "M月d日"));
}

QString details(const FactMastery &fact)
{
    QStringList lines{fact.question + QLatin1Char('=') + fact.answer, masteryStatusName(fact.status)};
    if (fact.tries > 0) {
        lines << QCoreApplication::translate("pelorin::PracticeMastery", "出过 %1 次，错过 %2 次").arg(fact.tries).arg(fact.misses);
        if (fact.lastTried)
            lines << QCoreApplication::translate("pelorin::PracticeMastery", "最近一次：%1").arg(dayText(*fact.lastTried));
    }
    if (fact.nextReview)
        lines << QCoreApplication::translate("pelorin::PracticeMastery", "下次复习：%1").arg(dayText(*fact.nextReview));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

MasteryLook masteryLook(learning::FactStatus status)
{
    // Green, light green, yellow, red and grey of different lightness, so
    // that they part in grey too; the marks say the same without colour.
    switch (status) {
    case learning::FactStatus::Learned:
        return {QColor(0x5c, 0xc8, 0x5c), QStringLiteral("✓")};
    case learning::FactStatus::RightButSlow:
        // A word, where the symbols for "on the way" read as a dot at this size.
        return {QColor(0xff, 0xdd, 0x44), QCoreApplication::translate("pelorin::PracticeMastery", "慢")};
    case learning::FactStatus::Practising:
        return {QColor(0xb8, 0xea, 0xb0), QCoreApplication::translate("pelorin::PracticeMastery", "练")};
    case learning::FactStatus::Missed:
        return {QColor(0xf0, 0x50, 0x50), QStringLiteral("✗")};
    case learning::FactStatus::NeverAsked:
        break;
    }
    return {QColor(0xdc, 0xdc, 0xdc), QStringLiteral("○")};
}

MasteryGrid::MasteryGrid(int set, const std::vector<FactMastery> &facts, QWidget *parent)
    : QGroupBox(modeName(set), parent)
    , set_(set)
{
    setObjectName(QStringLiteral("masteryGrid%1").arg(set));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // A little smaller than the window's text, so that two sets fit side
    // by side; cells of one width, as wide as the widest sum, so that the
    // grid reads as rows and columns.
    QFont cellFont = font();
    if (cellFont.pointSizeF() > 0)
        cellFont.setPointSizeF(cellFont.pointSizeF() * 0.9);
    const int cellWidth = cellWidthFor(cellFont);
    // A row for each first number, in the order the set first asks it.
    QHash<QString, int> rows;
    std::vector<int> columns;
    for (const FactMastery &fact : facts) {
        if (fact.set != set)
            continue;
        const QString first = firstNumber(fact.question);
        if (!rows.contains(first)) {
            rows.insert(first, static_cast<int>(columns.size()));
            columns.push_back(0);
        }
        const int row = rows.value(first);
        const int column = columns[static_cast<std::size_t>(row)]++;
        auto *cell = new QLabel;
        cell->setObjectName(fact.question);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        cell->setFrameShape(QFrame::Box);
        cell->setFixedWidth(cellWidth);
        cell->setFont(cellFont);
        grid->addWidget(cell, row, column);
        cells_.insert(fact.question, cell);
        showFact(cell, fact);
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    layout->addLayout(grid);
    layout->addStretch();
}

int MasteryGrid::cellWidthFor(const QFont &cellFont)
{
    // The widest sum with the widest mark: the marks are words in some
    // languages.
    const QFontMetrics metrics(cellFont);
    int widestMark = 0;
    for (const auto status : {learning::FactStatus::Learned, learning::FactStatus::Practising,
                              learning::FactStatus::RightButSlow, learning::FactStatus::Missed,
                              learning::FactStatus::NeverAsked})
        widestMark = std::max(widestMark, metrics.horizontalAdvance(masteryLook(status).mark));
    return metrics.horizontalAdvance(QStringLiteral("18-9 ")) + widestMark + 6;
}

void MasteryGrid::show(const PracticeMastery &mastery)
{
    for (QLabel *cell : std::as_const(cells_))
        cell->setFixedWidth(cellWidthFor(cell->font()));
    for (const FactMastery &fact : mastery.facts) {
        if (QLabel *cell = cells_.value(fact.question))
            showFact(cell, fact);
    }
    count_ = tr("已熟练 %1/%2").arg(mastery.learnedIn(set_)).arg(mastery.sumsIn(set_));
    setTitle(modeName(set_) + QStringLiteral("　") + count_);
}

void MasteryGrid::showFact(QLabel *cell, const FactMastery &fact)
{
    const MasteryLook look = masteryLook(fact.status);
    cell->setText(fact.question + QLatin1Char(' ') + look.mark);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, look.colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    cell->setPalette(palette);
    cell->setProperty("status", static_cast<int>(fact.status));
    const QString said = details(fact);
    cell->setToolTip(said);
    cell->setAccessibleName(QString(said).replace(QLatin1Char('\n'), QStringLiteral("，")));
}

} // namespace pelorin
