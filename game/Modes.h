// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Marks a text that a window shows translated, under the context given; the
// rules keep no translations of their own. The translation tools take it for
// Qt's QT_TRANSLATE_NOOP.
#define PELORIN_TRANSLATE_NOOP(context, text) text

namespace pelorin {

// One mode of the menu "开始".
struct Mode {
    // 1 to 5: the menu's order, the list file qtvax<number>.tmp.
    int number;
    // As the menu names it, in the "Modes" translation context.
    const char *name;
    // The problem set, assets/problems/<problemFile>.txt, compiled in.
    const char *problemFile;
    bool hasTopTen;
};

// The build reads the problem files from this table too: one mode a line.
inline constexpr std::array<Mode, 5> modes{{
    {1, PELORIN_TRANSLATE_NOOP("Modes", "演示"), "demo", true},
    {2, PELORIN_TRANSLATE_NOOP("Modes", "10以内加法"), "add-within-10", true},
    {3, PELORIN_TRANSLATE_NOOP("Modes", "10以内减法"), "subtract-within-10", true},
    {4, PELORIN_TRANSLATE_NOOP("Modes", "20以内加法"), "add-within-20", true},
    {5, PELORIN_TRANSLATE_NOOP("Modes", "20以内减法"), "subtract-within-20", true},
}};

inline constexpr int modeCount = static_cast<int>(modes.size());

// The mode numbered so, or null for a number that names none.
constexpr const Mode *findMode(int number)
{
    for (const Mode &mode : modes) {
        if (mode.number == number)
            return &mode;
    }
    return nullptr;
}

} // namespace pelorin
