// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeCsv.h"
#include "PracticeMasteryQueries.h"

#include <QByteArray>
#include <QString>

namespace pelorin {

// The words a parent reads for a sum's status, in the grid and the CSV.
QString masteryStatusName(learning::FactStatus status);

// Every sum of the four sets with its status, as CSV in UTF-8 with a
// byte-order mark: the player (playerName, or the family), the set, the sum,
// its status, how often it was asked and missed, when it was last asked and
// when it is next due.
QByteArray masteryCsv(const PracticeMastery &mastery, const QString &playerName);

// Written as the record's export is: into a new file beside `file`, put in
// its place only once whole; a file already there stays as it was when the
// writing fails, and error says so in a sentence for the parent.
CsvOutcome writeMasteryCsv(const PracticeMastery &mastery, const QString &playerName, const QString &file,
                           QString *error, QString *detail = nullptr);

} // namespace pelorin
