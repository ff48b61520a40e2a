// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSizeSetting.h"

#include "settings/Settings.h"

namespace pelorin {

QString WindowSizeSetting::filePath()
{
    return Settings::filePath();
}

WindowSizeSetting WindowSizeSetting::load()
{
    const Settings settings;
    WindowSizeSetting setting;
    setting.size = WindowSizes::fromName(settings.windowSize());
    setting.inAWindow = WindowSizes::fromName(settings.windowSizeInAWindow());
    if (setting.inAWindow == WindowSize::FullScreen)
        setting.inAWindow = WindowSize::Standard;
    return setting;
}

bool WindowSizeSetting::save() const
{
    return Settings().setWindowSize(WindowSizes::nameOf(size), WindowSizes::nameOf(inAWindow))
        == Settings::SaveOutcome::Saved;
}

} // namespace pelorin
