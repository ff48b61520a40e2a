// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PracticeDatabase.h"
#include "record/PracticeRecords.h"

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

// Small records for the practice-record tests.
namespace fixtures {

// Only mode, start time and ending are set; every other field keeps the default of GameRecord. The
// ending defaults to StillPlaying, a game not yet over.
inline pelorin::GameRecord game(int mode, qint64 startedAt, pelorin::GameEnding ending = pelorin::GameEnding::StillPlaying)
{
    pelorin::GameRecord record;
    record.mode = mode;
    record.startedAt = startedAt;
    record.ending = ending;
    return record;
}

inline pelorin::PlaneRecord plane(int number, const QString &question, const QString &answer,
                                  std::optional<qint64> answerMs, bool crashed = false, int wrongKeys = 0)
{
    pelorin::PlaneRecord record;
    record.number = number;
    record.question = question;
    record.answer = answer;
    // Launches are spaced 5000 ms apart by plane number from a fixed base: plane 3 is launched at
    // 1700000015000.
    record.launchedAt = 1'700'000'000'000 + number * 5000;
    record.answerMs = answerMs;
    record.crashed = crashed;
    for (int i = 0; i < wrongKeys; ++i)
        record.wrongKeys.push_back({QString::number(i + 1), 100 * (i + 1), {}});
    return record;
}

// The first column of the first row of a query, or an invalid value.
inline QVariant single(const QSqlDatabase &database, const QString &sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

// Adds `planes` planes in games of 25 of mode 2 to an open record, in one
// transaction: a large record made quickly.
inline bool addManyPlanes(const QSqlDatabase &database, int planes)
{
    QSqlQuery query(database);
    // Rounds up to whole games of 25: 25 planes need 1 game, 26 need 2.
    const int games = (planes + 24) / 25;
    // The recursive counter yields i = 0 up to %1 inclusive, so each use passes the row count
    // minus one.
    const QString counter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // All inserts share one explicit transaction; once a step fails, the && chain skips every
    // later step, COMMIT included.
    bool ok = query.exec(QStringLiteral("BEGIN"));
    ok = ok && query.exec(counter.arg(games - 1) + QStringLiteral(
        "INSERT INTO games (mode, started_at, duration_ms, score, right_answers, wrong_keys, houses_lost, ending) "
        "SELECT 2, 1700000000000 + i * 3600000, 100000, 500, 24, 1, 1, 'over' FROM n"));
    ok = ok && query.exec(counter.arg(planes - 1) + QStringLiteral(
        "INSERT INTO planes (game_id, number, question, answer, launched_at, answer_ms, crashed, wrong_keys) "
        "SELECT (SELECT MIN(id) FROM games) + i / 25, i % 25 + 1, '3+4', '7', 1700000000000 + i * 4000, 900, 0, 0 "
        "FROM n"));
    return ok && query.exec(QStringLiteral("COMMIT"));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An empty array comes back both for a file that cannot be opened and for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the open succeeds and one write call writes every byte.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
