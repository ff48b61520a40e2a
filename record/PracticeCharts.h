// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeQueries.h"

#include <vector>

class QChart;
class QChartView;

namespace pelorin::PracticeCharts {

// The score of each recent game, oldest on the left.
QChart *scoreChart(const std::vector<GameRecord> &games);
// The share of right answers of each recent game, in percent.
QChart *rightShareChart(const std::vector<GameRecord> &games);
// Minutes played on each day.
QChart *dailyPracticeChart(const std::vector<PracticeDay> &days);

// A blank chart that says its figures are being read.
QChart *readingChart();

// Puts the chart in the view, which owns it from then on, and deletes the
// one it showed before.
void show(QChartView *view, QChart *chart);

} // namespace pelorin::PracticeCharts
