// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordFixtures.h"
#include "record/PracticeMasteryQueries.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTest>

#include <vector>

// A small record that shows every colour of the page 掌握情况, at the
// default threshold of 6 s, seen on `now`:
//   1+1  fluent twice       learned (known at first sight; slow at 3 s)
//   1+2  right in 9 s, 8 s  right but slow
//   1+3  crashed            missed
//   1+4  a wrong key        missed
//   2+1  never flown        never asked
//   9+9  fluent twice       learned (20以内加法)
// The model's review days of these sums, counted from the first day.
inline constexpr int learnedDueAfter = 53; // 1+1 and 9+9
inline constexpr int slowDueAfter = 12;    // 1+2
inline constexpr int missedDueAfter = 10;  // 1+4: a wrong key, then the answer, on the second day
// and one plane that is none of the sums, and a demonstration. With players, these games are
// 小明's and 小红 has answered 1+3 fluently on two days.
namespace masteryFixtures {

inline const QDateTime now(QDate(2024, 5, 20), QTime(19, 30)); // a Monday
inline const QDate firstDay(2024, 5, 6);
inline const QDate secondDay(2024, 5, 14);

inline qint64 writeGame(pelorin::PracticeDatabase &database, int mode, const QDate &day,
                        std::vector<pelorin::PlaneRecord> planes)
{
    const qint64 startedAt = QDateTime(day, QTime(18, 0)).toMSecsSinceEpoch();
    qint64 id = 0;
    pelorin::GameRecord record = fixtures::game(mode, startedAt);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        planes[i].launchedAt = startedAt + static_cast<qint64>(i + 1) * 5000;
        if (i + 1 == planes.size())
            record.ending = pelorin::GameEnding::Over;
        if (!database.writePlane(&id, record, planes[i]))
            return 0;
    }
    return id;
}

// The players' table as the record keeps it once players are added, where
// the record does not have it yet.
inline bool addPlayersTable(const QSqlDatabase &database)
{
    if (pelorin::recordHasPlayers(database))
        return true;
    QSqlQuery query(database);
    return query.exec(QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                     "threshold_ms INTEGER NOT NULL DEFAULT 6000, created_at INTEGER NOT NULL)"))
        && query.exec(QStringLiteral("ALTER TABLE games ADD COLUMN player_id INTEGER REFERENCES players(id)"));
}

// The days may be moved, for a window that reads the record as of today:
// the record fades with the days since, as a child's memory does.
inline void writeColours(pelorin::PracticeDatabase &database, bool withPlayers, const QDate &firstDay = firstDay,
                         const QDate &secondDay = secondDay)
{
    using fixtures::plane;
    const qint64 first = writeGame(database, 2, firstDay,
                                   {plane(1, "1+1", "2", 1500), plane(2, "1+2", "3", 9000),
                                    plane(3, "1+3", "4", std::nullopt, true), plane(4, "9+9", "18", 2000)});
    const qint64 second = writeGame(database, 2, secondDay,
                                    {plane(1, "1+1", "2", 3500), plane(2, "1+2", "3", 8000),
                                     plane(3, "1+4", "5", 2500, false, 1), plane(4, "9+9", "18", 2200),
                                     plane(5, "10+10", "20", 900)});
    // The demonstration's planes are the game's: 2+1 stays never asked.
    const qint64 demonstration = writeGame(database, 1, secondDay, {plane(1, "2+1", "3", 800), plane(2, "2+1", "3", 700)});
    QVERIFY(first > 0 && second > 0 && demonstration > 0);
    if (!withPlayers)
        return;
    // A sum counts once a day: 小红 answers 1+3 fast on two days.
    const qint64 other = writeGame(database, 2, secondDay, {plane(1, "1+3", "4", 1000)});
    const qint64 another = writeGame(database, 2, secondDay.addDays(2), {plane(1, "1+3", "4", 1200)});
    QVERIFY(other > 0 && another > 0);
    QVERIFY(addPlayersTable(database.connection()));
    QSqlQuery query(database.connection());
    QVERIFY(query.exec(QStringLiteral("INSERT INTO players (id, name, created_at) VALUES (1, '小明', 0), (2, '小红', 0)")));
    QVERIFY(query.exec(QStringLiteral("UPDATE games SET player_id = CASE WHEN id IN (%1, %2) THEN 2 ELSE 1 END")
                                   .arg(other)
                                   .arg(another)));
}

} // namespace masteryFixtures
