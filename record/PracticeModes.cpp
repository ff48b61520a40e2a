// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeModes.h"

#include <QCoreApplication>

namespace pelorin {

QString modeName(int mode)
{
    switch (mode) {
    case 1:
        return QCoreApplication::translate("pelorin::Modes", "演示");
    case 2:
        return QCoreApplication::translate("pelorin::Modes", "10以内加法");
    case 3:
        return QCoreApplication::translate("pelorin::Modes", "10以内减法");
    case 4:
        return QCoreApplication::translate("pelorin::Modes", "20以内加法");
    case 5:
        return QCoreApplication::translate("pelorin::Modes", "20以内减法");
    }
    return QString::number(mode);
}

} // namespace pelorin
