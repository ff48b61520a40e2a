// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// What is found at the record file's place before anything is written there:
// where a link leads, whose file it is, and moving a damaged one aside.
namespace pelorin::PracticeFileChecks {

// PRAGMA application_id of every record file the game makes: "PLRN".
inline constexpr qint32 applicationId = 0x504c524e;

enum class Place {
    Here,          // a file in the folder, nothing yet, or a link to a file beside it
    ReadOnlyLink,  // a link to a regular file in another folder: read, never written
    LinkElsewhere, // a link to nothing, or to what is not a regular file
};
// Links are taken as the top-ten lists take them.
Place placeOf(const QString &file);

enum class Ownership {
    Ours,     // marked with our application_id
    Empty,    // no tables and no schema version: a new record may be made in it
    Unmarked, // a record of ours from before the mark, schema for schema
    NotOurs,  // another program's file: never written
};
// Reads the mark and the schema; version is the file's user_version. False
// when SQLite could not read them.
bool readOwnership(const QSqlDatabase &database, int version, Ownership *ownership, QString *detail);

// Puts our mark on the file.
bool markAsOurs(const QSqlDatabase &database, QString *detail);

// Moves a damaged file, with the files SQLite keeps beside it, to
// <file>.damaged-<today> (or -2, -3, ...). Returns where, or nothing when it
// could not be moved; then nothing moved.
QString keepAside(const QString &file, QDate today);

} // namespace pelorin::PracticeFileChecks
