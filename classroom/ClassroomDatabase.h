// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClassroomSettings.h"
#include "ClassroomStatus.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QSqlQuery;

namespace pelorin {

// One connection to the classroom server, used on one thread only. Opening
// it checks that the schema is the one this program knows; nothing is
// written to any other. The QPSQL driver (and libpq with it) is first loaded
// here, so a computer without a server never loads it.
class ClassroomDatabase {
public:
    // The schema this program reads and writes: pelorin.schema_version holds
    // this application name and version.
    static constexpr int schemaVersion = 1;
    static QString applicationName() { return QStringLiteral("pelorin-classroom"); }

    explicit ClassroomDatabase(ClassroomConnection settings);
    ~ClassroomDatabase();
    ClassroomDatabase(const ClassroomDatabase &) = delete;
    ClassroomDatabase &operator=(const ClassroomDatabase &) = delete;

    // Connects (again) and checks the schema.
    const ClassroomStatus &open();
    void close();
    const ClassroomStatus &status() const { return status_; }
    bool ready() const { return status_.ready(); }
    QSqlDatabase connection() const;

    // Runs one statement with bound values; false on failure, with status()
    // saying why (a lost connection closes it, for the next open()).
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
    // Notes a failed statement: lastFailure() says why, and a lost or
    // broken connection is closed (status() then says why too).
    void failed(const QSqlError &error);
    const ClassroomStatus &lastFailure() const { return lastFailure_; }
    // The server refused a value (a check, a key, a format), not the
    // connection.
    static bool rejectedValue(const QSqlError &error);

    // Whether the account may read what the teacher's overview reads.
    bool isTeacher();

    static ClassroomStatus::State classify(const QSqlError &error);

private:
    ClassroomStatus::State checkSchema(QString *detail);

    ClassroomConnection settings_;
    QString connectionName_;
    ClassroomStatus status_;
    ClassroomStatus lastFailure_;
};

} // namespace pelorin
