// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language/GameTranslations.h"

#include <QObject>

#include <array>

class QAction;
class QFont;
class QMenu;
class QMenuBar;
class QWidget;

namespace pelorin {

// The menu "设置": "声音" on or off, and "语言", the system's or one of
// ours. Both are remembered in the program's settings; a new language
// applies at once, to every window, through QEvent::LanguageChange.
class SettingsMenu : public QObject {
    Q_OBJECT
public:
    // Puts the language remembered (or the system's) to use, and appends
    // the menu to the menu bar.
    SettingsMenu(QWidget *window, QMenuBar *menuBar, const QFont &font);

    void chooseLanguage(LanguageChoice choice);
    void switchSound(bool on);

    bool soundOn() const { return soundOn_; }
    LanguageChoice languageChoice() const { return languageChoice_; }
    Language language() const { return translations_.language(); }
    QMenu *menu() const { return menu_; }
    QAction *soundAction() const { return soundAction_; }
    QAction *languageAction(LanguageChoice choice) const { return languageActions_[static_cast<std::size_t>(choice)]; }

    // The captions in the language now in use.
    void retranslate();

signals:
    void soundSwitched(bool on);

private:
    // Says so when the settings file could not keep the change.
    void remembered(bool saved);

    QWidget *window_;
    LanguageChoice languageChoice_;
    bool soundOn_;
    GameTranslations translations_;
    QMenu *menu_;
    QAction *soundAction_;
    QMenu *languageMenu_;
    std::array<QAction *, Languages::choices.size()> languageActions_{};
};

} // namespace pelorin
