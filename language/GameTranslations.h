// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Language.h"

#include <QTranslator>

namespace pelorin {

// The program's language: our own translation, embedded in the program, and
// Qt's translation of its own dialogs (file dialog, message box buttons) from
// the system. Changing it makes every window hear QEvent::LanguageChange.
// Without Qt's translation on the system, Qt's dialogs stay in English and
// nothing else changes.
class GameTranslations {
public:
    GameTranslations() = default;
    GameTranslations(const GameTranslations &) = delete;
    GameTranslations &operator=(const GameTranslations &) = delete;
    ~GameTranslations();

    // Installs the language's translations and makes its locale the default.
    void use(Language language);
    Language language() const { return language_; }
    // Whether Qt's own translation for the language was found.
    bool qtTranslated() const { return qtInstalled_; }

private:
    void removeAll();

    Language language_ = Language::SimplifiedChinese;
    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
};

} // namespace pelorin
