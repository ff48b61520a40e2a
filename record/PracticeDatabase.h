// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeRecords.h"
#include "PracticeStoreStatus.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace pelorin {

// The record file, practice.sqlite: opening it whatever state it is in,
// bringing its schema up to date, and writing planes. One object is used on
// one thread only, as its SQLite connection must be.
class PracticeDatabase {
public:
    static constexpr int defaultBusyTimeoutMs = 3000;

    // Nothing is opened yet.
    explicit PracticeDatabase(QString file, int busyTimeoutMs = defaultBusyTimeoutMs);
    ~PracticeDatabase();
    PracticeDatabase(const PracticeDatabase &) = delete;
    PracticeDatabase &operator=(const PracticeDatabase &) = delete;

    static QString fileIn(const QString &folder);

    // Opens the file, making a new record when there is none and bringing an
    // older one up to date. A file that is not a readable record is never
    // written: a damaged one is moved aside as practice.sqlite.damaged-<today>
    // and a new record begins; one from a newer version, a locked one, one
    // we may not read, and one that is not ours (PracticeFileChecks) is left
    // as it is. A link out of the folder is only read. Opening again closes
    // first.
    const PracticeStoreStatus &open(QDate today = QDate::currentDate());
    void close();

    const PracticeStoreStatus &status() const { return status_; }
    bool canWrite() const { return status_.opening == PracticeStoreStatus::Opening::Ready; }
    // For the queries; only valid while status().canRead().
    QSqlDatabase connection() const;

    // One transaction: the game's row, inserted when *gameId is 0 (or its row
    // has gone) and updated after, then the plane with its wrong keys. On
    // success *gameId is the game's row; on failure nothing is written and
    // status().writeFailed is set.
    bool writePlane(qint64 *gameId, const GameRecord &game, const PlaneRecord &plane);

    // Deletes every game and plane, and lets the file shrink.
    bool clear();

private:
    enum class Problem { None, Busy, Damaged, Newer, CannotWrite, NoPermission, NotOurs, Other };
    static Problem classify(const QSqlError &error);

    // ReadOnly still takes SQLite's locks and shares its log; Unchanging
    // promises SQLite that nobody writes the file, for a folder where the
    // lock files cannot be made.
    enum class Access { ReadWrite, ReadOnly, Unchanging };

    Problem attempt(Access access, QString *detail);
    bool openConnection(Access access);
    Problem prepare(bool readOnly, QString *detail);
    // In one transaction: the schema brought up to date, and the file
    // marked as ours if `mark`.
    Problem upgrade(bool mark, QString *detail);
    void dropConnection();

    QString file_;
    int busyTimeoutMs_;
    QString connectionName_;
    PracticeStoreStatus status_;
};

// The file's schema version (PRAGMA user_version), or -1 when it cannot be read.
int schemaVersionOf(const QSqlDatabase &database);

// GameEnding as stored in the games table, and back.
QString endingName(GameEnding ending);
GameEnding endingFromName(const QString &name);

} // namespace pelorin
