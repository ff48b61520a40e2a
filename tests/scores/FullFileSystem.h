// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A folder on a file system with no room left, for saves that must fail.
// Where the test may mount (root, as in CI), the folder is a small tmpfs
// mounted in a mount namespace of the test's own, filled up to the last
// block: writes fail with ENOSPC as on a full disk. Elsewhere the process
// gets a limit on the size of the files it writes (RLIMIT_FSIZE) while the
// folder is "full": the same writes fail with EFBIG.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace FullFileSystem {

inline bool &privateMounts()
{
    static bool entered = false;
    return entered;
}

// Call first in main(), while the process has a single thread: a mount
// namespace cannot be entered once threads share the file system state.
inline void enterPrivateMounts()
{
    privateMounts() = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace FullFileSystem

class FullFolder {
public:
    // folder must exist and be empty.
    explicit FullFolder(const QString &folder) : folder_(folder)
    {
        if (FullFileSystem::privateMounts())
            mounted_ = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~FullFolder()
    {
        makeRoom();
        if (mounted_)
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    QString how() const
    {
        return mounted_ ? QStringLiteral("a full 64 KiB tmpfs") : QStringLiteral("a file size limit (RLIMIT_FSIZE)");
    }
    // The filler that takes the last free blocks, if the folder is a tmpfs.
    QString filler() const { return QDir(folder_).filePath(QStringLiteral("filler")); }

    // Call once the files the folder should hold are written.
    bool fill()
    {
        if (mounted_) {
            const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return false;
            const QByteArray block(4096, 'f');
            while (::write(fd, block.constData(), block.size()) > 0) {
            }
            const int byte = 'f';
            while (::write(fd, &byte, 1) > 0) {
            }
            ::close(fd);
            return true;
        }
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            return false;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = 16;
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return limited_;
    }

    // Lifts the file size limit, so that the test can write again.
    void makeRoom()
    {
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            limited_ = false;
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit saved_{};
};
