// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeFileChecks.h"

#include "scores/ListFileSaving.h"
#include "PracticeSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>

#include <sys/stat.h>

namespace pelorin::PracticeFileChecks {

namespace {

// The files SQLite keeps beside a database while it is in use.
const char *const companionSuffixes[] = {"-wal", "-shm", "-journal"};

// Every table and index, with the statement that made it, as SQLite keeps
// them: a file of ours holds exactly what our schema steps made.
bool readSchema(const QSqlDatabase &database, QStringList *schema, QString *detail)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"))) {
        *detail = query.lastError().text();
        return false;
    }
    while (query.next()) {
        schema->append(QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                   query.value(3).toString()}
                           .join(QLatin1Char('\n')));
    }
    return true;
}

// What our steps make up to a version, in a database in memory.
QStringList schemaOfVersion(int version)
{
    static std::atomic<int> made{0};
    const QString name = QStringLiteral("pelorin-schema-%1").arg(++made);
    QStringList schema;
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        QString ignored;
        if (memory.open() && PracticeSchema::migrate(memory, 0, version, &ignored))
            readSchema(memory, &schema, &ignored);
        memory.close();
    }
    QSqlDatabase::removeDatabase(name);
    return schema;
}

} // namespace

Place placeOf(const QString &file)
{
    struct stat status;
    if (lstat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return Place::Here;
    if (saveTarget(file))
        return Place::Here;
    // stat() follows the link: a regular file at its end can be read.
    if (stat(QFile::encodeName(file).constData(), &status) == 0 && S_ISREG(status.st_mode))
        return Place::ReadOnlyLink;
    return Place::LinkElsewhere;
}

bool readOwnership(const QSqlDatabase &database, int version, Ownership *ownership, QString *detail)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next()) {
        *detail = query.lastError().text();
        return false;
    }
    const qint32 id = query.value(0).toInt();
    if (id == applicationId) {
        *ownership = Ownership::Ours;
        return true;
    }
    QStringList schema;
    if (!readSchema(database, &schema, detail))
        return false;
    if (id != 0) {
        *ownership = Ownership::NotOurs;
    } else if (schema.isEmpty() && version == 0) {
        *ownership = Ownership::Empty;
    } else if (version >= 1 && version <= PracticeSchema::currentVersion && schema == schemaOfVersion(version)) {
        *ownership = Ownership::Unmarked;
    } else {
        *ownership = Ownership::NotOurs;
    }
    if (*ownership == Ownership::NotOurs)
        *detail = QStringLiteral("application_id %1, user_version %2, %3 schema entries")
                      .arg(id)
                      .arg(version)
                      .arg(schema.size());
    return true;
}

bool markAsOurs(const QSqlDatabase &database, QString *detail)
{
    QSqlQuery query(database);
    // PRAGMA takes no bound values; the number is ours.
    if (query.exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId)))
        return true;
    *detail = query.lastError().text();
    return false;
}

QString keepAside(const QString &file, QDate today)
{
    const QString base = file + QStringLiteral(".damaged-") + today.toString(Qt::ISODate);
    auto taken = [](const QString &name) {
        if (QFileInfo::exists(name))
            return true;
        for (const char *suffix : companionSuffixes) {
            if (QFileInfo::exists(name + QLatin1String(suffix)))
                return true;
        }
        return false;
    };
    QString target = base;
    for (int n = 2; taken(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);

    // The companions first: a journal left behind would be read into the
    // new record. If the file itself cannot move, they go back.
    QStringList moved;
    bool ok = true;
    for (const char *suffix : companionSuffixes) {
        const QString companion = file + QLatin1String(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        if (!QFile::rename(companion, target + QLatin1String(suffix))) {
            ok = false;
            break;
        }
        moved << QLatin1String(suffix);
    }
    if (ok)
        ok = QFile::rename(file, target);
    if (!ok) {
        for (const QString &suffix : moved)
            QFile::rename(target + suffix, file + suffix);
        return {};
    }
    return target;
}

} // namespace pelorin::PracticeFileChecks
