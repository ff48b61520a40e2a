// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordedPlane.h"

#include <QSqlDatabase>

#include <functional>

namespace pelorin {

// Hands every plane of the record to `each`, in the order they flew; one
// object is reused for every call. False when the record could not be read
// to its end.
bool readPracticeHistory(const QSqlDatabase &database, const std::function<void(const RecordedPlane &)> &each);

} // namespace pelorin
