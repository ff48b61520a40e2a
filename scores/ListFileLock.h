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
    // Takes the lock if it is free; never waits, since a save runs on the
    // event thread: a caller that finds it busy tries again later.
    explicit ListFileLock(const QString &listFile);
    ~ListFileLock();
    ListFileLock(const ListFileLock &) = delete;
    ListFileLock &operator=(const ListFileLock &) = delete;

    bool held() const { return fd_ >= 0; }
    // Another copy of the game holds it now.
    bool busy() const { return busy_; }

    static QString lockFileOf(const QString &listFile);

private:
    int fd_ = -1;
    bool busy_ = false;
};

} // namespace pelorin
