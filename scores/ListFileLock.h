// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

// An exclusive lock on a list, held by one save at a time across every copy
// of the game: flock() on a file of ours beside the list,
// ".pelorin-lock-<list>". The file stays; only the lock comes and goes, and
// the system lets go of it when a copy of the game stops, however it stops.
class ListFileLock {
public:
    // Waits at most waitMs for another copy's save to finish.
    explicit ListFileLock(const QString &listFile, int waitMs = 5000);
    ~ListFileLock();
    ListFileLock(const ListFileLock &) = delete;
    ListFileLock &operator=(const ListFileLock &) = delete;

    bool held() const { return fd_ >= 0; }

    static QString lockFileOf(const QString &listFile);

private:
    int fd_ = -1;
};

} // namespace pelorin
