// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace pelorin {

// One CSV line: fields quoted where they hold a comma, a quote or a line
// break, ended by CR LF.
QByteArray csvLine(const QStringList &fields);

// Told every few thousand rows how many of the rows are written; returns
// false to stop the export.
using CsvProgress = std::function<bool(qint64 written, qint64 rows)>;

enum class CsvOutcome { Written, Cancelled, Failed };

// Every recorded plane as a row under a header, oldest game first, in UTF-8
// with a byte-order mark so that spreadsheet programs read the Chinese. The
// rows are read and written a few at a time, so the memory taken does not
// grow with the record.
CsvOutcome streamPracticeCsv(const QSqlDatabase &database, QIODevice &out, const CsvProgress &progress);

// The same into memory; false when the record could not be read.
bool practiceCsv(const QSqlDatabase &database, QByteArray *csv);

// Writes it to a new file beside `file` and puts it in its place only once
// every row is written: a file already there stays as it was when the export
// is stopped or fails. error says what happened in a sentence for the
// player, detail in the system's words.
CsvOutcome writePracticeCsv(const QSqlDatabase &database, const QString &file, const CsvProgress &progress,
                            QString *error, QString *detail = nullptr);

// Is `file` one of the game's own: the record (recordFile), the files SQLite
// keeps beside it, a record kept aside, or a top-ten list in its folder? An
// export never writes over them, by any name or link.
bool isGameFile(const QString &file, const QString &recordFile);

} // namespace pelorin
