// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

namespace pelorin {

// The name a wrong key is kept under in the record, the same in every
// language: Qt's portable name ("Shift", "Esc", "V", "Num+End").
QString recordedKeyName(int qtKey, Qt::KeyboardModifiers modifiers);

// That name as a parent reads it, in the player's language ("小键盘 End").
QString shownKeyName(const QString &recorded);

// One wrong key as the record shows it: the key's name, after the digits
// typed before it ("1 之后按了 V"). A key recorded before names were kept
// has none: what had been typed is shown as it was kept.
QString shownWrongKey(const QString &typed, const QString &keyName);

} // namespace pelorin
