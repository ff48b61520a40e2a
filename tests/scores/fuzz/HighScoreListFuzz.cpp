// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the list loader: any bytes a list file may hold, both
// through the parser alone and through a file that the loader reads, of any
// type the first byte picks and of any size. Built and run by
// scripts/fuzz-highscores.
#include "scores/HighScoreFile.h"
#include "scores/HighScoreList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

using namespace pelorin;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkParser(const QByteArray &bytes, std::size_t size)
{
    const HighScoreList list = parseHighScores(bytes);

    const int newRank = computeNewRank(list, static_cast<qint32>(size) - 100);
    check(newRank >= -1 && newRank < HighScoreList::entries);

    // What is written reads back as it was; a name cannot start with a byte
    // order mark once written, since a reader takes that as the file's mark.
    const HighScoreList saved = withNewEntry(list, newRank, QStringLiteral("名,字"), -7);
    const QByteArray written = highScoreBytes(saved);
    check(written.count("\r\n") >= HighScoreList::entries);
    if (!saved.topName[0].startsWith(QChar(0xFEFF)))
        check(parseHighScores(written) == saved);
}

// A folder for the files, made once; the list sits in game/, and a file that
// belongs to someone else beside it.
const QDir &scratch()
{
    static const QDir folder = [] {
        QByteArray name = QDir::tempPath().toLocal8Bit() + "/list-fuzz-XXXXXX";
        check(mkdtemp(name.data()) != nullptr);
        QDir made(QString::fromLocal8Bit(name));
        check(made.mkpath(QStringLiteral("game")));
        return made;
    }();
    return folder;
}

void clear(const QString &path)
{
    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

enum class Kind { File, LinkWithin, LinkOut, Fifo, Folder, DanglingLink, count };

void checkFile(const std::uint8_t *data, std::size_t size)
{
    const Kind kind = static_cast<Kind>(data[0] % static_cast<int>(Kind::count));
    // A high first bit repeats the content into a file of up to 512 KiB,
    // far past what the loader reads: long lines, many lines.
    QByteArray content(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if ((data[0] & 0x80) && !content.isEmpty() && size > 2)
        content = content.repeated(qMin<qsizetype>(512 * 1024 / content.size(), 16 * data[1] + 1));

    const QDir &folder = scratch();
    const QString list = folder.filePath(QStringLiteral("game/qtvax1.tmp"));
    const QString within = folder.filePath(QStringLiteral("game/mine.txt"));
    const QString outside = folder.filePath(QStringLiteral("someone-elses.txt"));
    for (const QString &path : {list, within, outside})
        clear(path);
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };

    switch (kind) {
    case Kind::File:
        write(list, content);
        break;
    case Kind::LinkWithin:
        write(within, content);
        check(QFile::link(QStringLiteral("mine.txt"), list));
        break;
    case Kind::LinkOut:
        write(outside, content);
        check(QFile::link(outside, list));
        break;
    case Kind::Fifo:
        check(mkfifo(QFile::encodeName(list).constData(), 0644) == 0);
        break;
    case Kind::Folder:
        check(QDir().mkdir(list));
        break;
    case Kind::DanglingLink:
        check(QFile::link(QStringLiteral("gone.txt"), list));
        break;
    case Kind::count:
        break;
    }

    const LoadedHighScores loaded = loadHighScores(list);
    for (const QString &name : loaded.list.topName)
        check(name.size() <= HighScoreList::maxLineBytes);
    using Outcome = LoadedHighScores::Outcome;
    switch (kind) {
    case Kind::File:
    case Kind::LinkWithin: {
        check(loaded.outcome == Outcome::Read);
        const QString target = kind == Kind::File ? list : within;
        check(read(target) == content); // reading never rewrites
        const HighScoreList saved = withNewEntry(loaded.list, 0, QStringLiteral("新"), 5);
        check(saveHighScores(list, saved));
        check(QFileInfo(list).isSymLink() == (kind == Kind::LinkWithin));
        const LoadedHighScores again = loadHighScores(list);
        check(again.outcome == Outcome::Read);
        check(again.list.topName[0] == QStringLiteral("新") && again.list.topScore[0] == 5);
        break;
    }
    case Kind::LinkOut:
        check(loaded.outcome == Outcome::ReadOnly);
        check(!saveHighScores(list, HighScoreList::fresh()));
        check(read(outside) == content);
        check(QFileInfo(list).isSymLink());
        break;
    case Kind::Fifo:
    case Kind::Folder:
    case Kind::DanglingLink:
        check(loaded.outcome == Outcome::Unreadable && !loaded.anythingRead);
        check(!saveHighScores(list, HighScoreList::fresh()));
        break;
    case Kind::count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkParser(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), size);
    if (size > 0)
        checkFile(data, size);
    return 0;
}
