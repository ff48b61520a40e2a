// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeCsv.h"
#include "PracticeMasteryQueries.h"

#include <QWidget>

#include <functional>
#include <map>

class QChartView;
class QGridLayout;
class QLabel;
class QPushButton;

namespace pelorin {

class MasteryGrid;
class PracticeRecorder;

// The record window's page "掌握情况": for one player or the family, each
// set's sums coloured by what the child knows of them, the learned count of
// each set, the learned sums week by week, and the export of each sum's status.
class PracticeMasteryPage : public QWidget {
    Q_OBJECT
public:
    explicit PracticeMasteryPage(PracticeRecorder &recorder, QWidget *parent = nullptr);

    // Reads the record afresh on the recorder's thread for the player (none:
    // the whole family), named so in the export; fills in when it comes
    // (masteryShown).
    void refresh(std::optional<qint64> player, const QString &playerName,
                 int thresholdMs = learning::defaultThresholdMs);
    void showMastery(const PracticeMastery &mastery);

    // Gets a suggested path and returns the chosen one, or nothing; the
    // standard dialog, replaced by the tests.
    std::function<QString(const QString &suggested)> chooseExportFile;
    // Writes each sum's status on the recorder's thread (exportFinished).
    void exportStatuses();

    MasteryGrid *grid(int set) const;
    QChartView *weeksView() const { return weeksView_; }
    QLabel *resultLine() const { return resultLine_; }
    const PracticeMastery &mastery() const { return mastery_; }

signals:
    void masteryShown();
    void exportFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Two grids a row where they fit side by side, else one.
    void placeGrids(int width);

    PracticeRecorder &recorder_;
    PracticeMastery mastery_;
    std::optional<qint64> player_;
    QString playerName_;
    int thresholdMs_ = learning::defaultThresholdMs;
    quint64 readings_ = 0;
    bool exporting_ = false;

    QWidget *legend_ = nullptr;
    std::map<int, MasteryGrid *> grids_;
    QGridLayout *gridLayout_ = nullptr;
    QWidget *gridViewport_ = nullptr;
    int gridColumns_ = 0;
    QChartView *weeksView_ = nullptr;
    QPushButton *exportButton_ = nullptr;
    QLabel *resultLine_ = nullptr;
};

} // namespace pelorin
