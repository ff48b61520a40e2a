// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSizeSetting.h"

#include <QSettings>
#include <QStandardPaths>

namespace pelorin {

namespace {

const QString sizeKey = QStringLiteral("window/size");
const QString inAWindowKey = QStringLiteral("window/sizeInAWindow");

} // namespace

QString WindowSizeSetting::filePath()
{
    // The program names no organization, so QSettings' own choice of file
    // would be under "Unknown Organization"; the application's folder is the
    // standard one.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pelorin.conf");
}

WindowSizeSetting WindowSizeSetting::load()
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    WindowSizeSetting setting;
    setting.size = WindowSizes::fromName(settings.value(sizeKey).toString());
    setting.inAWindow = WindowSizes::fromName(settings.value(inAWindowKey).toString());
    if (setting.inAWindow == WindowSize::FullScreen)
        setting.inAWindow = WindowSize::Standard;
    return setting;
}

bool WindowSizeSetting::save() const
{
    QSettings settings(filePath(), QSettings::IniFormat);
    // A file that could not be read is left as it is.
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(sizeKey, WindowSizes::nameOf(size));
    settings.setValue(inAWindowKey, WindowSizes::nameOf(inAWindow));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace pelorin
