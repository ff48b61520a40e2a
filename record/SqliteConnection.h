// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>

#include <sqlite3.h>

namespace pelorin {

// SQLite's own connection under Qt SQL's, for reading many rows without a
// QVariant for each value; null when the database is not SQLite's or not open.
// It is the same library Qt's driver uses, so the calls share its state.
sqlite3 *sqliteConnection(const QSqlDatabase &database);

// A statement prepared on it, finalized when it goes.
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *connection, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool prepared() const { return statement_ != nullptr; }
    sqlite3_stmt *get() const { return statement_; }

private:
    sqlite3_stmt *statement_ = nullptr;
};

} // namespace pelorin
