// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QKeyEvent;

namespace pelorin {

// The rules take a number for each key, the game's key code: digits 48-57,
// keypad digits 96-105, letters 65-90, F1-F12 112-123 and so on. Any key
// that is not a digit gives a number that can never complete an answer.
//
// xkbKeycode is the key's X keyboard code (evdev code + 8) where the platform
// gives one, else 0. It names the physical key, so a main-row digit still
// gives its digit with Shift held or on a layout where the digits are shifted.
// Returns 0 for a key without a code.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode);

// The same for a key event, taking the X keyboard code where there is one.
int keyCodeOf(const QKeyEvent &event);

} // namespace pelorin
