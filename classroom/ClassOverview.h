// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace pelorin {

// A sum the child (or the class) misses: wrong keys or crashes among tries,
// over the last four weeks.
struct HardSum {
    QString question;
    int tries = 0;
    int misses = 0;
};

struct ChildOverview {
    static constexpr int hardestCount = 3;

    QString playerId;
    QString name;
    qint64 msThisWeek = 0; // playing time of the week's games
    int gamesThisWeek = 0;
    // Sums learned (2 of the last 3 tries fluent) in the sets 10以内加法,
    // 10以内减法, 20以内加法, 20以内减法.
    std::array<int, 4> learned{};
    std::vector<HardSum> hardest; // most missed first
};

// The teacher's overview of the class.
struct ClassOverview {
    static constexpr int classHardestCount = 10;
    static constexpr int hardestDays = 28;

    QDate weekStart; // Monday, local time
    std::vector<ChildOverview> children; // by name
    std::vector<HardSum> classHardest;   // most missed first
};

// The practice set (the mode that asks it, 2 to 5) a sum belongs to, as the
// practice round counts them: a sum within 10 belongs to the set within 10;
// 0 when it is none of them.
int practiceSetOf(const QString &question);

// Orders sums by the share of tries missed, then by misses, and keeps `count`.
void keepHardest(std::vector<HardSum> *sums, int count);

// Writes the overview as CSV (UTF-8): one row per child, a blank row, then
// the class's hardest sums. The file is replaced only when complete.
bool writeClassOverviewCsv(const ClassOverview &overview, const QString &file, QString *error);

} // namespace pelorin
