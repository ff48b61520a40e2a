// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreList.h"

#include <QString>

namespace pelorin {

// listFolder joined with "qtvax" + mode + ".tmp".
QString listFileName(const QString &listFolder, int mode);

struct LoadedHighScores {
    enum class Outcome {
        Read,         // the file was there and has been read
        Created,      // there was no file: a new list with ten "0,0" lines
        CreateFailed, // there was no file and none could be written
        Unreadable,   // a file is there but could not be read; it is left alone
        ReadOnly,     // read, but a save would not stay in the folder: a link
                      // that leads out of it, or to what is not a regular file
        WriteProtected, // read, but made read-only (mode 444, a read-only mount)
    };
    Outcome outcome = Outcome::Read;
    HighScoreList list;
    // False when nothing at all could be read from an unreadable file.
    bool anythingRead = true;
};

// Reads the list, or creates it when there is no file. A file that exists but
// cannot be read is never replaced. Only a regular file is read, and only its
// first ten lines of at most HighScoreList::maxLineBytes bytes each.
LoadedHighScores loadHighScores(const QString &listFile);

struct SavedEntry {
    enum class Outcome {
        Saved,             // the name is in the file at rank
        NoLongerQualifies, // others saved better scores meanwhile: nothing written
        Unreadable,        // the list can no longer be read: nothing written
        ReadOnly,          // the list has become read-only: nothing written
        Busy,              // another copy of the game is saving: try again shortly
        Failed,            // the old file is as it was
    };
    Outcome outcome = Outcome::Failed;
    // The list as it now stands in the file: saved with the name, or as
    // another copy of the game left it.
    HighScoreList list;
    int rank = -1;
};

// Saves a name under an exclusive lock on the list shared by every copy of
// the game: the list is read again, the name goes where its score now
// belongs, and the new list is written in one step. When the file still
// holds exactly `shown`, the list the window showed, the name goes at
// shownRank (a new list takes any score).
SavedEntry saveNewEntry(const QString &listFile, const QString &name, qint32 score, const HighScoreList &shown,
                        int shownRank);

// Replaces the file with a complete new one in one step: the old file stays
// intact, byte for byte, if anything fails or if the list is read-only.
// Creates the folder if needed.
bool saveHighScores(const QString &listFile, const HighScoreList &list);

} // namespace pelorin
