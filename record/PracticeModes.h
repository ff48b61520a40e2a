// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

// A mode as the menu "开始" names it; a number that names no mode, as a number.
QString modeName(int mode);

} // namespace pelorin
