// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace pelorin {

namespace {

bool canWriteIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Permission bits do not tell for root, read-only mounts or ACLs: try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("pelorin-probe-XXXXXX")));
    return probe.open();
}

// Whether anything, even a dangling link or a folder, sits at the path.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// An installed program sits in the bin folder of a tree that also holds its
// desktop entry. Root can write there, but lists do not belong in /usr/bin.
bool isInstalledTree(const QString &programFolder)
{
    return QFileInfo::exists(
        QDir(programFolder).filePath(QStringLiteral("../share/applications/org.pelorin.Pelorin.desktop")));
}

} // namespace

QString highScoreFolder(const QString &programFolder)
{
    if (!programFolder.isEmpty() && !isInstalledTree(programFolder) && canWriteIn(programFolder))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString listFileName(const QString &listFolder, int mode)
{
    return QDir(listFolder).filePath(QStringLiteral("qtvax%1.tmp").arg(mode));
}

LoadedHighScores loadHighScores(const QString &listFile)
{
    LoadedHighScores loaded;
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (somethingAt(listFile)) {
            loaded.outcome = LoadedHighScores::Outcome::Unreadable;
            loaded.anythingRead = false;
            return loaded;
        }
        loaded.list = HighScoreList::fresh();
        loaded.outcome = saveHighScores(listFile, loaded.list) ? LoadedHighScores::Outcome::Created
                                                               : LoadedHighScores::Outcome::CreateFailed;
        return loaded;
    }

    // Only the first lines are ever shown: stop after them.
    QByteArray bytes;
    for (int line = 0; line < HighScoreList::entries && !file.atEnd(); ++line) {
        const QByteArray read = file.readLine();
        if (read.isEmpty() && file.error() != QFileDevice::NoError)
            break;
        bytes += read;
    }
    loaded.list = parseHighScores(bytes);
    if (file.error() != QFileDevice::NoError) {
        loaded.outcome = LoadedHighScores::Outcome::Unreadable;
        loaded.anythingRead = !bytes.isEmpty();
    }
    return loaded;
}

bool saveHighScores(const QString &listFile, const HighScoreList &list)
{
    const QFileInfo info(listFile);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(listFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = highScoreBytes(list);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace pelorin
