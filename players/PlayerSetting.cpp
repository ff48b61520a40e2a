// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerSetting.h"

#include "zoom/WindowSizeSetting.h"

#include <QSettings>

namespace pelorin {

namespace {

const QString playerKey = QStringLiteral("players/picked");

} // namespace

qint64 PlayerSetting::load()
{
    const QSettings settings(WindowSizeSetting::filePath(), QSettings::IniFormat);
    return settings.value(playerKey).toLongLong();
}

bool PlayerSetting::save(qint64 playerId)
{
    QSettings settings(WindowSizeSetting::filePath(), QSettings::IniFormat);
    // A file that could not be read is left as it is.
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(playerKey, playerId);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace pelorin
