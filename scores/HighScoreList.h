// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

namespace pelorin {

// One mode's top ten, best first, as kept in its list file: one line per
// entry, the name, a comma and the score in decimal, each line ended by CR LF.
struct HighScoreList {
    static constexpr int entries = 10;
    // The longest line a list holds, without its line end: the loader reads
    // no more of a line than that.
    static constexpr int maxLineBytes = 4096;
    // The longest name, in UTF-16 code units, whose line fits: each unit
    // takes at most three bytes in UTF-8, and the comma and the widest score
    // ("-2147483648") take twelve.
    static constexpr int maxNameLength = (maxLineBytes - 12) / 3;

    std::array<QString, entries> topName;
    std::array<qint32, entries> topScore{};

    // The list a new file starts with: ten entries "0" with 0 points.
    static HighScoreList fresh();

    bool operator==(const HighScoreList &) const = default;
};

// Text of a list file, decided for the whole file: UTF-8, or GB18030 (lists
// in the GBK encoding, a subset of it, read as they are) when the bytes are
// not UTF-8 or when, read as UTF-8, they only make letters no name is written
// in while read as GBK they make Chinese names.
QString decodeListText(const QByteArray &bytes);

// Reads the first ten lines into the slots; missing slots stay "0" and 0.
// A line is split at its last comma so a name may itself hold commas; a line
// without a comma is all score text. Score text that is not a 32-bit decimal
// number reads as 0. Lines end in CR LF, LF or CR.
HighScoreList parseHighScores(const QByteArray &bytes);

// The file's bytes: ten lines in UTF-8, each ended by CR LF, behind a byte
// order mark only when the names would otherwise read as GBK.
QByteArray highScoreBytes(const HighScoreList &list);

// The best slot whose score is strictly lower than newScore, or -1: an equal
// score does not displace an entry.
int computeNewRank(const HighScoreList &list, qint32 newScore);

// The list with name and newScore inserted at newRank (0 to 9); the last entry
// drops out. Line breaks in the name become spaces so the file keeps ten lines.
HighScoreList withNewEntry(const HighScoreList &list, int newRank, const QString &name, qint32 newScore);

} // namespace pelorin
