// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace pelorin {

// The first of the two families found installed (exact, case-sensitive match) replaces the
// application's family; if neither is, the application's own family stays, and size and weight are
// set either way.
QFont chineseFont(qreal pointSize, bool bold)
{
    static const QStringList wanted{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    QFont font = QApplication::font();
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : wanted) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace pelorin
