// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeKeyNames.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace pelorin {

QString recordedKeyName(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Only the keypad tells two keys apart; Shift and the others were keys of their own.
    const Qt::KeyboardModifiers keypad = modifiers & Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(keypad, static_cast<Qt::Key>(qtKey))).toString(QKeySequence::PortableText);
}

QString shownKeyName(const QString &recorded)
{
    static const QLatin1String keypad("Num+");
    if (recorded.startsWith(keypad) && recorded.size() > keypad.size())
        return QCoreApplication::translate("pelorin::PracticeKeyNames", "小键盘 %1").arg(shownKeyName(recorded.mid(keypad.size())));
    // As the keys are labelled.
    if (recorded == QLatin1String("Control"))
        return QStringLiteral("Ctrl");
    if (recorded == QLatin1String("Return"))
        return QStringLiteral("Enter");
    if (recorded == QLatin1String("Space"))
        return QCoreApplication::translate("pelorin::PracticeKeyNames", "空格键");
    return recorded;
}

QString shownWrongKey(const QString &typed, const QString &keyName)
{
    if (keyName.isEmpty())
        return typed.isEmpty() ? QStringLiteral("?") : typed;
    if (typed.isEmpty())
        return shownKeyName(keyName);
    return QCoreApplication::translate("pelorin::PracticeKeyNames", "%1 之后按了 %2").arg(typed, shownKeyName(keyName));
}

} // namespace pelorin
