// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace pelorin {

// One CSV line: fields quoted where they hold a comma, a quote or a line
// break, ended by CR LF.
QByteArray csvLine(const QStringList &fields);

// Every recorded plane as a row under a header, oldest game first, in UTF-8
// with a byte-order mark so that spreadsheet programs read the Chinese.
// False when the record could not be read.
bool practiceCsv(const QSqlDatabase &database, QByteArray *csv);

// Writes that to the file in one step: a file already there is replaced only
// once the whole new one is written.
bool writePracticeCsv(const QSqlDatabase &database, const QString &file, QString *error);

} // namespace pelorin
