// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeModes.h"

#include "game/Modes.h"

#include <QCoreApplication>

namespace pelorin {

QString modeName(int mode)
{
    if (const Mode *found = findMode(mode))
        return QCoreApplication::translate("Modes", found->name);
    return QString::number(mode);
}

} // namespace pelorin
