#pragma once

#include <Qt>

class QKeyEvent;

namespace pelorin {

// The rules take the Windows virtual-key code of a key: digits 48-57, keypad
// digits 96-105, letters 65-90, F1-F12 112-123 and so on.
//
// xkbKeycode is the key's X keyboard code (evdev code + 8) where the platform
// gives one, else 0. It names the physical key, so a main-row digit still
// gives its digit with Shift held or on a layout where the digits are shifted.
// Returns 0 for a key without a virtual-key code.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode);

// The same for a key event, taking the X keyboard code where there is one.
int virtualKeyCode(const QKeyEvent &event);

} // namespace pelorin
