// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelorin {

// The file a save of the list at listPath replaces: the list itself, or,
// when the list is a link, the regular file it leads to if that file is in
// the same folder. Nothing when a save must not happen: a link that leads
// out of the folder or to anything but a regular file, a folder, a FIFO, a
// device. A game unpacked into a shared folder must never be made to write
// over someone's file by a link put there.
std::optional<QString> saveTarget(const QString &listPath);

// A list made read-only, by its permissions or its file system: a save leaves
// it alone. The mode is looked at as well as access(), for root may write any
// file, but one that nobody may write was made so on purpose.
bool isWriteProtected(const QString &listFile);

// Temporary files of a save are named with this before the list's name, a
// name nobody gives a file of their own: only such files are ever removed.
inline constexpr char temporaryPrefix[] = ".pelorin-saving-";

enum class SaveOutcome {
    Saved,
    Refused, // saveTarget() gave nothing, or the list is write-protected
    Failed,  // the old file is as it was
};

// Replaces the list with these bytes in one step: a new file is written
// beside it, flushed to the disk, checked, and renamed over the old one; if
// anything fails, the old file stays as it was, byte for byte. The folder is
// made if it is missing. Temporary files that an earlier save of the same
// list left behind when it never finished are removed first: those named
// with temporaryPrefix, and nothing else.
SaveOutcome replaceListFile(const QString &listPath, const QByteArray &bytes);

} // namespace pelorin
