// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

namespace pelorin::PracticeSchema {

// The schema this program reads and writes, kept in PRAGMA user_version.
// 0 is an empty file; each version adds one step to the one before.
inline constexpr int currentVersion = 5;

// Runs the steps that bring the database from version `from` up to `to` and
// sets user_version, inside the caller's transaction. On failure, error says
// which statement failed.
bool migrate(QSqlDatabase &database, int from, int to, QString *error);

} // namespace pelorin::PracticeSchema
