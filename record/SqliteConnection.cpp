// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqliteConnection.h"

#include <QSqlDriver>
#include <QVariant>

namespace pelorin {

// Qt's driver hands out its handle as a QVariant. The type-name check returns null for any other
// driver, and the result is also null when there is no driver or the handle is invalid.
sqlite3 *sqliteConnection(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// A null connection leaves the statement null. A failed prepare finalizes whatever was left and
// sets the statement to null, so prepared() reports false.
SqliteStatement::SqliteStatement(sqlite3 *connection, const char *sql)
{
    if (connection && sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

// sqlite3_finalize is a no-op on null, so statements that were never prepared need no check.
SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement_);
}

} // namespace pelorin
