// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecordWindow.h"

#include "PracticeCharts.h"
#include "PracticeMasteryPage.h"
#include "PracticePlayerChooser.h"
#include "PracticeModes.h"
#include "game/Modes.h"
#include "PracticeRecorder.h"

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
#include <QProgressDialog>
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

void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

} // namespace

PracticeRecordWindow::PracticeRecordWindow(QWidget *mainWindow, PracticeRecorder &recorder)
    // No fixed size: it may be made as large as the screen.
    : SecondaryWindow(mainWindow, QStringLiteral("练习记录"), {background, 10, QSize()})
    , recorder_(recorder)
{
    setObjectName(QStringLiteral("PracticeRecordWindow"));

    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *modeLabel = new QLabel(QStringLiteral("玩法："));
    top->addWidget(modeLabel);
    modeChooser_ = new QComboBox;
    modeChooser_->setObjectName(QStringLiteral("modeChooser"));
    modeChooser_->setAccessibleName(QStringLiteral("玩法"));
    modeLabel->setBuddy(modeChooser_);
    for (const Mode &mode : modes)
        modeChooser_->addItem(modeName(mode.number), mode.number);
    top->addWidget(modeChooser_);
    playerChooser_ = new PracticePlayerChooser;
    top->addWidget(playerChooser_->label());
    top->addWidget(playerChooser_);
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
    masteryPage_ = new PracticeMasteryPage(recorder_);
    pages_->addTab(masteryPage_, tr("掌握情况"));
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
    detailsButton_ = new QPushButton(tr("详细信息"));
    detailsButton_->setObjectName(QStringLiteral("detailsButton"));
    detailsButton_->setCheckable(true);
    detailsButton_->hide();
    auto *closeButton = new QPushButton(QStringLiteral("关闭"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(exportButton_);
    bottom->addWidget(clearButton_);
    bottom->addWidget(resultLine_, 1);
    bottom->addWidget(detailsButton_);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);

    // What SQLite or the file system said, for whoever helps the parent.
    details_ = new QLabel;
    details_->setObjectName(QStringLiteral("detailsLine"));
    details_->setTextFormat(Qt::PlainText);
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details_->hide();
    layout->addWidget(details_);
    connect(detailsButton_, &QPushButton::toggled, details_, &QWidget::setVisible);

    connect(modeChooser_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(playerChooser_, &PracticePlayerChooser::playerChosen, this, &PracticeRecordWindow::refreshMastery);
    connect(exportButton_, &QPushButton::clicked, this, &PracticeRecordWindow::exportCsv);
    connect(clearButton_, &QPushButton::clicked, this, &PracticeRecordWindow::clearRecord);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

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

    // Wide enough for the grids of 掌握情况 two by two.
    resize(940, 640);
    setMinimumSize(520, 400);
}

PracticeRecordWindow::~PracticeRecordWindow()
{
    if (exportStop_)
        *exportStop_ = true;
    // Nothing of the recorder's thread may call back into a window gone.
    recorder_.waitForWrites();
}

void PracticeRecordWindow::open()
{
    resultLine_->clear();
    setDetails(QString());
    showInFront();
    pages_->setCurrentIndex(0);
    gamesTable_->setFocus(Qt::OtherFocusReason);
    refresh();
    refreshPlayers();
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
    // The first time, the mode of the last game played.
    const int mode = modeChosen_ ? modeChooser_->currentData().toInt() : 0;
    modeChosen_ = true;
    const quint64 reading = ++readings_;
    totals_->setText(tr("正在读取练习记录…"));
    recorder_.readSummaryLater(mode, [this, reading, mode](bool ok, const PracticeSummary &read) {
        PracticeSummary summary = read;
        if (!ok) {
            summary = PracticeSummary();
            summary.mode = read.mode;
        }
        // Queued to the window's thread; a window that is gone has waited
        // for this call and dropped what was posted to it.
        QMetaObject::invokeMethod(
            this,
            [this, reading, mode, summary] {
                if (reading != readings_)
                    return;
                if (mode == 0 && findMode(summary.mode)) {
                    const QSignalBlocker quiet(modeChooser_);
                    modeChooser_->setCurrentIndex(summary.mode - 1);
                }
                showSummary(summary);
            },
            Qt::QueuedConnection);
    });
}

void PracticeRecordWindow::showSummary(const PracticeSummary &summary)
{
    summary_ = summary;
    PracticeCharts::show(scoreView_, PracticeCharts::scoreChart(summary_.recentGames));
    PracticeCharts::show(rightShareView_, PracticeCharts::rightShareChart(summary_.recentGames));
    PracticeCharts::show(dailyView_, PracticeCharts::dailyPracticeChart(summary_.days));
    fillGames();
    fillHardest();
    totals_->setText(QStringLiteral("这种玩法一共 %1 局、%2 架飞机").arg(summary_.games).arg(summary_.planes));
    showStatus();
    emit summaryShown();
}

void PracticeRecordWindow::fillGames()
{
    const auto &games = summary_.recentGames;
    gamesTable_->clearContents();
    gamesTable_->setRowCount(static_cast<int>(games.size()));
    // Newest at the top.
    int row = 0;
    for (auto game = games.rbegin(); game != games.rend(); ++game, ++row) {
        const QDateTime startedAt = QDateTime::fromMSecsSinceEpoch(game->startedAt);
        setRow(gamesTable_, row,
               {startedAt.toString(QStringLiteral("M月d日 HH:mm")), duration(game->durationMs),
                QString::number(game->score), QString::number(game->rightAnswers), QString::number(game->wrongKeys),
                QString::number(game->housesLost), game->finishedPlanes() == 0 ? tr("—") : QStringLiteral("%1%").arg(qRound(100 * game->rightShare())),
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
    const PracticeStoreStatus status = recorder_.status();
    QString text = describe(status);
    // Said once: the parent knows it from then on.
    const QString leftBehind = describeRecordLeftBehind(status);
    if (!leftBehind.isEmpty() && !leftBehindSaid_) {
        leftBehindSaid_ = true;
        text = text.isEmpty() ? leftBehind : text + QLatin1Char('\n') + leftBehind;
    }
    statusLine_->setText(text);
    statusLine_->setVisible(!text.isEmpty());
    if (!text.isEmpty() && resultLine_->text().isEmpty())
        setDetails(status.detail);
}

void PracticeRecordWindow::setDetails(const QString &detail)
{
    details_->setText(detail);
    detailsButton_->setVisible(!detail.isEmpty());
    if (detail.isEmpty())
        detailsButton_->setChecked(false);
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
    refreshPlayers();
}

void PracticeRecordWindow::closeEvent(QCloseEvent *event)
{
    if (exportStop_)
        *exportStop_ = true;
    SecondaryWindow::closeEvent(event);
    emit closed();
}

} // namespace pelorin
