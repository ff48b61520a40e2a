// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's three pages: the recent games, the days, the hardest
// sums; and the window's words, set again when the language changes.
#include "PracticeRecordWindow.h"

#include "ClassOverviewPage.h"
#include "PracticeModes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

namespace pelorin {

namespace {

// Its headers and name come with the window's words.
QTableWidget *makeTable(int columns)
{
    // The table starts with no rows; the pages fill it.
    auto *table = new QTableWidget(0, columns);
    // Tab goes on to the next control; the arrow keys walk the rows.
    table->setTabKeyNavigation(false);
    // Row numbers are hidden.
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selection takes whole rows, several at once, which is what the copy shortcut copies.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setAlternatingRowColors(true);
    // Whole words at any width: a narrow window scrolls the table sideways.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the width that is left.
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QChartView *makeChartView()
{
    auto *view = new QChartView;
    // A picture, not a control: Tab passes it by, a screen reader names it.
    view->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 150);
    return view;
}

} // namespace

// The two charts sit side by side above the games table in a vertical splitter. Both halves
// stretch equally and neither can be collapsed to nothing.
QWidget *PracticeRecordWindow::makeRecentPage()
{
    auto *splitter = new QSplitter(Qt::Vertical);
    auto *charts = new QWidget;
    auto *chartRow = new QHBoxLayout(charts);
    chartRow->setContentsMargins(0, 0, 0, 0);
    scoreView_ = makeChartView();
    rightShareView_ = makeChartView();
    chartRow->addWidget(scoreView_);
    chartRow->addWidget(rightShareView_);
    splitter->addWidget(charts);

    // Eight columns, matching the eight header labels set in retranslate.
    gamesTable_ = makeTable(8);
    gamesTable_->setObjectName(QStringLiteral("gamesTable"));
    // As a widget shortcut, the copy key works only while the games table has focus, and it puts
    // copiedRows() on the clipboard.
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
    dailyView_ = makeChartView();
    return dailyView_;
}

QWidget *PracticeRecordWindow::makeHardestPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    missedBox_ = new QGroupBox;
    // Both tables have three columns, matching their labels in retranslate.
    mostMissedTable_ = makeTable(3);
    mostMissedTable_->setObjectName(QStringLiteral("mostMissedTable"));
    (new QVBoxLayout(missedBox_))->addWidget(mostMissedTable_);
    slowBox_ = new QGroupBox;
    slowestTable_ = makeTable(3);
    slowestTable_->setObjectName(QStringLiteral("slowestTable"));
    (new QVBoxLayout(slowBox_))->addWidget(slowestTable_);
    row->addWidget(missedBox_);
    row->addWidget(slowBox_);
    return page;
}

// Sets every text of the window, so calling it again replaces all of them. Each mode entry is
// renamed from the mode number stored as its item data.
void PracticeRecordWindow::retranslate()
{
    setWindowTitle(tr("练习记录"));
    modeLabel_->setText(tr("玩法："));
    modeChooser_->setAccessibleName(tr("玩法"));
    for (int index = 0; index < modeChooser_->count(); ++index)
        modeChooser_->setItemText(index, modeName(modeChooser_->itemData(index).toInt()));
    // The first four tabs are found by their fixed indices; the class page is optional, so its
    // index is looked up.
    pages_->setTabText(0, tr("最近30局"));
    pages_->setTabText(1, tr("每天练习"));
    pages_->setTabText(2, tr("最难的题"));
    pages_->setTabText(3, tr("掌握情况"));
    if (classPage_)
        pages_->setTabText(pages_->indexOf(classPage_), tr("全班"));
    scoreView_->setAccessibleName(tr("得分"));
    rightShareView_->setAccessibleName(tr("答对比例"));
    dailyView_->setAccessibleName(tr("每天练习"));
    gamesTable_->setAccessibleName(tr("最近30局"));
    gamesTable_->setHorizontalHeaderLabels({tr("开始时间"), tr("用时"), tr("得分"), tr("答对"), tr("错键"),
                                            tr("撞毁"), tr("答对比例"), tr("结束")});
    missedBox_->setTitle(tr("错得最多（错键和撞毁）"));
    // The accessible names copy the box titles, so they must be set after setTitle.
    mostMissedTable_->setAccessibleName(missedBox_->title());
    mostMissedTable_->setHorizontalHeaderLabels({tr("题目"), tr("错的次数"), tr("出过几次")});
    slowBox_->setTitle(tr("答得最慢（用时的中位数）"));
    slowestTable_->setAccessibleName(slowBox_->title());
    slowestTable_->setHorizontalHeaderLabels({tr("题目"), tr("用时"), tr("答对次数")});
    exportButton_->setText(tr("导出CSV…"));
    clearButton_->setText(tr("清除记录…"));
    detailsButton_->setText(tr("详细信息"));
    closeButton_->setText(tr("关闭"));
}

} // namespace pelorin
