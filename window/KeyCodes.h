// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QKeyEvent;

namespace pelorin {

// The game's key numbers, one for each key the rules hear: main-row digits
// 48-57, keypad digits 96-105, letters 65-90, F1-F12 112-123, and the others
// below. The rules type each key as its number less 48 (less 96 above 90), so
// digits type 0 to 9 and every other key types a number of its own: a letter
// can complete an answer (A types 17), which is the game's rule.
//
// xkbKeycode is the key's X keyboard code (evdev code + 8) where the platform
// gives one, else 0. It names the physical key, so a main-row digit still
// gives its digit with Shift held or on a layout where the digits are shifted.
// Returns 0 for a key without a code.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode);

// The same for a key event, taking the X keyboard code where there is one.
int keyCodeOf(const QKeyEvent &event);

// A keypad digit key's code (96-105) whatever Num Lock says: with it off the
// key comes as the navigation key printed under the digit (End for 1, Down
// for 2, ..., Insert for 0, Clear for 5). 0 for any other key. A practice
// round, where only digits answer, takes keys so.
int keypadDigitCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace pelorin
