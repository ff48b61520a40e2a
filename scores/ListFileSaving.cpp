// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListFileSaving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Written on POSIX calls rather than QSaveFile: Qt 6.4's commit() reports
// success after a write that failed in its buffered flush (a full disk then
// leaves an empty list), and QSaveFile follows a link at the list's name
// wherever it leads.

namespace pelorin {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<QString> canonicalPath(const QString &path)
{
    char resolved[PATH_MAX];
    if (!realpath(encoded(path).constData(), resolved))
        return std::nullopt;
    return QFile::decodeName(resolved);
}

QString temporaryName(const QString &folder, const QString &listName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return QDir(folder).filePath(QLatin1String(temporaryPrefix) + listName + QLatin1Char('.') + suffix);
}

// A save writes the new list to ".pelorin-saving-<list>.XXXXXX", holding a
// lock on it until it is renamed. One that is there with no lock
// on it was left by a save that never finished: a kill, a crash, a power cut.
void removeStaleTemporaries(const QString &listPath)
{
    const QFileInfo list(listPath);
    const QRegularExpression ours(QStringLiteral("^%1%2\\.[A-Za-z0-9]{6}$")
                                      .arg(QRegularExpression::escape(QLatin1String(temporaryPrefix)),
                                           QRegularExpression::escape(list.fileName())));
    const QDir folder = list.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(entry).hasMatch())
            continue;
        const QByteArray path = encoded(folder.filePath(entry));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status;
        const bool regularAndMine = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
        if (regularAndMine && flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        written += done;
    }
    return true;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<QString> saveTarget(const QString &listPath)
{
    struct stat status;
    if (lstat(encoded(listPath).constData(), &status) != 0)
        return errno == ENOENT ? std::optional(listPath) : std::nullopt;
    if (S_ISREG(status.st_mode))
        return listPath;
    if (!S_ISLNK(status.st_mode))
        return std::nullopt;

    const std::optional<QString> target = canonicalPath(listPath);
    const std::optional<QString> folder = canonicalPath(QFileInfo(listPath).absolutePath());
    if (!target || !folder || QFileInfo(*target).absolutePath() != *folder)
        return std::nullopt;
    if (stat(encoded(*target).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return target;
}

bool isWriteProtected(const QString &listFile)
{
    const QByteArray path = encoded(listFile);
    struct stat status;
    if (stat(path.constData(), &status) != 0)
        return false; // no file yet
    return (status.st_mode & 0222) == 0 || ::access(path.constData(), W_OK) != 0;
}

SaveOutcome replaceListFile(const QString &listPath, const QByteArray &bytes)
{
    const QString folder = QFileInfo(listPath).absolutePath();
    if (!QDir().mkpath(folder))
        return SaveOutcome::Failed;
    const std::optional<QString> target = saveTarget(listPath);
    if (!target || isWriteProtected(*target))
        return SaveOutcome::Refused;

    removeStaleTemporaries(listPath);

    // The new file is made in the list's own folder, never through a link,
    // and takes the place of the target by a rename, which replaces a name
    // in the folder and never follows a link either.
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(folder, QFileInfo(listPath).fileName());
        fd = ::open(encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return SaveOutcome::Failed;
    }
    if (fd < 0)
        return SaveOutcome::Failed;
    // Held until the rename: another save's clean-up leaves this file alone.
    flock(fd, LOCK_EX);

    // A list that is there keeps its permissions.
    struct stat existing;
    if (stat(encoded(*target).constData(), &existing) == 0)
        fchmod(fd, existing.st_mode & 07777);

    // Every byte must reach the disk before the old list goes: a full disk
    // shows up in write() or, at the latest, in fsync().
    const bool replaced = writeAll(fd, bytes) && ::fsync(fd) == 0
        && ::rename(encoded(temporary).constData(), encoded(*target).constData()) == 0;
    if (!replaced)
        ::unlink(encoded(temporary).constData());
    ::close(fd);
    if (!replaced)
        return SaveOutcome::Failed;
    syncFolder(folder);
    return SaveOutcome::Saved;
}

} // namespace pelorin
