// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pelorin {

// What reading a list file gave.
struct ListFileBytes {
    enum class Status {
        Read,       // a regular file, read as far as a list goes
        Missing,    // nothing at all at the path, not even a dangling link
        NotAFile,   // a folder, a FIFO, a device, a socket, a dangling link
        Failed,     // there, but it could not be opened or read
    };
    Status status = Status::Read;
    // The first ten lines, each cut after HighScoreList::maxLineBytes bytes,
    // with their line ends; when Failed, whatever came before the failure.
    QByteArray bytes;
};

// Reads a list file, following a link. Only a regular file is read: it is
// opened without blocking and its type is checked on the opened descriptor,
// so a FIFO or a device put there, even at the last moment, is never read
// from. No more than ten lines of at most HighScoreList::maxLineBytes each
// are read, whatever the file holds.
ListFileBytes readListFile(const QString &path);

} // namespace pelorin
