// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <unordered_map>

namespace pelorin {

namespace {

// X keyboard codes of the main row's digit keys 1, 2, ..., 9, 0.
constexpr quint32 firstDigitRowKeycode = 10;
constexpr quint32 lastDigitRowKeycode = 19;

// Maps a main-row X keyboard code to its digit's character code: 10 gives (10 - 10 + 1) % 10 = 1,
// so '1' (49), and 19 gives 10 % 10 = 0, so '0' (48), the key after 9.
int digitRowCode(quint32 xkbKeycode)
{
    const int digit = static_cast<int>(xkbKeycode - firstDigitRowKeycode + 1) % 10;
    return '0' + digit;
}

// Codes for keys that carry the keypad modifier. Each table is built once, on its first call, and
// then shared by every later call.
const std::unordered_map<int, int> &keypadCodes()
{
    // Keypad Enter and Return both give 13, and keypad comma and period both give 110.
    static const std::unordered_map<int, int> codes = {
        {Qt::Key_0, 96},       {Qt::Key_1, 97},      {Qt::Key_2, 98},      {Qt::Key_3, 99},
        {Qt::Key_4, 100},      {Qt::Key_5, 101},     {Qt::Key_6, 102},     {Qt::Key_7, 103},
        {Qt::Key_8, 104},      {Qt::Key_9, 105},     {Qt::Key_Asterisk, 106},
        {Qt::Key_Plus, 107},   {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
        {Qt::Key_Comma, 110},  {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},
        {Qt::Key_Return, 13},
    };
    return codes;
}

// Without the X keyboard code a shifted main-row digit arrives as its symbol;
// this is where a US keyboard puts them.
const std::unordered_map<int, int> &shiftedDigitCodes()
{
    static const std::unordered_map<int, int> codes = {
        {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},         {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},    {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
    };
    return codes;
}

// Codes for keys that are not keypad keys, letters, digits or F keys; a shifted key and its
// unshifted partner share a code, so Colon and Semicolon both give 186.
const std::unordered_map<int, int> &otherCodes()
{
    static const std::unordered_map<int, int> codes = {
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
        {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
        {Qt::Key_AltGr, 18},      {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},         {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},       {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},       {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
        {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
    };
    return codes;
}

// With Num Lock off, the navigation key printed under each keypad digit, mapped back to that
// digit's keypad code.
const std::unordered_map<int, int> &keypadNavigationDigits()
{
    static const std::unordered_map<int, int> codes = {
        {Qt::Key_Insert, 96}, {Qt::Key_End, 97},   {Qt::Key_Down, 98},  {Qt::Key_PageDown, 99},
        {Qt::Key_Left, 100},  {Qt::Key_Clear, 101}, {Qt::Key_Right, 102}, {Qt::Key_Home, 103},
        {Qt::Key_Up, 104},    {Qt::Key_PageUp, 105},
    };
    return codes;
}

// Returns 0 for a key not in the table; callers read 0 as "no code" and move on to the next table.
int lookUp(const std::unordered_map<int, int> &codes, int qtKey)
{
    const auto found = codes.find(qtKey);
    return found == codes.end() ? 0 : found->second;
}

} // namespace

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode)
{
    // The keypad table is tried first, so keypad Plus gives 107 rather than the main row's 187.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = lookUp(keypadCodes(), qtKey))
            return code;
        // A keypad key with Num Lock off is the navigation key it is labelled with.
        return lookUp(otherCodes(), qtKey);
    }
    // Checked before the Qt key, so Shift+1 or a layout with shifted digits still gives the digit;
    // an xkbKeycode of 0 is below 10 and never matches.
    if (xkbKeycode >= firstDigitRowKeycode && xkbKeycode <= lastDigitRowKeycode)
        return digitRowCode(xkbKeycode);
    // Qt's digit and letter key values equal their ASCII codes, so these give 48-57 and 65-90
    // unchanged.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    // F1 gives 112 and F12 gives 112 + 11 = 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    // Symbol keys are read as digits only with Shift held: Shift+Asterisk gives '8', while an
    // unshifted Asterisk finds nothing here or in the general table and gives 0.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (const int code = lookUp(shiftedDigitCodes(), qtKey))
            return code;
    }
    return lookUp(otherCodes(), qtKey);
}

int keypadDigitCodeOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::KeypadModifier))
        return 0;
    // A keypad digit with Num Lock on, such as 7, gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    // With Num Lock off, keypad 1 arrives as End and gives 97.
    return lookUp(keypadNavigationDigits(), qtKey);
}

int keyCodeOf(const QKeyEvent &event)
{
    // Only the X11 and Wayland platforms give X keyboard codes as scan codes.
    const QString platform = QGuiApplication::platformName();
    // The platform name is matched by its prefix, so any name that begins with "xcb" or "wayland"
    // counts.
    const bool xkb = platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
    // Other platforms pass 0 as the keyboard code, so only the Qt key decides the result.
    return keyCodeOf(event.key(), event.modifiers(), xkb ? event.nativeScanCode() : 0);
}

} // namespace pelorin
