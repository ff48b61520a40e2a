// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreFile.h"

#include "ListFileReading.h"
#include "ListFileSaving.h"

#include <QDir>

namespace pelorin {

QString listFileName(const QString &listFolder, int mode)
{
    return QDir(listFolder).filePath(QStringLiteral("qtvax%1.tmp").arg(mode));
}

LoadedHighScores loadHighScores(const QString &listFile)
{
    LoadedHighScores loaded;
    const ListFileBytes read = readListFile(listFile);
    switch (read.status) {
    case ListFileBytes::Status::Missing:
        loaded.list = HighScoreList::fresh();
        loaded.outcome = saveHighScores(listFile, loaded.list) ? LoadedHighScores::Outcome::Created
                                                               : LoadedHighScores::Outcome::CreateFailed;
        return loaded;
    case ListFileBytes::Status::NotAFile:
        loaded.outcome = LoadedHighScores::Outcome::Unreadable;
        loaded.anythingRead = false;
        return loaded;
    case ListFileBytes::Status::Failed:
        loaded.list = parseHighScores(read.bytes);
        loaded.outcome = LoadedHighScores::Outcome::Unreadable;
        loaded.anythingRead = !read.bytes.isEmpty();
        return loaded;
    case ListFileBytes::Status::Read:
        break;
    }
    loaded.list = parseHighScores(read.bytes);
    if (!saveTarget(listFile))
        loaded.outcome = LoadedHighScores::Outcome::ReadOnly;
    return loaded;
}

bool saveHighScores(const QString &listFile, const HighScoreList &list)
{
    return replaceListFile(listFile, highScoreBytes(list)) == SaveOutcome::Saved;
}

} // namespace pelorin
