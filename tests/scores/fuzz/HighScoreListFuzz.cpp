// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the list loader: any bytes a list file may hold.
// Built and run by scripts/fuzz-highscores.
#include "HighScoreList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pelorin;

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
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
    return 0;
}
