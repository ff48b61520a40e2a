// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace pelorin {

// A mode as the menu "开始" names it (the practice round too); a number that
// names no mode, as a number.
QString modeName(int mode);

// The modes a record is kept under, in the menu's order: the five modes, then
// the practice round.
QList<int> recordedModes();

} // namespace pelorin
