// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalOutbox.h"

#include "record/PracticeDatabase.h"
#include "record/PracticeSchema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace pelorin {

namespace {

// Each outbox gets a distinct Qt connection name, since QSqlDatabase connections are registered
// and found by name. The counter is atomic because outboxes may be made on different threads.
std::atomic<int> outboxesMade{0};

// The wrong keys' typed texts are joined with the unit separator, which no
// key types.
constexpr QChar keySeparator(0x1f);

} // namespace

LocalOutbox::LocalOutbox(QString file, int busyTimeoutMs)
    : file_(std::move(file))
    , busyTimeoutMs_(busyTimeoutMs)
    , connectionName_(QStringLiteral("pelorin-outbox-%1").arg(++outboxesMade))
{
}

LocalOutbox::~LocalOutbox()
{
    close();
}

void LocalOutbox::close()
{
    // The handle lives in an inner scope so it is gone before removeDatabase, which expects no
    // copy of the connection to be left in use.
    open_ = false;
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool LocalOutbox::open()
{
    // Any earlier connection is closed first, so addDatabase can register the name again.
    close();
    // The file is checked first because opening a missing SQLite file creates an empty one, and
    // the outbox never makes the file.
    if (!QFileInfo(file_).isFile()) {
        detail_ = QStringLiteral("no record file yet");
        return false;
    }
    int version = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        database.setDatabaseName(file_);
        if (database.open()) {
            // With a busy timeout, a read or write waits up to busyTimeoutMs_ for the recorder's
            // lock instead of failing at once.
            QSqlQuery(database).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs_));
            version = schemaVersionOf(database);
        }
        detail_ = database.lastError().text();
    }
    // A record being made or upgraded just now, or one of another version,
    // is left to the recorder.
    if (version != PracticeSchema::currentVersion) {
        // Version stays -1 when opening failed, which keeps the driver's error. Otherwise the
        // mismatch is what gets reported, for example "record schema version 2".
        if (version >= 0)
            detail_ = QStringLiteral("record schema version %1").arg(version);
        close();
        return false;
    }
    open_ = true;
    return true;
}

std::optional<std::vector<OutgoingPlane>> LocalOutbox::oldest(int limit)
{
    // The record is opened lazily, and again after any failure closed it.
    if (!open_ && !open())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    // Outbox rows are ordered by plane_id, so the oldest come first. The subquery joins the
    // plane's wrong keys by their number with the separator, and a null typed text counts as "".
    query.prepare(QStringLiteral(
        "SELECT o.plane_id, o.player, g.uuid, g.mode, g.started_at, g.duration_ms, p.uuid, p.number, p.question, "
        "p.answer, p.launched_at, p.answer_ms, p.crashed, "
        "(SELECT group_concat(typed, ?) FROM (SELECT coalesce(typed, '') AS typed FROM wrong_keys "
        "   WHERE plane_id = p.id ORDER BY number)), p.wrong_keys "
        "FROM classroom_outbox o JOIN planes p ON p.id = o.plane_id JOIN games g ON g.id = p.game_id "
        "ORDER BY o.plane_id LIMIT ?"));
    query.addBindValue(QString(keySeparator));
    query.addBindValue(limit);
    if (!query.exec()) {
        detail_ = query.lastError().text();
        // The query is reset before close(), so no query still holds the connection when it is
        // removed.
        query = QSqlQuery();
        close();
        return std::nullopt;
    }
    std::vector<OutgoingPlane> planes;
    while (query.next()) {
        OutgoingPlane plane;
        plane.localId = query.value(0).toLongLong();
        plane.player = query.value(1).toString();
        plane.gameUuid = query.value(2).toString();
        plane.mode = query.value(3).toInt();
        plane.gameStartedAt = query.value(4).toLongLong();
        plane.gameMs = query.value(5).toLongLong();
        plane.planeUuid = query.value(6).toString();
        plane.number = query.value(7).toInt();
        plane.question = query.value(8).toString();
        plane.answer = query.value(9).toString();
        plane.launchedAt = query.value(10).toLongLong();
        // A null answer_ms, for a plane never answered, leaves answerMs empty.
        if (!query.value(11).isNull())
            plane.answerMs = query.value(11).toLongLong();
        plane.crashed = query.value(12).toInt() != 0;
        // The count decides because zero wrong keys give a null text, and splitting it would give
        // one empty entry. Two keys typed "3" and "12" come back joined by the separator and split
        // to ["3", "12"].
        const int wrongKeys = query.value(14).toInt();
        if (wrongKeys > 0)
            plane.wrongTyped = query.value(13).toString().split(keySeparator);
        planes.push_back(std::move(plane));
    }
    return planes;
}

bool LocalOutbox::remove(const std::vector<qint64> &localIds)
{
    if (!open_ && !open())
        return false;
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    QSqlQuery query(database);
    // BEGIN IMMEDIATE takes the write lock before any delete, waiting up to the busy timeout, so
    // either all the ids are struck off or none are.
    bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (ok)
        ok = query.prepare(QStringLiteral("DELETE FROM classroom_outbox WHERE plane_id = ?"));
    // After the first failed step the remaining ids are skipped. An empty list just begins and
    // commits, and returns true.
    for (qint64 id : localIds) {
        if (!ok)
            break;
        query.addBindValue(id);
        ok = query.exec();
    }
    if (ok)
        ok = query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        detail_ = query.lastError().text();
        // The rollback undoes deletes already made; closing afterwards makes the next call reopen
        // the record.
        query.exec(QStringLiteral("ROLLBACK"));
        query = QSqlQuery();
        close();
    }
    return ok;
}

int LocalOutbox::count()
{
    if (!open_ && !open())
        return -1;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    // An empty outbox still yields one row holding 0; -1 is returned only when the query itself
    // fails.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM classroom_outbox")) || !query.next()) {
        detail_ = query.lastError().text();
        query = QSqlQuery();
        close();
        return -1;
    }
    return query.value(0).toInt();
}

} // namespace pelorin
