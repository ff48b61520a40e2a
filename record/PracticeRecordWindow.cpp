// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecordWindow.h"

#include "PracticeCharts.h"
#include "PracticeModes.h"
#include "game/Modes.h"
#include "PracticeRecorder.h"
#include "look/WindowFont.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include <set>

namespace pelorin {

namespace {

const QColor background{0xff, 0xff, 0xc0};
const QColor red{0xff, 0x00, 0x00};

QString duration(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString endingText(GameEnding ending)
{
    switch (ending) {
    case GameEnding::Over:
        return QStringLiteral("游戏结束");
    case GameEnding::NewGame:
        return QStringLiteral("开了新的一局");
    case GameEnding::Closed:
        return QStringLiteral("关了游戏");
    case GameEnding::StillPlaying:
        break;
    }
    return QStringLiteral("没有玩完");
}

QTableWidget *makeTable(const QStringList &headers)
{
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()));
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

void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

QChartView *makeChartView()
{
    auto *view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 150);
    return view;
}

} // namespace

PracticeRecordWindow::PracticeRecordWindow(QWidget *mainWindow, PracticeRecorder &recorder)
    // A dialog of the main window, as the other secondary windows are, but
    // one that may be made as large as the screen.
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::WindowMaximizeButtonHint)
    , recorder_(recorder)
    , lock_(mainWindow, this)
{
    setObjectName(QStringLiteral("PracticeRecordWindow"));
    setWindowTitle(QStringLiteral("练习记录"));
    setFont(chineseFont(10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("玩法：")));
    modeChooser_ = new QComboBox;
    modeChooser_->setObjectName(QStringLiteral("modeChooser"));
    for (const Mode &mode : modes)
        modeChooser_->addItem(modeName(mode.number), mode.number);
    top->addWidget(modeChooser_);
    top->addStretch();
    totals_ = new QLabel;
    totals_->setObjectName(QStringLiteral("totalsLabel"));
    top->addWidget(totals_);
    layout->addLayout(top);

    statusLine_ = new QLabel;
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setWordWrap(true);
    QPalette redText = statusLine_->palette();
    redText.setColor(QPalette::WindowText, red);
    statusLine_->setPalette(redText);
    statusLine_->hide();
    layout->addWidget(statusLine_);

    pages_ = new QTabWidget;
    pages_->addTab(makeRecentPage(), QStringLiteral("最近30局"));
    pages_->addTab(makeDailyPage(), QStringLiteral("每天练习"));
    pages_->addTab(makeHardestPage(), QStringLiteral("最难的题"));
    layout->addWidget(pages_, 1);

    auto *bottom = new QHBoxLayout;
    exportButton_ = new QPushButton(QStringLiteral("导出CSV…"));
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    clearButton_ = new QPushButton(QStringLiteral("清除记录…"));
    clearButton_->setObjectName(QStringLiteral("clearButton"));
    resultLine_ = new QLabel;
    resultLine_->setObjectName(QStringLiteral("resultLine"));
    resultLine_->setTextFormat(Qt::PlainText);
    resultLine_->setWordWrap(true);
    auto *closeButton = new QPushButton(QStringLiteral("关闭"));
    bottom->addWidget(exportButton_);
    bottom->addWidget(clearButton_);
    bottom->addWidget(resultLine_, 1);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    connect(modeChooser_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(exportButton_, &QPushButton::clicked, this, &PracticeRecordWindow::exportCsv);
    connect(clearButton_, &QPushButton::clicked, this, &PracticeRecordWindow::clearRecord);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    chooseExportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("导出CSV"), suggested,
                                            QStringLiteral("CSV 文件 (*.csv)"));
    };
    confirmClear = [this](const QString &question) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("清除记录"), question, QMessageBox::NoButton, this);
        QPushButton *clear = box.addButton(QStringLiteral("清除"), QMessageBox::DestructiveRole);
        box.setDefaultButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == clear;
    };

    resize(780, 580);
    setMinimumSize(520, 400);
}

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

    gamesTable_ = makeTable({QStringLiteral("开始时间"), QStringLiteral("用时"), QStringLiteral("得分"),
                             QStringLiteral("答对"), QStringLiteral("错键"), QStringLiteral("撞毁"),
                             QStringLiteral("答对比例"), QStringLiteral("结束")});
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
    dailyView_ = makeChartView();
    return dailyView_;
}

QWidget *PracticeRecordWindow::makeHardestPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *missedBox = new QGroupBox(QStringLiteral("错得最多（错键和撞毁）"));
    mostMissedTable_ = makeTable({QStringLiteral("题目"), QStringLiteral("错的次数"), QStringLiteral("出过几次")});
    mostMissedTable_->setObjectName(QStringLiteral("mostMissedTable"));
    (new QVBoxLayout(missedBox))->addWidget(mostMissedTable_);
    auto *slowBox = new QGroupBox(QStringLiteral("答得最慢（用时的中位数）"));
    slowestTable_ = makeTable({QStringLiteral("题目"), QStringLiteral("用时"), QStringLiteral("答对次数")});
    slowestTable_->setObjectName(QStringLiteral("slowestTable"));
    (new QVBoxLayout(slowBox))->addWidget(slowestTable_);
    row->addWidget(missedBox);
    row->addWidget(slowBox);
    return page;
}

void PracticeRecordWindow::open()
{
    if (!modeChosen_) {
        modeChosen_ = true;
        const int latest = recorder_.latestMode();
        if (findMode(latest) && modeChooser_->currentIndex() != latest - 1) {
            modeChooser_->setCurrentIndex(latest - 1); // refreshes
        } else {
            refresh();
        }
    } else {
        refresh();
    }
    resultLine_->clear();
    lock_.acquire();
    show();
    raise();
    activateWindow();
    pages_->setCurrentIndex(0);
    gamesTable_->setFocus(Qt::OtherFocusReason);
}

void PracticeRecordWindow::showMode(int mode)
{
    modeChosen_ = true;
    if (modeChooser_->currentIndex() == mode - 1)
        refresh();
    else
        modeChooser_->setCurrentIndex(mode - 1);
}

void PracticeRecordWindow::refresh()
{
    const int mode = modeChooser_->currentData().toInt();
    PracticeSummary summary;
    if (!recorder_.readSummary(mode, &summary)) {
        summary = PracticeSummary();
        summary.mode = mode;
    }
    summary_ = std::move(summary);

    PracticeCharts::show(scoreView_, PracticeCharts::scoreChart(summary_.recentGames));
    PracticeCharts::show(rightShareView_, PracticeCharts::rightShareChart(summary_.recentGames));
    PracticeCharts::show(dailyView_, PracticeCharts::dailyPracticeChart(summary_.days));
    fillGames();
    fillHardest();
    totals_->setText(QStringLiteral("这种玩法一共 %1 局、%2 架飞机").arg(summary_.games).arg(summary_.planes));
    showStatus();
}

void PracticeRecordWindow::fillGames()
{
    const auto &games = summary_.recentGames;
    gamesTable_->clearContents();
    gamesTable_->setRowCount(static_cast<int>(games.size()));
    // Newest at the top.
    int row = 0;
    for (auto game = games.rbegin(); game != games.rend(); ++game, ++row) {
        setRow(gamesTable_, row,
               {game->startedAt.toString(QStringLiteral("M月d日 HH:mm")), duration(game->durationMs),
                QString::number(game->score), QString::number(game->rightAnswers), QString::number(game->wrongKeys),
                QString::number(game->housesLost), QStringLiteral("%1%").arg(qRound(100 * game->rightShare())),
                endingText(game->ending)});
    }
}

void PracticeRecordWindow::fillHardest()
{
    mostMissedTable_->clearContents();
    mostMissedTable_->setRowCount(static_cast<int>(summary_.mostMissed.size()));
    int row = 0;
    for (const MissedSum &sum : summary_.mostMissed)
        setRow(mostMissedTable_, row++, {sum.question, QString::number(sum.misses), QString::number(sum.asked)});

    slowestTable_->clearContents();
    slowestTable_->setRowCount(static_cast<int>(summary_.slowest.size()));
    row = 0;
    for (const SlowSum &sum : summary_.slowest)
        setRow(slowestTable_, row++,
               {sum.question, QStringLiteral("%1秒").arg(static_cast<double>(sum.medianMs) / 1000.0, 0, 'f', 1),
                QString::number(sum.answers)});
}

void PracticeRecordWindow::showStatus()
{
    const QString text = describe(recorder_.status());
    statusLine_->setText(text);
    statusLine_->setVisible(!text.isEmpty());
}

QString PracticeRecordWindow::copiedRows() const
{
    std::set<int> rows;
    for (const QModelIndex &index : gamesTable_->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty()) {
        for (int row = 0; row < gamesTable_->rowCount(); ++row)
            rows.insert(row);
    }
    QStringList lines;
    QStringList header;
    for (int column = 0; column < gamesTable_->columnCount(); ++column)
        header << gamesTable_->horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < gamesTable_->columnCount(); ++column) {
            const QTableWidgetItem *item = gamesTable_->item(row, column);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void PracticeRecordWindow::exportCsv()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested =
        QDir(folder).filePath(QStringLiteral("练习记录-%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QString file = chooseExportFile ? chooseExportFile(suggested) : QString();
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    QString error;
    if (recorder_.exportCsv(file, &error))
        resultLine_->setText(QStringLiteral("已导出到 %1").arg(QDir::toNativeSeparators(file)));
    else
        resultLine_->setText(QStringLiteral("没有导出：%1").arg(error));
}

void PracticeRecordWindow::clearRecord()
{
    const QString question =
        QStringLiteral("要清除全部练习记录吗？\n\n所有玩法的 %1 局、%2 架飞机的记录都会删掉，不能恢复。"
                       "排行榜不受影响。")
            .arg(summary_.gamesOfAllModes)
            .arg(summary_.planesOfAllModes);
    if (!confirmClear || !confirmClear(question))
        return;
    if (recorder_.clear())
        resultLine_->setText(QStringLiteral("练习记录已经清除。"));
    else
        resultLine_->setText(describe(recorder_.status()).isEmpty() ? QStringLiteral("没有清除：练习记录写不进去。")
                                                                    : describe(recorder_.status()));
    refresh();
}

void PracticeRecordWindow::closeEvent(QCloseEvent *event)
{
    lock_.release();
    event->accept();
    emit closed();
}

} // namespace pelorin
