// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/SecondaryWindow.h"
#include "PracticeCsv.h"
#include "PracticeQueries.h"

#include <atomic>
#include <functional>
#include <memory>

class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace pelorin {

class ClassOverviewPage;
class PracticeMasteryPage;
class PracticePlayerChooser;
class PracticeRecorder;

// The practice record for parents: for one mode at a time, the last 30 games
// as charts and a table, the practice time of the last two weeks, and the
// hardest sums; the whole record can be exported as CSV or cleared.
class PracticeRecordWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // mainWindow is disabled while any secondary window is open.
    PracticeRecordWindow(QWidget *mainWindow, PracticeRecorder &recorder);
    // Stops an export and waits for the recorder's thread to let go of it.
    ~PracticeRecordWindow() override;

    // Shows the window at once and reads the record afresh on the recorder's
    // thread, at the mode of the last game the first time: the players, then
    // the figures of the page shown. Each page's figures are read when it is
    // first shown for the mode and player chosen; the window fills in as
    // they come (summaryShown, or the mastery page's masteryShown).
    void open();
    void showMode(int mode);

    // The standard dialogs, replaced by the tests. chooseExportFile gets a
    // suggested path and returns the chosen one, or nothing; confirmClear
    // gets the question and returns the answer.
    std::function<QString(const QString &suggested)> chooseExportFile;
    std::function<bool(const QString &question)> confirmClear;

    // Exports on the recorder's thread, with a progress dialog that can
    // stop it; the result line says how it ended (exportFinished).
    void exportCsv();
    void clearRecord();

    // For the tests.
    QLabel *statusLine() const { return statusLine_; }
    QLabel *totalsLabel() const { return totals_; }
    QLabel *resultLine() const { return resultLine_; }
    // The system's own words about the last problem, shown on request.
    QLabel *detailsLine() const { return details_; }
    QPushButton *detailsButton() const { return detailsButton_; }
    QProgressDialog *exportProgress() const { return exportProgress_; }
    QComboBox *modeChooser() const { return modeChooser_; }
    QTabWidget *pages() const { return pages_; }
    QTableWidget *gamesTable() const { return gamesTable_; }
    QTableWidget *mostMissedTable() const { return mostMissedTable_; }
    QTableWidget *slowestTable() const { return slowestTable_; }
    QChartView *scoreView() const { return scoreView_; }
    QChartView *rightShareView() const { return rightShareView_; }
    QChartView *dailyView() const { return dailyView_; }
    const PracticeSummary &summary() const { return summary_; }
    PracticePlayerChooser *playerChooser() const { return playerChooser_; }
    PracticeMasteryPage *masteryPage() const { return masteryPage_; }
    // The page "全班", there only when the system names a classroom server.
    ClassOverviewPage *classPage() const { return classPage_; }
    // The rows of the games table picked (all when none is), tab-separated
    // under the header, as Ctrl+C copies them.
    QString copiedRows() const;

signals:
    void closed();
    void summaryShown();
    void exportFinished();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The captions, headers and buttons in the language now in use.
    void retranslate();
    QWidget *makeRecentPage();
    QWidget *makeDailyPage();
    QWidget *makeHardestPage();
    // Forgets the figures read: the mode or the player changed.
    void refresh();
    // Reads the shown page's figures when they are not yet read.
    void readShownPage();
    void readParts(int parts);
    void showSummary(const PracticeSummary &summary, int parts);
    // The shown pages say they are being read.
    void showReading(int parts);
    void finishExport(const QString &file, CsvOutcome outcome, const QString &error, const QString &detail);
    void setDetails(const QString &detail);
    void keepChartTitlesWhole();
    void fillGames();
    void fillHardest();
    void showStatus();
    // The players afresh, then the mastery of the one chosen.
    void refreshPlayers();
    void refreshMastery();

    PracticeRecorder &recorder_;
    PracticeSummary summary_;
    bool modeChosen_ = false;
    bool leftBehindSaid_ = false;
    // Answers to readings of an earlier mode or player are dropped.
    quint64 readings_ = 0;
    // Nothing is read before the players are known; the figures of the
    // first mode shown wait for that mode.
    bool playersKnown_ = false;
    bool modeKnown_ = false;
    int partsAsked_ = 0;
    bool masteryAsked_ = false;
    std::shared_ptr<std::atomic<bool>> exportStop_;

    QLabel *modeLabel_ = nullptr;
    QComboBox *modeChooser_ = nullptr;
    PracticePlayerChooser *playerChooser_ = nullptr;
    PracticeMasteryPage *masteryPage_ = nullptr;
    ClassOverviewPage *classPage_ = nullptr;
    QLabel *totals_ = nullptr;
    QLabel *statusLine_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QChartView *scoreView_ = nullptr;
    QChartView *rightShareView_ = nullptr;
    QTableWidget *gamesTable_ = nullptr;
    QChartView *dailyView_ = nullptr;
    QGroupBox *missedBox_ = nullptr;
    QGroupBox *slowBox_ = nullptr;
    QTableWidget *mostMissedTable_ = nullptr;
    QTableWidget *slowestTable_ = nullptr;
    QPushButton *exportButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QLabel *resultLine_ = nullptr;
    QPushButton *detailsButton_ = nullptr;
    QLabel *details_ = nullptr;
    QProgressDialog *exportProgress_ = nullptr;
};

} // namespace pelorin
