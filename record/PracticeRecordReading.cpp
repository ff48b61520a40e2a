// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's figures, read page by page on the recorder's thread:
// over a large record each page's figures are a pass over a mode's planes,
// so a page not looked at costs nothing.
#include "PracticeRecordWindow.h"

#include "ClassOverviewPage.h"
#include "PracticeCharts.h"
#include "PracticeMasteryPage.h"
#include "PracticePlayerChooser.h"
#include "PracticeRecorder.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>

namespace pelorin {

namespace {

// The figures each of the first three pages shows; the fourth is the mastery
// page's own.
constexpr int pageParts[] = {recentPart, daysPart, hardestPart};

int partsOfPage(int page)
{
    return page >= 0 && page < static_cast<int>(std::size(pageParts)) ? pageParts[page] : 0;
}

} // namespace

void PracticeRecordWindow::refresh()
{
    ++readings_;
    partsAsked_ = 0;
    masteryAsked_ = false;
    showReading(allParts);
    readShownPage();
}

void PracticeRecordWindow::readShownPage()
{
    // The class is the server's, not the record's.
    if (classPage_ && pages_->currentWidget() == classPage_) {
        classPage_->readIfNotYet();
        return;
    }
    if (!playersKnown_)
        return;
    if (pages_->currentWidget() == masteryPage_) {
        if (!masteryAsked_)
            refreshMastery();
        return;
    }
    const int parts = partsOfPage(pages_->currentIndex());
    // Until the first answer says which mode is shown, one reading at a
    // time; the page shown meanwhile is read when it comes.
    if (parts == 0 || (partsAsked_ & parts) != 0 || (!modeKnown_ && partsAsked_ != 0))
        return;
    readParts(parts);
}

void PracticeRecordWindow::readParts(int parts)
{
    // The first time, the mode of the last game played (by the player chosen).
    const int mode = modeChosen_ ? modeChooser_->currentData().toInt() : 0;
    modeChosen_ = true;
    modeKnown_ = mode != 0;
    partsAsked_ |= parts;
    const quint64 reading = readings_;
    totals_->setText(tr("正在读取练习记录…"));
    const SummaryFilter filter{playerChooser_->player(), parts};
    recorder_.readSummaryLater(mode, filter, [this, reading, mode, parts](bool ok, const PracticeSummary &read) {
        PracticeSummary summary = read;
        if (!ok) {
            summary = PracticeSummary();
            summary.mode = read.mode;
        }
        // Queued to the window's thread; a window that is gone has waited
        // for this call and dropped what was posted to it.
        QMetaObject::invokeMethod(
            this,
            [this, reading, mode, parts, summary] {
                if (reading != readings_)
                    return;
                if (mode == 0) {
                    modeKnown_ = true;
                    const int shown = modeChooser_->findData(summary.mode);
                    if (shown >= 0) {
                        const QSignalBlocker quiet(modeChooser_);
                        modeChooser_->setCurrentIndex(shown);
                    }
                }
                showSummary(summary, parts);
                readShownPage();
            },
            Qt::QueuedConnection);
    });
}

void PracticeRecordWindow::showSummary(const PracticeSummary &summary, int parts)
{
    summary_.mode = summary.mode;
    summary_.games = summary.games;
    summary_.planes = summary.planes;
    summary_.gamesOfAllModes = summary.gamesOfAllModes;
    summary_.planesOfAllModes = summary.planesOfAllModes;
    if (parts & recentPart) {
        summary_.recentGames = summary.recentGames;
        PracticeCharts::show(scoreView_, PracticeCharts::scoreChart(summary_.recentGames));
        PracticeCharts::show(rightShareView_, PracticeCharts::rightShareChart(summary_.recentGames));
        fillGames();
    }
    if (parts & daysPart) {
        summary_.days = summary.days;
        PracticeCharts::show(dailyView_, PracticeCharts::dailyPracticeChart(summary_.days));
    }
    keepChartTitlesWhole();
    if (parts & hardestPart) {
        summary_.mostMissed = summary.mostMissed;
        summary_.slowest = summary.slowest;
        fillHardest();
    }
    const QLocale locale;
    totals_->setText(tr("这种玩法一共 %1 局、%2 架飞机").arg(locale.toString(summary_.games), locale.toString(summary_.planes)));
    showStatus();
    emit summaryShown();
}

void PracticeRecordWindow::showReading(int parts)
{
    // Nothing of another mode or player stays in sight.
    if (parts & recentPart) {
        summary_.recentGames.clear();
        PracticeCharts::show(scoreView_, PracticeCharts::readingChart());
        PracticeCharts::show(rightShareView_, PracticeCharts::readingChart());
        fillGames();
    }
    if (parts & daysPart) {
        summary_.days.clear();
        PracticeCharts::show(dailyView_, PracticeCharts::readingChart());
    }
    if (parts & hardestPart) {
        summary_.mostMissed.clear();
        summary_.slowest.clear();
        fillHardest();
    }
    totals_->setText(tr("正在读取练习记录…"));
}

} // namespace pelorin
