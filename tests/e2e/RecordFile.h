// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace e2e {

// A query on the game's practice record, read as any program would read it:
// sqlite3, read-only, so the test links nothing of the game's to judge it.
inline QString sqlite(const QString &file, const QString &query)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, query});
    if (!process.waitForFinished(15000) || process.exitCode() != 0)
        return QStringLiteral("sqlite3 failed");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace e2e
