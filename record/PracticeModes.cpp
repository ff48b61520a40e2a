// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeModes.h"

#include "game/GameRules.h"
#include "game/Modes.h"

#include <QCoreApplication>

namespace pelorin {

// Names from the modes table come first, translated in the "Modes" context; the practice round is
// not in that table, so it is checked on its own, and any other number comes back as its digits.
QString modeName(int mode)
{
    if (const Mode *found = findMode(mode))
        return QCoreApplication::translate("Modes", found->name);
    if (mode == GameRules::practiceMode)
        return QCoreApplication::translate("Modes", "练难题");
    return QString::number(mode);
}

// Every entry of the modes table in table order, with the practice round appended last.
QList<int> recordedModes()
{
    QList<int> numbers;
    for (const Mode &mode : modes)
        numbers.append(mode.number);
    numbers.append(GameRules::practiceMode);
    return numbers;
}

} // namespace pelorin
