// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learning/FactSummary.h"
#include "learning/FactTry.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace pelorin {

// A child the record keeps games for.
struct PracticePlayer {
    qint64 id = 0;
    QString name;
    int thresholdMs = learning::defaultThresholdMs;
};

// What a parent sees of one sum of the four sets.
struct FactMastery {
    QString question; // as the planes carry it, "7+8"
    QString answer;
    int set = 2; // the mode that asks it
    learning::FactStatus status = learning::FactStatus::NeverAsked;
    int tries = 0;
    int misses = 0;
    std::optional<QDate> lastTried;
    std::optional<QDate> nextReview;
};

// The sums learned at the end of a week.
struct MasteryWeek {
    QDate monday;
    int learned = 0;
};

// The mastery of one player, or of the whole family.
struct PracticeMastery {
    static constexpr int weekCount = 12;

    std::optional<qint64> player; // empty: every game of the record
    int thresholdMs = learning::defaultThresholdMs;
    std::vector<FactMastery> facts; // the four sets in order, easiest first
    std::vector<MasteryWeek> weeks; // weekCount weeks ending this week, oldest first

    int learnedIn(int set) const;
    int sumsIn(int set) const;
};

// The players the record knows, in the order they were added; none while the
// record has no players (a family that never added one).
std::vector<PracticePlayer> readPlayers(const QSqlDatabase &database);

// Does the record say which player each game belongs to?
bool recordHasPlayers(const QSqlDatabase &database);

// Every sum's status, judged by the practice round's own rules over the
// player's planes in the order they were written (the order they flew), or
// over every plane when no player is given. `now` fixes today in local time.
// False when the record could not be read.
bool readMastery(const QSqlDatabase &database, std::optional<qint64> player, int thresholdMs, const QDateTime &now,
                 PracticeMastery *mastery);

// A day as learning/ counts them: days since 1970-01-01, local time.
learning::Day learningDay(const QDate &date);
QDate dateOfLearningDay(learning::Day day);

} // namespace pelorin
