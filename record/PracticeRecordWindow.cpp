// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRecordWindow.h"
#include "RecordStatusLine.h"

#include "ClassOverviewPage.h"
#include "PracticeCharts.h"
#include "PracticeMasteryPage.h"
#include "PracticePlayerChooser.h"
#include "PracticeModes.h"
#include "game/Modes.h"
#include "PracticeRecorder.h"
#include "classroom/ClassroomSettings.h"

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

// Builds the practice record window and turns the recorder's figures into its charts, tables and
// messages. The constructor lays out a mode chooser and a player chooser, a status line, tabbed
// pages, and export, clear and close buttons with a result line and a details label that can be
// hidden. It connects the choosers to refresh() and tab changes to readShownPage(). It also
// installs dialogs in chooseExportFile and confirmClear, which can be replaced. open() clears the
// messages, returns to the first page and starts from the players, and the fill methods copy
// summary_ into table rows. Closing or destroying the window sets the shared export stop flag.
// This constant is the background colour passed to SecondaryWindow.
const QColor background{0xff, 0xff, 0xc0};

// Rounds to the nearest whole second and splits it into minutes and two-digit seconds, padded with
// the locale's zero. For example, 61,499 ms gives (61,499 + 500) / 1000 = 61, which is "1分01秒",
// while 61,500 ms gives 62, which is "1分02秒".
QString duration(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    const QLocale locale;
    return PracticeRecordWindow::tr("%1分%2秒")
        .arg(locale.toString(seconds / 60))
        .arg(locale.toString(seconds % 60).rightJustified(2, locale.zeroDigit().at(0)));
}

// StillPlaying breaks out of the switch, so it gets the text after the switch, as does any value
// the switch does not list.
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

// Makes one item per cell, with the first column left-aligned and the rest centred. The caller
// must set the row count first.
void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

} // namespace

// The tabs, the buttons and the mode chooser are created with empty text, which retranslate()
// fills in at the end.
PracticeRecordWindow::PracticeRecordWindow(QWidget *mainWindow, PracticeRecorder &recorder)
    // No fixed size: it may be made as large as the screen.
    : SecondaryWindow(mainWindow, tr("练习记录"), {background, 10, QSize()})
    , recorder_(recorder)
{
    setObjectName(QStringLiteral("PracticeRecordWindow"));

    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    modeLabel_ = new QLabel;
    top->addWidget(modeLabel_);
    modeChooser_ = new QComboBox;
    modeChooser_->setObjectName(QStringLiteral("modeChooser"));
    modeLabel_->setBuddy(modeChooser_);
    // The names change length with the language.
    modeChooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each mode is an item with empty text and the mode number as its data. showMode() picks index
    // mode - 1, so mode n must stay at index n - 1.
    for (const int mode : recordedModes())
        modeChooser_->addItem(QString(), mode);
    top->addWidget(modeChooser_);
    playerChooser_ = new PracticePlayerChooser;
    top->addWidget(playerChooser_->label());
    top->addWidget(playerChooser_);
    top->addStretch();
    totals_ = new QLabel;
    totals_->setObjectName(QStringLiteral("totalsLabel"));
    top->addWidget(totals_);
    layout->addLayout(top);

    statusLine_ = makeRecordStatusLine(QStringLiteral("statusLine"));
    layout->addWidget(statusLine_);

    // Page 0 is the recent games page, which open() returns to.
    pages_ = new QTabWidget;
    pages_->addTab(makeRecentPage(), QString());
    pages_->addTab(makeDailyPage(), QString());
    pages_->addTab(makeHardestPage(), QString());
    masteryPage_ = new PracticeMasteryPage(recorder_);
    pages_->addTab(masteryPage_, QString());
    // The teacher's page, where the system names the school's server; the
    // settings are a small file, and the server is reached only when the
    // page is first shown.
    if (const std::optional<ClassroomConnection> classroom = readClassroomConnection()) {
        // classPage_ stays null when there are no classroom settings, so open() checks it before
        // use.
        classPage_ = new ClassOverviewPage(*classroom);
        pages_->addTab(classPage_, QString());
    }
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
    detailsButton_ = new QPushButton;
    detailsButton_->setObjectName(QStringLiteral("detailsButton"));
    detailsButton_->setCheckable(true);
    // Hidden until setDetails() gets some text.
    detailsButton_->hide();
    closeButton_ = new QPushButton;
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(exportButton_);
    bottom->addWidget(clearButton_);
    bottom->addWidget(resultLine_, 1);
    bottom->addWidget(detailsButton_);
    bottom->addWidget(closeButton_);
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

    // The lambda drops the index, because refresh() takes no argument.
    connect(modeChooser_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(playerChooser_, &PracticePlayerChooser::playerChosen, this, &PracticeRecordWindow::refresh);
    connect(pages_, &QTabWidget::currentChanged, this, &PracticeRecordWindow::readShownPage);
    connect(exportButton_, &QPushButton::clicked, this, &PracticeRecordWindow::exportCsv);
    connect(clearButton_, &QPushButton::clicked, this, &PracticeRecordWindow::clearRecord);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // QFileDialog returns an empty string when the parent cancels.
    chooseExportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("导出CSV"), suggested, tr("CSV 文件 (*.csv)"));
    };
    // Cancel is the default button, and closing the box leaves clickedButton() on something other
    // than the clear button. So only a click on 清除 returns true.
    confirmClear = [this](const QString &question) {
        QMessageBox box(QMessageBox::Warning, tr("清除记录"), question, QMessageBox::NoButton, this);
        QPushButton *clear = box.addButton(tr("清除"), QMessageBox::DestructiveRole);
        box.setDefaultButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == clear;
    };

    retranslate();
    // Wide enough for the grids of 掌握情况 two by two.
    resize(940, 640);
    setMinimumSize(520, 400);
}

// The stop flag is shared with the export job running on the recorder's thread.
PracticeRecordWindow::~PracticeRecordWindow()
{
    if (exportStop_)
        *exportStop_ = true;
    // Nothing of the recorder's thread may call back into a window gone.
    recorder_.waitForWrites();
}

// Messages already shown are in the old language, so the result line is dropped. A hidden window
// is not read again here; open() reads it.
void PracticeRecordWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The charts, the tables' cells and the messages are written afresh.
        resultLine_->clear();
        if (isVisible())
            refresh();
    }
    SecondaryWindow::changeEvent(event);
}

// playersKnown_ is set back to false so that no page figures are read until refreshPlayers() has
// brought in the players. The window is shown first, with a reading message, so it appears before
// any figures arrive.
void PracticeRecordWindow::open()
{
    resultLine_->clear();
    setDetails(QString());
    showInFront();
    playersKnown_ = false;
    totals_->setText(tr("正在读取练习记录…"));
    if (classPage_)
        classPage_->forget();
    pages_->setCurrentIndex(0);
    gamesTable_->setFocus(Qt::OtherFocusReason);
    refreshPlayers();
}

// Modes start at 1, so mode 3 is index 2. When the index is already right, setCurrentIndex() would
// not emit currentIndexChanged, so refresh() is called directly.
void PracticeRecordWindow::showMode(int mode)
{
    modeChosen_ = true;
    if (modeChooser_->currentIndex() == mode - 1)
        refresh();
    else
        modeChooser_->setCurrentIndex(mode - 1);
}

void PracticeRecordWindow::keepChartTitlesWhole()
{
    // A chart narrower than its title cuts the title short: the window keeps
    // wide enough for the titles, whose length changes with the language.
    for (QChartView *view : {scoreView_, rightShareView_, dailyView_}) {
        const QChart *chart = view->chart();
        const int title = QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title());
        // For example, a title 300 px wide gives a minimum of 324, and a title 150 px wide gives
        // the floor of 200.
        view->setMinimumWidth(qMax(200, title + 24));
    }
    // 520 matches the minimum set in the constructor.
    setMinimumWidth(qMax(520, layout()->minimumSize().width()));
}

// recentGames is read in reverse, so the last game in the list lands in row 0.
void PracticeRecordWindow::fillGames()
{
    const auto &games = summary_.recentGames;
    const QLocale locale;
    gamesTable_->clearContents();
    gamesTable_->setRowCount(static_cast<int>(games.size()));
    // Newest at the top.
    int row = 0;
    for (auto game = games.rbegin(); game != games.rend(); ++game, ++row) {
        const QDateTime startedAt = QDateTime::fromMSecsSinceEpoch(game->startedAt);
        // When no plane was finished the share column shows a dash. Otherwise a share of 0.666
        // gives qRound(66.6) = 67, followed by the locale's percent sign.
        setRow(gamesTable_, row,
               {locale.toString(startedAt, tr("M月d日 HH:mm", "the date and time a game started")),
                duration(game->durationMs), locale.toString(game->score), locale.toString(game->rightAnswers),
                locale.toString(game->wrongKeys), locale.toString(game->housesLost),
                game->finishedPlanes() == 0 ? QStringLiteral("—")
                                            : locale.toString(qRound(100 * game->rightShare())) + locale.percent(),
                endingText(game->ending)});
    }
}

// Fills both tables of the hardest page from summary_, clearing the old items and sizing each
// table before its rows are set.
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

// leftBehindSaid_ is not reset by open(), so the left-behind notice appears once for the life of
// the window.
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
    // The store's detail is used only when the result line is empty, so the details of an export
    // or clear result are not replaced.
    if (!text.isEmpty() && resultLine_->text().isEmpty())
        setDetails(status.detail);
}

// Unchecking the button emits toggled(false), which hides details_ through the connection made in
// the constructor.
void PracticeRecordWindow::setDetails(const QString &detail)
{
    details_->setText(detail);
    detailsButton_->setVisible(!detail.isEmpty());
    if (detail.isEmpty())
        detailsButton_->setChecked(false);
}

// std::set removes duplicate rows and sorts them, so rows come out top to bottom (newest first)
// whatever order they were selected in. A cell with no item is copied as empty, and the text ends
// with a newline.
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

// The counts in the question come from the last summary read, over all modes.
void PracticeRecordWindow::clearRecord()
{
    const QLocale locale;
    const QString question = tr("要清除全部练习记录吗？\n\n所有玩法的 %1 局、%2 架飞机的记录都会删掉，不能恢复。"
                                "排行榜不受影响。")
                                 .arg(locale.toString(summary_.gamesOfAllModes), locale.toString(summary_.planesOfAllModes));
    // Without a confirmClear function nothing is cleared.
    if (!confirmClear || !confirmClear(question))
        return;
    if (recorder_.clear())
        resultLine_->setText(tr("练习记录已经清除。"));
    else
        resultLine_->setText(describe(recorder_.status()).isEmpty() ? tr("没有清除：练习记录写不进去。")
                                                                    : describe(recorder_.status()));
    // Players and figures are read again whether or not the clear worked.
    refreshPlayers();
}

// The export is asked to stop before the base class handles the close, and closed() is emitted
// after it.
void PracticeRecordWindow::closeEvent(QCloseEvent *event)
{
    if (exportStop_)
        *exportStop_ = true;
    SecondaryWindow::closeEvent(event);
    emit closed();
}

} // namespace pelorin
