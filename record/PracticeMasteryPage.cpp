// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeMasteryPage.h"

#include "MasteryGrid.h"
#include "PracticeCharts.h"
#include "PracticeMasteryCsv.h"
#include "PracticeRecorder.h"
#include "learning/PracticeFacts.h"
#include "look/GameFonts.h"

#include <QBarCategoryAxis>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlError>
#include <QSplitter>
#include <QStandardPaths>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

// Every sum, never asked: the grids before the record is read.
PracticeMastery unread()
{
    // One entry per fact id, with only its question, answer and set filled in and everything else
    // default. The same list is shown when reading the record fails.
    PracticeMastery mastery;
    const learning::PracticeFacts &facts = learning::PracticeFacts::game();
    for (learning::FactId id = 0; id < facts.size(); ++id) {
        FactMastery fact;
        fact.question = QString::fromStdString(facts[id].question);
        fact.answer = QString::fromStdString(facts[id].answer);
        fact.set = facts[id].set;
        mastery.facts.push_back(fact);
    }
    return mastery;
}

// Builds one swatch per status, in the order listed, with its mark and colour from masteryLook.
// The text is black on every colour. changeEvent builds the whole row again when the language
// changes.
QWidget *legend()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    using learning::FactStatus;
    for (const FactStatus status :
         {FactStatus::Learned, FactStatus::Practising, FactStatus::RightButSlow, FactStatus::Missed,
          FactStatus::NeverAsked}) {
        const MasteryLook look = masteryLook(status);
        auto *swatch = new QLabel(look.mark + QLatin1Char(' ') + masteryStatusName(status));
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatch->setMargin(2);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, look.colour);
        palette.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(palette);
        layout->addWidget(swatch);
    }
    auto *hint = new QLabel(QCoreApplication::translate("pelorin::PracticeMastery", "（鼠标停在题目上，看下次复习的日子）"));
    layout->addWidget(hint);
    layout->addStretch();
    return row;
}

// Point i is week i, labelled by its Monday as "M/d". The top of the y range is at least 10,
// otherwise the largest count plus a tenth rounded up: 23 gives ceil(25.3) = 26, which
// applyNiceNumbers then rounds out. With no weeks the series is empty and the range is 0–10.
QChart *weeksChart(const std::vector<MasteryWeek> &weeks)
{
    auto *chart = new QChart;
    // Each week by its Monday; the count as it stood at the week's end.
    chart->setTitle(QCoreApplication::translate("pelorin::PracticeMastery", "每周结束时已熟练的题数（按星期一标日期）"));
    chart->setTitleFont(GameFonts::secondaryWindowFont(10, true));
    chart->setBackgroundBrush(QColor(0xff, 0xff, 0xc0));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->hide();

    auto *series = new QLineSeries;
    series->setPointsVisible(true);
    QPen pen(QColor(0x20, 0x90, 0x20));
    pen.setWidth(2);
    series->setPen(pen);
    QStringList mondays;
    int most = 0;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        series->append(static_cast<double>(i), weeks[i].learned);
        most = std::max(most, weeks[i].learned);
        mondays << weeks[i].monday.toString(QStringLiteral("M/d"));
    }
    chart->addSeries(series);
    auto *xAxis = new QBarCategoryAxis;
    xAxis->append(mondays);
    xAxis->setLabelsFont(GameFonts::secondaryWindowFont(9));
    auto *yAxis = new QValueAxis;
    yAxis->setRange(0, std::max(10.0, std::ceil(most * 1.1)));
    yAxis->applyNiceNumbers();
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setLabelsFont(GameFonts::secondaryWindowFont(9));
    yAxis->setTitleFont(GameFonts::secondaryWindowFont(9));
    yAxis->setTitleText(QCoreApplication::translate("pelorin::PracticeMastery", "题数"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    return chart;
}

} // namespace

// Every grid starts from the unread list, so all sums show as never asked until refresh delivers a
// read.
PracticeMasteryPage::PracticeMasteryPage(PracticeRecorder &recorder, QWidget *parent)
    : QWidget(parent)
    , recorder_(recorder)
    , mastery_(unread())
{
    setObjectName(QStringLiteral("masteryPage"));
    auto *layout = new QVBoxLayout(this);
    legend_ = legend();
    layout->addWidget(legend_);

    auto *splitter = new QSplitter(Qt::Vertical);
    auto *grids = new QWidget;
    gridLayout_ = new QGridLayout(grids);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    // One grid per set, from firstSet to lastSet, kept in grids_ under its set number.
    for (int set = learning::PracticeSets::firstSet; set <= learning::PracticeSets::lastSet; ++set)
        grids_[set] = new MasteryGrid(set, mastery_.facts);
    placeGrids(0);
    auto *scroll = new QScrollArea;
    scroll->setWidget(grids);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizes of the scroll area's viewport reach eventFilter, which chooses one or two grid
    // columns.
    gridViewport_ = scroll->viewport();
    gridViewport_->installEventFilter(this);
    splitter->addWidget(scroll);

    weeksView_ = new QChartView;
    weeksView_->setObjectName(QStringLiteral("masteryWeeksView"));
    weeksView_->setFocusPolicy(Qt::NoFocus);
    weeksView_->setAccessibleName(tr("每周已熟练的题数"));
    weeksView_->setRenderHint(QPainter::Antialiasing);
    weeksView_->setMinimumSize(200, 170);
    splitter->addWidget(weeksView_);
    // The grids take three parts of the height and the chart one. Neither part can be collapsed to
    // nothing.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto *bottom = new QHBoxLayout;
    exportButton_ = new QPushButton(tr("导出掌握情况CSV…"));
    exportButton_->setObjectName(QStringLiteral("masteryExportButton"));
    resultLine_ = new QLabel;
    resultLine_->setObjectName(QStringLiteral("masteryResultLine"));
    resultLine_->setTextFormat(Qt::PlainText);
    resultLine_->setWordWrap(true);
    bottom->addWidget(exportButton_);
    bottom->addWidget(resultLine_, 1);
    layout->addLayout(bottom);
    connect(exportButton_, &QPushButton::clicked, this, &PracticeMasteryPage::exportStatuses);

    // A replaceable member: exportStatuses calls it for the file name, and an empty result stops
    // the export.
    chooseExportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("导出掌握情况CSV"), suggested, tr("CSV 文件 (*.csv)"));
    };
    showMastery(mastery_);
}

void PracticeMasteryPage::changeEvent(QEvent *event)
{
    // The legend's text is fixed when it is built, so a new legend replaces it. replaceWidget
    // returns the layout item, which is deleted before the old widget itself. The result line is
    // cleared because it holds text in the old language, and showMastery redraws the grids and
    // chart.
    if (event->type() == QEvent::LanguageChange) {
        QWidget *fresh = legend();
        delete layout()->replaceWidget(legend_, fresh);
        delete legend_;
        legend_ = fresh;
        weeksView_->setAccessibleName(tr("每周已熟练的题数"));
        exportButton_->setText(tr("导出掌握情况CSV…"));
        resultLine_->clear();
        showMastery(mastery_);
    }
    QWidget::changeEvent(event);
}

bool PracticeMasteryPage::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on afterwards, so the viewport still handles its own resize.
    if (watched == gridViewport_ && event->type() == QEvent::Resize)
        placeGrids(gridViewport_->width());
    return QWidget::eventFilter(watched, event);
}

// Two columns are used only when the width fits two of the widest grids plus the spacing: with a
// widest of 300 and spacing of 6, that takes 606. If the column count is unchanged nothing moves.
// Otherwise the grids are laid out row by row in the order grids_ yields them.
void PracticeMasteryPage::placeGrids(int width)
{
    int widest = 0;
    for (const auto &[set, grid] : grids_)
        widest = std::max(widest, grid->sizeHint().width());
    const int columns = width >= 2 * widest + gridLayout_->horizontalSpacing() ? 2 : 1;
    if (columns == gridColumns_)
        return;
    gridColumns_ = columns;
    int index = 0;
    for (const auto &[set, grid] : grids_) {
        gridLayout_->removeWidget(grid);
        gridLayout_->addWidget(grid, index / columns, index % columns);
        ++index;
    }
}

// Returns nullptr for a set that has no grid.
MasteryGrid *PracticeMasteryPage::grid(int set) const
{
    const auto found = grids_.find(set);
    return found == grids_.end() ? nullptr : found->second;
}

// Player, name and threshold are kept so a later export uses the same choice. Each call numbers
// its read, so only the newest read is shown. The time is taken now, when the read is asked for,
// not when it runs.
void PracticeMasteryPage::refresh(std::optional<qint64> player, const QString &playerName, int thresholdMs)
{
    player_ = player;
    playerName_ = playerName;
    thresholdMs_ = thresholdMs;
    const quint64 reading = ++readings_;
    const QDateTime now = QDateTime::currentDateTime();
    recorder_.readLater([this, reading, player, thresholdMs, now](bool ok, const QSqlDatabase &database) {
        PracticeMastery read;
        // A failed open or read shows every sum as never asked instead of keeping old figures.
        ok = ok && readMastery(database, player, thresholdMs, now, &read);
        if (!ok)
            read = unread();
        // Queued to the window's thread; a window that is gone has waited
        // for this call and dropped what was posted to it.
        QMetaObject::invokeMethod(
            this,
            [this, reading, read] {
                // A reply from an older refresh arrives after a newer one was asked for, and it is
                // dropped.
                if (reading == readings_)
                    showMastery(read);
            },
            Qt::QueuedConnection);
    });
}

// The copy kept in mastery_ lets a language change redraw without reading the record again.
// masteryShown is emitted after every redraw, including the one in the constructor.
void PracticeMasteryPage::showMastery(const PracticeMastery &mastery)
{
    mastery_ = mastery;
    for (const auto &[set, grid] : grids_)
        grid->show(mastery_);
    PracticeCharts::show(weeksView_, weeksChart(mastery_.weeks));
    emit masteryShown();
}

// exporting_ stays set until the finish callback runs, so a second click meanwhile does nothing.
void PracticeMasteryPage::exportStatuses()
{
    if (exporting_)
        return;
    // Falls back to the home folder when there is no usable documents folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(
        tr("掌握情况-%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QString file = chooseExportFile ? chooseExportFile(suggested) : QString();
    if (file.isEmpty())
        return;
    // ".csv" is added only when the name has no suffix at all; "notes.txt" is kept as chosen.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");

    exporting_ = true;
    exportButton_->setEnabled(false);
    resultLine_->clear();
    // These copies fix the export to what was chosen at the click, even if refresh changes the
    // members before the export runs.
    const std::optional<qint64> player = player_;
    const QString name = player_ ? playerName_ : tr("全家");
    const int thresholdMs = thresholdMs_;
    const QDateTime now = QDateTime::currentDateTime();
    recorder_.exportLater(
        file,
        [file, player, name, thresholdMs, now](const QSqlDatabase &database, QString *error, QString *detail) {
            PracticeMastery mastery;
            // A failed read still returns an error sentence for the result line, along with the
            // database's own error text as detail.
            if (!readMastery(database, player, thresholdMs, now, &mastery)) {
                *error = QCoreApplication::translate("pelorin::PracticeCsv", "没有导出：练习记录读不了。");
                *detail = database.lastError().text();
                return CsvOutcome::Failed;
            }
            return writeMasteryCsv(mastery, name, file, error, detail);
        },
        [this, file](CsvOutcome outcome, const QString &error, const QString &) {
            // The result is posted to the window's thread. There the button is enabled again and
            // the path or the error sentence is shown; the detail is not used.
            QMetaObject::invokeMethod(
                this,
                [this, file, outcome, error] {
                    exporting_ = false;
                    exportButton_->setEnabled(true);
                    resultLine_->setText(outcome == CsvOutcome::Written
                                             ? tr("已导出到 %1").arg(QDir::toNativeSeparators(file))
                                             : error);
                    emit exportFinished();
                },
                Qt::QueuedConnection);
        });
}

} // namespace pelorin
