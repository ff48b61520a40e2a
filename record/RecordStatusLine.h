// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

namespace pelorin {

// The one red line a page of the record window shows when what it reads
// could not be read; hidden until there is something to say.
QLabel *makeRecordStatusLine(const QString &objectName);

} // namespace pelorin
