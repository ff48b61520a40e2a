// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeRecords.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace pelorin {

struct PracticeDay {
    QDate date;
    qint64 practiceMs = 0;
};

// A sum the child got wrong or left to crash: misses counts both, asked the
// planes that carried it.
struct MissedSum {
    QString question;
    int misses = 0;
    int asked = 0;
};

// A sum by the median time from take-off to its right answer, over `answers`
// right answers.
struct SlowSum {
    QString question;
    qint64 medianMs = 0;
    int answers = 0;
};

// What the record window shows of one mode.
struct PracticeSummary {
    static constexpr int recentGameCount = 30;
    static constexpr int dayCount = 14;
    static constexpr int hardestCount = 10;

    int mode = 1;
    std::vector<GameRecord> recentGames; // oldest first
    std::vector<PracticeDay> days;         // dayCount days ending today, oldest first
    std::vector<MissedSum> mostMissed;     // most misses first
    std::vector<SlowSum> slowest;          // slowest first
    int games = 0;                         // all recorded games of the mode
    int planes = 0;                        // the finished planes of those games
    int gamesOfAllModes = 0;
    int planesOfAllModes = 0;
};

// The figures of the record window's pages, each read only when its page is
// shown: over a large record each costs a pass over a mode's planes.
enum SummaryPart {
    recentPart = 1,  // the last games
    daysPart = 2,    // the practice time of the last days
    hardestPart = 4, // the hardest sums
    allParts = recentPart | daysPart | hardestPart,
};

// Whose games, and which figures, a summary reads. The totals are always read.
struct SummaryFilter {
    std::optional<qint64> player; // empty: every game, a player's or not
    int parts = allParts;
};

// Reads the summary of a mode; `now` fixes "today" in local time. False when
// a query failed (the summary then holds what was read before it). The totals
// of all modes (what clearing would delete) are the whole record's whatever
// the player.
bool readSummary(const QSqlDatabase &database, int mode, const QDateTime &now, PracticeSummary *summary,
                 const SummaryFilter &filter = {});

// The mode of the most recently started game (of the player, when one is
// given), or 0 when there is none.
int latestMode(const QSqlDatabase &database, std::optional<qint64> player = std::nullopt);

// The median of sorted values (the mean of the two middle ones for an even
// count); 0 for none.
qint64 medianOfSorted(const std::vector<qint64> &values);

} // namespace pelorin
