// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListFileReading.h"

#include "HighScoreList.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {

namespace {

// Ten lines at their longest, each with a CR LF: nothing past this is read.
constexpr qsizetype readLimit = qsizetype(HighScoreList::entries) * (HighScoreList::maxLineBytes + 2);

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// A line cut at the limit ends before a character that would be split: a
// half character would make the whole list read as another encoding.
QByteArray cutLine(const QByteArray &line)
{
    if (line.size() <= HighScoreList::maxLineBytes)
        return line;
    qsizetype end = HighScoreList::maxLineBytes;
    for (int back = 0; back < 3 && end > 0 && isUtf8Continuation(line.at(end)); ++back)
        --end;
    return line.left(end);
}

// Keeps the first ten lines of what was read, each cut to the longest a line
// may be, with their line ends.
QByteArray firstLines(const QByteArray &read)
{
    QByteArray kept;
    qsizetype start = 0;
    int lines = 0;
    const qsizetype size = read.size();
    while (start < size && lines < HighScoreList::entries) {
        qsizetype end = start;
        while (end < size && read.at(end) != '\r' && read.at(end) != '\n')
            ++end;
        kept += cutLine(read.mid(start, end - start));
        if (end == size)
            break;
        qsizetype next = end + 1;
        if (read.at(end) == '\r' && next < size && read.at(next) == '\n')
            ++next;
        kept += read.mid(end, next - end);
        start = next;
        ++lines;
    }
    return kept;
}

bool somethingAt(const QByteArray &path)
{
    struct stat status;
    return lstat(path.constData(), &status) == 0;
}

} // namespace

ListFileBytes readListFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    ListFileBytes result;

    // Non-blocking: opening a FIFO waits for a writer otherwise. No
    // controlling terminal from a terminal device either.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            result.status = somethingAt(name) ? ListFileBytes::Status::NotAFile : ListFileBytes::Status::Missing;
        else
            result.status = ListFileBytes::Status::Failed;
        return result;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.status = ListFileBytes::Status::NotAFile;
        return result;
    }

    QByteArray read(readLimit, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < readLimit) {
        const ssize_t got = ::read(fd, read.data() + filled, static_cast<size_t>(readLimit - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = ListFileBytes::Status::Failed;
            break;
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    read.truncate(filled);
    result.bytes = firstLines(read);
    return result;
}

} // namespace pelorin
