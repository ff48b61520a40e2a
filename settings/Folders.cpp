// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <pwd.h>
#include <unistd.h>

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

// An installed program sits in the bin folder of a tree that also holds its
// desktop entry. Root can write there, but lists do not belong in /usr/bin.
bool isInstalledTree(const QString &programFolder)
{
    return QFileInfo::exists(
        QDir(programFolder).filePath(QStringLiteral("../share/applications/org.pelorin.Pelorin.desktop")));
}

QString playerFilesFolder(const QString &programFolder)
{
    if (!programFolder.isEmpty() && !isInstalledTree(programFolder) && canWriteIn(programFolder))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

QString listFolder(const QString &programFolder)
{
    return playerFilesFolder(programFolder);
}

QString recordFolder(const QString &programFolder)
{
    return playerFilesFolder(programFolder);
}

QString programFolderLeftBehind(const QString &programFolder)
{
    if (programFolder.isEmpty() || !QFileInfo(programFolder).isDir() || isInstalledTree(programFolder)
        || canWriteIn(programFolder))
        return {};
    return programFolder;
}

void useAccountHomeWhenHomeIsUnset()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    const passwd *account = getpwuid(getuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/')
        qputenv("HOME", account->pw_dir);
}

} // namespace pelorin
