// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace pelorin {

// The secondary windows' Chinese font at the given size: the first installed
// of the families that carry simplified Chinese, else the application's own.
QFont chineseFont(qreal pointSize, bool bold = false);

} // namespace pelorin
