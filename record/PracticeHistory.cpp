// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeHistory.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pelorin {

bool readPracticeHistory(const QSqlDatabase &database, const std::function<void(const RecordedPlane &)> &each)
{
    QSqlQuery query(database);
    // A million rows are read once per round: no copy of the result set,
    // and no sort (planes are written as they finish, in the order they flew).
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT question, launched_at, answer_ms, wrong_keys, crashed FROM planes "
                                   "ORDER BY id")))
        return false;
    RecordedPlane plane;
    while (query.next()) {
        plane.question = query.value(0).toString().toStdString();
        plane.launchedAtMs = query.value(1).toLongLong();
        const QVariant answer = query.value(2);
        plane.answerMs = answer.isNull() ? std::nullopt : std::optional<std::int32_t>(answer.toInt());
        plane.wrongKeys = query.value(3).toInt();
        plane.crashed = query.value(4).toInt() != 0;
        each(plane);
    }
    return query.isActive() && !query.lastError().isValid();
}

} // namespace pelorin
