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
    record.launchedAt = 1'700'000'000'000 + number * 5000;
    record.answerMs = answerMs;
    record.crashed = crashed;
    for (int i = 0; i < wrongKeys; ++i)
        record.wrongKeys.push_back({QString::number(i + 1), 100 * (i + 1)});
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

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
