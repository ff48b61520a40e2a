// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's three pages: the recent games, the days, the hardest sums.
#include "PracticeRecordWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>

namespace pelorin {

namespace {

QTableWidget *makeTable(const QStringList &headers, const QString &name)
{
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setAccessibleName(name);
    // Tab goes on to the next control; the arrow keys walk the rows.
    table->setTabKeyNavigation(false);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setAlternatingRowColors(true);
    // Whole words at any width: a narrow window scrolls the table sideways.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QChartView *makeChartView(const QString &name)
{
    auto *view = new QChartView;
    // A picture, not a control: Tab passes it by, a screen reader names it.
    view->setFocusPolicy(Qt::NoFocus);
    view->setAccessibleName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 150);
    return view;
}

} // namespace

QWidget *PracticeRecordWindow::makeRecentPage()
{
    auto *splitter = new QSplitter(Qt::Vertical);
    auto *charts = new QWidget;
    auto *chartRow = new QHBoxLayout(charts);
    chartRow->setContentsMargins(0, 0, 0, 0);
    scoreView_ = makeChartView(QStringLiteral("得分"));
    rightShareView_ = makeChartView(QStringLiteral("答对比例"));
    chartRow->addWidget(scoreView_);
    chartRow->addWidget(rightShareView_);
    splitter->addWidget(charts);

    gamesTable_ = makeTable({QStringLiteral("开始时间"), QStringLiteral("用时"), QStringLiteral("得分"),
                             QStringLiteral("答对"), QStringLiteral("错键"), QStringLiteral("撞毁"),
                             QStringLiteral("答对比例"), QStringLiteral("结束")},
                            QStringLiteral("最近30局"));
    gamesTable_->setObjectName(QStringLiteral("gamesTable"));
    auto *copy = new QShortcut(QKeySequence::Copy, gamesTable_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, [this] { QApplication::clipboard()->setText(copiedRows()); });
    splitter->addWidget(gamesTable_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

QWidget *PracticeRecordWindow::makeDailyPage()
{
    dailyView_ = makeChartView(QStringLiteral("每天练习"));
    return dailyView_;
}

QWidget *PracticeRecordWindow::makeHardestPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *missedBox = new QGroupBox(QStringLiteral("错得最多（错键和撞毁）"));
    mostMissedTable_ = makeTable({QStringLiteral("题目"), QStringLiteral("错的次数"), QStringLiteral("出过几次")},
                                 missedBox->title());
    mostMissedTable_->setObjectName(QStringLiteral("mostMissedTable"));
    (new QVBoxLayout(missedBox))->addWidget(mostMissedTable_);
    auto *slowBox = new QGroupBox(QStringLiteral("答得最慢（用时的中位数）"));
    slowestTable_ = makeTable({QStringLiteral("题目"), QStringLiteral("用时"), QStringLiteral("答对次数")},
                              slowBox->title());
    slowestTable_->setObjectName(QStringLiteral("slowestTable"));
    (new QVBoxLayout(slowBox))->addWidget(slowestTable_);
    row->addWidget(missedBox);
    row->addWidget(slowBox);
    return page;
}

} // namespace pelorin
