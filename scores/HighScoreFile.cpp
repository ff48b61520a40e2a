// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreFile.h"

#include "ListFileLock.h"
#include "ListFileReading.h"
#include "ListFileSaving.h"

#include <QDir>

namespace pelorin {

// Example: folder "/x" and mode 3 give "/x/qtvax3.tmp"; QDir::filePath supplies the separator.
QString listFileName(const QString &listFolder, int mode)
{
    return QDir(listFolder).filePath(QStringLiteral("qtvax%1.tmp").arg(mode));
}

LoadedHighScores loadHighScores(const QString &listFile)
{
    LoadedHighScores loaded;
    const ListFileBytes read = readListFile(listFile);
    switch (read.status) {
    // A missing file is the only case here that writes: the fresh list is saved at once, and the
    // outcome says whether that write worked, while the list is fresh either way.
    case ListFileBytes::Status::Missing:
        loaded.list = HighScoreList::fresh();
        loaded.outcome = saveHighScores(listFile, loaded.list) ? LoadedHighScores::Outcome::Created
                                                               : LoadedHighScores::Outcome::CreateFailed;
        return loaded;
    // The list stays default-constructed, with empty names and zero scores, and anythingRead lets
    // the window blank its rows.
    case ListFileBytes::Status::NotAFile:
        loaded.outcome = LoadedHighScores::Outcome::Unreadable;
        loaded.anythingRead = false;
        return loaded;
    // A read that stopped partway still parses what arrived, so those rows can be shown;
    // anythingRead is false only when no byte came in.
    case ListFileBytes::Status::Failed:
        loaded.list = parseHighScores(read.bytes);
        loaded.outcome = LoadedHighScores::Outcome::Unreadable;
        loaded.anythingRead = !read.bytes.isEmpty();
        return loaded;
    case ListFileBytes::Status::Read:
        break;
    }
    loaded.list = parseHighScores(read.bytes);
    // The outcome stays Read unless saveTarget finds nowhere to save inside the folder, or the
    // target it names is write-protected.
    const std::optional<QString> target = saveTarget(listFile);
    if (!target)
        loaded.outcome = LoadedHighScores::Outcome::ReadOnly;
    else if (isWriteProtected(*target))
        loaded.outcome = LoadedHighScores::Outcome::WriteProtected;
    return loaded;
}

SavedEntry saveNewEntry(const QString &listFile, const QString &name, qint32 score, const HighScoreList &shown,
                        int shownRank)
{
    SavedEntry saved;
    saved.list = shown;
    // The lock lives until return, so the reread, the rank and the write all happen under it. A
    // lock held elsewhere gives Busy; any other failure to take it leaves Failed.
    const ListFileLock lock(listFile);
    if (!lock.held()) {
        if (lock.busy())
            saved.outcome = SavedEntry::Outcome::Busy;
        return saved;
    }

    const ListFileBytes read = readListFile(listFile);
    HighScoreList current = shown;
    // A missing file counts as still holding shown, so the name goes where the window placed it.
    // Any other read failure stops before writing.
    if (read.status == ListFileBytes::Status::Read) {
        current = parseHighScores(read.bytes);
    } else if (read.status != ListFileBytes::Status::Missing) {
        saved.outcome = SavedEntry::Outcome::Unreadable;
        return saved;
    }
    const std::optional<QString> target = saveTarget(listFile);
    if (!target || isWriteProtected(*target)) {
        saved.list = current;
        saved.outcome = SavedEntry::Outcome::ReadOnly;
        return saved;
    }

    saved.list = current;
    // Only an unchanged file lets shownRank stand, which lets a fresh list take even 0 points at
    // rank 0, where computeNewRank would return -1. Otherwise the rank is recomputed: with scores
    // 90, 80, 70 a new 85 gets rank 1.
    saved.rank = current == shown ? shownRank : computeNewRank(current, score);
    if (saved.rank < 0) {
        saved.outcome = SavedEntry::Outcome::NoLongerQualifies;
        return saved;
    }
    const HighScoreList withName = withNewEntry(current, saved.rank, name, score);
    // On a failed write the outcome stays Failed, and list holds what the file held before.
    if (replaceListFile(listFile, highScoreBytes(withName)) != SaveOutcome::Saved) {
        saved.rank = -1;
        return saved;
    }
    saved.list = withName;
    saved.outcome = SavedEntry::Outcome::Saved;
    return saved;
}

bool saveHighScores(const QString &listFile, const HighScoreList &list)
{
    return replaceListFile(listFile, highScoreBytes(list)) == SaveOutcome::Saved;
}

} // namespace pelorin
