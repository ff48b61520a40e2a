// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

inline constexpr int practiceModes = 5;

// The modes as the menu "开始" names them: 1 to 5.
QString modeName(int mode);

} // namespace pelorin
