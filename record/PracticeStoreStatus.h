// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

// What became of the record file when it was opened, and of the writes since.
struct PracticeStoreStatus {
    enum class Opening {
        NotYet,        // no game has been played and the window not opened
        Ready,         // read and written
        ReadOnly,      // read, but nothing can be written there
        Damaged,       // not a record we can read; could not be moved aside
        NewerSchema,   // written by a newer version of the game: left alone
        Locked,        // another program holds it
        FolderInPlace, // a folder has the file's name
        NoPermission,  // the file may not be read
        CannotCreate,  // there is no file and none can be made
        Unreadable,    // any other reason SQLite gave
        NotOurs,       // another program's file: never written
        LinkElsewhere, // a link to nothing or to what is not a file: nothing made there
    };
    Opening opening = Opening::NotYet;
    // Why a record that is ReadOnly cannot be written.
    enum class ReadOnlyReason { Folder, File, Link };
    ReadOnlyReason readOnlyBecause = ReadOnlyReason::Folder;
    // Where a damaged file was kept aside when a new record was started.
    QString keptAside;
    // A plane or game that could not be written since the program started.
    bool writeFailed = false;
    // The record file, and what SQLite or the file system said, for the log.
    QString file;
    QString detail;
    // A record in the program's own folder that the game no longer uses,
    // because that folder cannot be written (a copy run from a read-only
    // folder): the record goes on in the data folder.
    QString recordLeftBehind;

    bool canRead() const { return opening == Opening::Ready || opening == Opening::ReadOnly; }
};

// The record window's one line about the record, or an empty string when all
// is well.
QString describe(const PracticeStoreStatus &status);

// The line that says a record was left behind, or an empty string.
QString describeRecordLeftBehind(const PracticeStoreStatus &status);

} // namespace pelorin
