// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeDatabase.h"

#include "scores/ListFileSaving.h"
#include "PracticeFileChecks.h"
#include "PracticeSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace pelorin {

namespace {

std::atomic<int> connectionsMade{0};

QString readPragma(QSqlQuery &query, const QString &pragma, bool *ok)
{
    *ok = query.exec(QStringLiteral("PRAGMA ") + pragma) && query.next();
    return *ok ? query.value(0).toString() : QString();
}

} // namespace

int schemaVersionOf(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    bool ok = false;
    const int version = readPragma(query, QStringLiteral("user_version"), &ok).toInt();
    return ok ? version : -1;
}

PracticeDatabase::PracticeDatabase(QString file, int busyTimeoutMs)
    : file_(std::move(file))
    , busyTimeoutMs_(busyTimeoutMs)
    , connectionName_(QStringLiteral("pelorin-practice-%1").arg(++connectionsMade))
{
    status_.file = file_;
}

PracticeDatabase::~PracticeDatabase()
{
    close();
}

QString PracticeDatabase::fileIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("practice.sqlite"));
}

QSqlDatabase PracticeDatabase::connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

PracticeDatabase::Problem PracticeDatabase::classify(const QSqlError &error)
{
    // Primary result codes; the driver may report extended ones.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Problem::Busy;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Problem::Damaged;
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return Problem::CannotWrite;
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return Problem::NoPermission;
    }
    return Problem::Other;
}

bool PracticeDatabase::openConnection(Access access)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(file_);
    if (access == Access::ReadOnly) {
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    } else if (access == Access::Unchanging) {
        // SQLite reads a WAL record only where it may make the shared-memory
        // file, unless told that nobody can change the file.
        QUrl url = QUrl::fromLocalFile(file_);
        url.setQuery(QStringLiteral("immutable=1"));
        database.setDatabaseName(url.toString(QUrl::FullyEncoded));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    }
    return database.open();
}

void PracticeDatabase::dropConnection()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void PracticeDatabase::close()
{
    dropConnection();
    if (status_.canRead())
        status_.opening = PracticeStoreStatus::Opening::NotYet;
}

PracticeDatabase::Problem PracticeDatabase::attempt(Access access, QString *detail)
{
    dropConnection();
    if (!openConnection(access)) {
        const QSqlError error = connection().lastError();
        *detail = error.text();
        return classify(error);
    }
    return prepare(access != Access::ReadWrite, detail);
}

PracticeDatabase::Problem PracticeDatabase::prepare(bool readOnly, QString *detail)
{
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    auto failed = [&] {
        *detail = query.lastError().text();
        return classify(query.lastError());
    };
    bool ok = false;

    // Another copy of the game writing at the same moment is waited for.
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs_)))
        return failed();
    const int version = readPragma(query, QStringLiteral("user_version"), &ok).toInt();
    if (!ok)
        return failed();
    // Whose file it is, before anything at all is written to it.
    using PracticeFileChecks::Ownership;
    Ownership ownership = Ownership::NotOurs;
    if (!PracticeFileChecks::readOwnership(database, version, &ownership, detail))
        return classify(database.lastError()) == Problem::Damaged ? Problem::Damaged : Problem::Other;
    if (ownership == Ownership::NotOurs)
        return Problem::NotOurs;
    if (version > PracticeSchema::currentVersion) {
        *detail = QStringLiteral("schema version %1").arg(version);
        return Problem::Newer;
    }
    const QString check = readPragma(query, QStringLiteral("quick_check"), &ok);
    if (!ok)
        return failed();
    if (check != QLatin1String("ok")) {
        *detail = check;
        return Problem::Damaged;
    }
    if (readOnly) {
        if (version < PracticeSchema::currentVersion) {
            *detail = QStringLiteral("schema version %1 cannot be brought up to date here").arg(version);
            return Problem::CannotWrite;
        }
        return Problem::None;
    }

    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failed();
    // Readers and a writer do not block each other; NORMAL syncs at
    // checkpoints only, which keeps a plane's commit cheap and still never
    // leaves the file damaged.
    if (readPragma(query, QStringLiteral("journal_mode = WAL"), &ok).compare(QLatin1String("wal"), Qt::CaseInsensitive)
        != 0)
        return ok ? Problem::CannotWrite : failed();
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return failed();
    // An older record is marked in its upgrade's transaction: an upgrade
    // that fails leaves the file as it was, unmarked as well.
    const bool mark = ownership != Ownership::Ours;
    if (version < PracticeSchema::currentVersion)
        return upgrade(mark, detail);
    if (mark && !PracticeFileChecks::markAsOurs(database, detail))
        return Problem::CannotWrite;
    return Problem::None;
}

PracticeDatabase::Problem PracticeDatabase::upgrade(bool mark, QString *detail)
{
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    // IMMEDIATE: a second copy of the game upgrading at the same time waits,
    // then finds the work done.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *detail = query.lastError().text();
        return classify(query.lastError());
    }
    const int version = schemaVersionOf(database);
    Problem problem = Problem::None;
    if (version < 0 || version > PracticeSchema::currentVersion) {
        problem = version < 0 ? Problem::Other : Problem::Newer;
        *detail = QStringLiteral("schema version %1").arg(version);
    } else if (!PracticeSchema::migrate(database, version, PracticeSchema::currentVersion, detail)) {
        problem = Problem::Other;
    } else if (mark && !PracticeFileChecks::markAsOurs(database, detail)) {
        problem = Problem::CannotWrite;
    } else if (!query.exec(QStringLiteral("COMMIT"))) {
        *detail = query.lastError().text();
        problem = classify(query.lastError());
    }
    if (problem != Problem::None)
        query.exec(QStringLiteral("ROLLBACK"));
    return problem;
}

const PracticeStoreStatus &PracticeDatabase::open(QDate today)
{
    dropConnection();
    status_.file = file_;
    status_.detail.clear();
    status_.readOnlyBecause = PracticeStoreStatus::ReadOnlyReason::Folder;
    auto settle = [this](PracticeStoreStatus::Opening opening, QString detail = {}) -> const PracticeStoreStatus & {
        status_.opening = opening;
        status_.detail = std::move(detail);
        if (!status_.canRead())
            dropConnection();
        return status_;
    };
    using Opening = PracticeStoreStatus::Opening;

    using ReadOnlyReason = PracticeStoreStatus::ReadOnlyReason;
    const PracticeFileChecks::Place place = PracticeFileChecks::placeOf(file_);
    if (place == PracticeFileChecks::Place::LinkElsewhere)
        return settle(Opening::LinkElsewhere);
    const QFileInfo info(file_);
    if (info.isDir())
        return settle(Opening::FolderInPlace);
    if (!QDir().mkpath(info.absolutePath()))
        return settle(Opening::CannotCreate, QStringLiteral("the folder cannot be made"));
    if (info.exists() && !info.isReadable())
        return settle(Opening::NoPermission);

    QString detail;
    Access access = Access::ReadWrite;
    if (place == PracticeFileChecks::Place::ReadOnlyLink) {
        // Not even SQLite's shared-memory file is made in the other folder.
        access = Access::Unchanging;
        status_.readOnlyBecause = ReadOnlyReason::Link;
    } else if (info.exists() && (!info.isWritable() || isWriteProtected(file_))) {
        // A file nobody may write was made so on purpose, even if root could.
        access = Access::ReadOnly;
        status_.readOnlyBecause = ReadOnlyReason::File;
    }
    Problem problem = attempt(access, &detail);
    if (problem == Problem::CannotWrite && access == Access::ReadWrite && QFileInfo::exists(file_)) {
        // Perhaps only the folder is read-only: the record can still be shown.
        access = Access::ReadOnly;
        status_.readOnlyBecause = ReadOnlyReason::Folder;
        problem = attempt(access, &detail);
    }
    if (problem == Problem::CannotWrite && access == Access::ReadOnly) {
        access = Access::Unchanging;
        problem = attempt(access, &detail);
    }
    // Read as unchanging, a file another program is writing may look
    // damaged: it is not moved for that.
    if (problem == Problem::Damaged && access != Access::Unchanging && place == PracticeFileChecks::Place::Here) {
        dropConnection();
        status_.keptAside = PracticeFileChecks::keepAside(file_, today);
        if (status_.keptAside.isEmpty())
            return settle(Opening::Damaged, detail);
        access = Access::ReadWrite;
        problem = attempt(access, &detail);
    }

    switch (problem) {
    case Problem::None:
        return settle(access == Access::ReadWrite ? Opening::Ready : Opening::ReadOnly);
    case Problem::Busy:
        return settle(Opening::Locked, detail);
    case Problem::Damaged:
        return settle(Opening::Damaged, detail);
    case Problem::Newer:
        return settle(Opening::NewerSchema, detail);
    case Problem::CannotWrite:
        return settle(QFileInfo::exists(file_) ? Opening::Unreadable : Opening::CannotCreate, detail);
    case Problem::NoPermission:
        return settle(Opening::NoPermission, detail);
    case Problem::NotOurs:
        return settle(Opening::NotOurs, detail);
    case Problem::Other:
        break;
    }
    return settle(Opening::Unreadable, detail);
}

} // namespace pelorin
