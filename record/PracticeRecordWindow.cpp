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
    const QLocale locale;
    return PracticeRecordWindow::tr("%1分%2秒")
        .arg(locale.toString(seconds / 60))
        .arg(locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().at(0)));
}

QString endingText(GameEnding ending)
{
    switch (ending) {
    case GameEnding::Over:
        return PracticeRecordWindow::tr("游戏结束");
    case GameEnding::NewGame:
        return PracticeRecordWindow::tr("开了新的一局");
    case GameEnding::Closed:
        return PracticeRecordWindow::tr("关了游戏");
    case GameEnding::StillPlaying:
        break;
    }
    return PracticeRecordWindow::tr("没有玩完");
}

QTableWidget *makeTable(int columns)
{
    auto *table = new QTableWidget(0, columns);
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

    setFont(chineseFont(10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    modeLabel_ = new QLabel;
    top->addWidget(modeLabel_);
    modeChooser_ = new QComboBox;
    modeChooser_->setObjectName(QStringLiteral("modeChooser"));
    // The names change length with the language.
    modeChooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const Mode &mode : modes)
        modeChooser_->addItem(QString(), mode.number);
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
    pages_->addTab(makeRecentPage(), QString());
    pages_->addTab(makeDailyPage(), QString());
    pages_->addTab(makeHardestPage(), QString());
    layout->addWidget(pages_, 1);

    auto *bottom = new QHBoxLayout;
    exportButton_ = new QPushButton;
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    clearButton_ = new QPushButton;
    clearButton_->setObjectName(QStringLiteral("clearButton"));
    resultLine_ = new QLabel;
    resultLine_->setObjectName(QStringLiteral("resultLine"));
    resultLine_->setTextFormat(Qt::PlainText);
    resultLine_->setWordWrap(true);
    closeButton_ = new QPushButton;
    bottom->addWidget(exportButton_);
    bottom->addWidget(clearButton_);
    bottom->addWidget(resultLine_, 1);
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);

    connect(modeChooser_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(exportButton_, &QPushButton::clicked, this, &PracticeRecordWindow::exportCsv);
    connect(clearButton_, &QPushButton::clicked, this, &PracticeRecordWindow::clearRecord);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    chooseExportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("导出CSV"), suggested, tr("CSV 文件 (*.csv)"));
    };
    confirmClear = [this](const QString &question) {
        QMessageBox box(QMessageBox::Warning, tr("清除记录"), question, QMessageBox::NoButton, this);
        QPushButton *clear = box.addButton(tr("清除"), QMessageBox::DestructiveRole);
        box.setDefaultButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == clear;
    };

    retranslate();
    resize(780, 580);
    setMinimumSize(520, 400);
}

void PracticeRecordWindow::retranslate()
{
    setWindowTitle(tr("练习记录"));
    modeLabel_->setText(tr("玩法："));
    for (int index = 0; index < modeChooser_->count(); ++index)
        modeChooser_->setItemText(index, modeName(modeChooser_->itemData(index).toInt()));
    pages_->setTabText(0, tr("最近30局"));
    pages_->setTabText(1, tr("每天练习"));
    pages_->setTabText(2, tr("最难的题"));
    gamesTable_->setHorizontalHeaderLabels({tr("开始时间"), tr("用时"), tr("得分"), tr("答对"), tr("错键"),
                                            tr("撞毁"), tr("答对比例"), tr("结束")});
    missedBox_->setTitle(tr("错得最多（错键和撞毁）"));
    mostMissedTable_->setHorizontalHeaderLabels({tr("题目"), tr("错的次数"), tr("出过几次")});
    slowBox_->setTitle(tr("答得最慢（用时的中位数）"));
    slowestTable_->setHorizontalHeaderLabels({tr("题目"), tr("用时"), tr("答对次数")});
    exportButton_->setText(tr("导出CSV…"));
    clearButton_->setText(tr("清除记录…"));
    closeButton_->setText(tr("关闭"));
}

void PracticeRecordWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The charts, the tables' cells and the messages are written afresh.
        resultLine_->clear();
        if (isVisible())
            refresh();
    }
    QWidget::changeEvent(event);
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

    gamesTable_ = makeTable(8);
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
    missedBox_ = new QGroupBox;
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
    keepChartTitlesWhole();
    fillGames();
    fillHardest();
    const QLocale locale;
    totals_->setText(tr("这种玩法一共 %1 局、%2 架飞机").arg(locale.toString(summary_.games), locale.toString(summary_.planes)));
    showStatus();
}

void PracticeRecordWindow::keepChartTitlesWhole()
{
    // A chart narrower than its title cuts the title short: the window keeps
    // wide enough for the titles, whose length changes with the language.
    for (QChartView *view : {scoreView_, rightShareView_, dailyView_}) {
        const QChart *chart = view->chart();
        const int title = QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title());
        view->setMinimumWidth(qMax(200, title + 24));
    }
    setMinimumWidth(qMax(520, layout()->minimumSize().width()));
}

void PracticeRecordWindow::fillGames()
{
    const auto &games = summary_.recentGames;
    const QLocale locale;
    gamesTable_->clearContents();
    gamesTable_->setRowCount(static_cast<int>(games.size()));
    // Newest at the top.
    int row = 0;
    for (auto game = games.rbegin(); game != games.rend(); ++game, ++row) {
        setRow(gamesTable_, row,
               {locale.toString(game->startedAt, tr("M月d日 HH:mm", "the date and time a game started")),
                duration(game->durationMs), locale.toString(game->score), locale.toString(game->rightAnswers),
                locale.toString(game->wrongKeys), locale.toString(game->housesLost),
                locale.toString(qRound(100 * game->rightShare())) + locale.percent(), endingText(game->ending)});
    }
}

void PracticeRecordWindow::fillHardest()
{
    mostMissedTable_->clearContents();
    mostMissedTable_->setRowCount(static_cast<int>(summary_.mostMissed.size()));
    const QLocale locale;
    int row = 0;
    for (const MissedSum &sum : summary_.mostMissed)
        setRow(mostMissedTable_, row++, {sum.question, locale.toString(sum.misses), locale.toString(sum.asked)});

    slowestTable_->clearContents();
    slowestTable_->setRowCount(static_cast<int>(summary_.slowest.size()));
    row = 0;
    for (const SlowSum &sum : summary_.slowest)
        setRow(slowestTable_, row++,
               {sum.question, tr("%1秒").arg(locale.toString(static_cast<double>(sum.medianMs) / 1000.0, 'f', 1)),
                locale.toString(sum.answers)});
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
        QDir(folder).filePath(tr("练习记录-%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QString file = chooseExportFile ? chooseExportFile(suggested) : QString();
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    QString error;
    if (recorder_.exportCsv(file, &error))
        resultLine_->setText(tr("已导出到 %1").arg(QDir::toNativeSeparators(file)));
    else
        resultLine_->setText(tr("没有导出：%1").arg(error));
}

void PracticeRecordWindow::clearRecord()
{
    const QLocale locale;
    const QString question = tr("要清除全部练习记录吗？\n\n所有玩法的 %1 局、%2 架飞机的记录都会删掉，不能恢复。"
                                "排行榜不受影响。")
                                 .arg(locale.toString(summary_.gamesOfAllModes), locale.toString(summary_.planesOfAllModes));
    if (!confirmClear || !confirmClear(question))
        return;
    if (recorder_.clear())
        resultLine_->setText(tr("练习记录已经清除。"));
    else
        resultLine_->setText(describe(recorder_.status()).isEmpty() ? tr("没有清除：练习记录写不进去。")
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
