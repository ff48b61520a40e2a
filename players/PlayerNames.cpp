// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelorin {

QString playerName(const QString &typed)
{
    // Only the ends are trimmed: "  小明 " becomes "小明", while a space inside a name stays.
    return typed.trimmed();
}

PlayerNameProblem checkPlayerName(const QString &typed, const std::vector<PlayerRecord> &players, qint64 self)
{
    // Empty is tested first, so a name of spaces only is Empty, never Taken.
    const QString name = playerName(typed);
    if (name.isEmpty())
        return PlayerNameProblem::Empty;
    // toUcs4 gives one unit per character, so a character taking two UTF-16 units still counts as
    // one.
    if (name.toUcs4().size() > longestPlayerName)
        return PlayerNameProblem::TooLong;
    const bool taken = std::ranges::any_of(players, [&](const PlayerRecord &player) {
        // Skipping self lets a player keep their own name on a rename, or change only its case.
        return player.id != self && player.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return taken ? PlayerNameProblem::Taken : PlayerNameProblem::None;
}

QString describePlayerNameProblem(PlayerNameProblem problem)
{
    switch (problem) {
    case PlayerNameProblem::None:
        return {};
    case PlayerNameProblem::Empty:
        return QCoreApplication::translate("PlayerNames", "请写上名字。");
    case PlayerNameProblem::TooLong:
        return QCoreApplication::translate("PlayerNames", "名字太长了：最多 %1 个字。").arg(longestPlayerName);
    case PlayerNameProblem::Taken:
        return QCoreApplication::translate("PlayerNames", "已经有叫这个名字的玩家了，请换一个。");
    }
    // Reached only by a value outside the enum, which gets an empty text, as None does.
    return {};
}

} // namespace pelorin
