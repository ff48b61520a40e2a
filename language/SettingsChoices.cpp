// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsChoices.h"

#include <QSettings>
#include <QStandardPaths>

namespace pelorin {

namespace {

const QString languageKey = QStringLiteral("settings/language");
const QString soundKey = QStringLiteral("settings/sound");

QString filePath()
{
    // The file the window size is kept in (see WindowSizeSetting).
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pelorin.conf");
}

} // namespace

SettingsChoices SettingsChoices::load()
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    SettingsChoices choices;
    if (const auto language = Languages::choiceNamed(settings.value(languageKey).toString()))
        choices.language = *language;
    // QVariant would take any word but "false" and "0" for true.
    const QString sound = settings.value(soundKey).toString();
    if (sound == QLatin1String("false"))
        choices.soundOn = false;
    return choices;
}

bool SettingsChoices::save() const
{
    QSettings settings(filePath(), QSettings::IniFormat);
    // A file that could not be read is left as it is.
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(languageKey, Languages::nameOf(language));
    settings.setValue(soundKey, soundOn);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace pelorin
