// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {

QString ListFileLock::lockFileOf(const QString &listFile)
{
    const QFileInfo list(listFile);
    return list.absoluteDir().filePath(QStringLiteral(".pelorin-lock-") + list.fileName());
}

ListFileLock::ListFileLock(const QString &listFile)
{
    const QString path = lockFileOf(listFile);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    // Never through a link, never a FIFO or a device put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return;
    }
    int taken;
    do
        taken = flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        fd_ = fd;
        return;
    }
    busy_ = errno == EWOULDBLOCK;
    ::close(fd);
}

ListFileLock::~ListFileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace pelorin
