// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsMenu.h"

#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace pelorin {

namespace {

// Indexed by the value of each LanguageChoice, so the order must follow Languages::choices.
const char *const languageActionNames[Languages::choices.size()] = {
    "followSystemAction", "simplifiedChineseAction", "traditionalChineseAction", "englishAction",
};

QStringList systemLanguages()
{
    // The system's interface languages in order of preference; Languages::chosen uses them to
    // resolve FollowSystem.
    return QLocale::system().uiLanguages();
}

} // namespace

SettingsMenu::SettingsMenu(QWidget *window, QMenuBar *menuBar, const QFont &font)
    : QObject(window)
    , window_(window)
{
    const Settings settings;
    languageChoice_ = Languages::rememberedChoice(settings.language());
    soundOn_ = settings.soundOn();
    // The remembered language is put to use before any caption is set.
    translations_.use(Languages::chosen(languageChoice_, systemLanguages()));

    // Titles and texts start empty; retranslate() at the end of the constructor fills them.
    menu_ = menuBar->addMenu(QString());
    menu_->setObjectName(QStringLiteral("settingsMenu"));
    menu_->setFont(font);
    soundAction_ = menu_->addAction(QString());
    soundAction_->setObjectName(QStringLiteral("soundAction"));
    soundAction_->setCheckable(true);
    soundAction_->setChecked(soundOn_);
    // triggered passes the action's new checked state as the argument of switchSound.
    connect(soundAction_, &QAction::triggered, this, &SettingsMenu::switchSound);

    languageMenu_ = menu_->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    languageMenu_->setFont(font);
    // Exclusive, so checking one language unchecks the one checked before.
    auto *group = new QActionGroup(languageMenu_);
    group->setExclusive(true);
    for (LanguageChoice choice : Languages::choices) {
        QAction *item = languageMenu_->addAction(QString());
        item->setObjectName(QString::fromLatin1(languageActionNames[static_cast<std::size_t>(choice)]));
        item->setCheckable(true);
        item->setChecked(choice == languageChoice_);
        group->addAction(item);
        // The choice is captured by value, so each action chooses its own language.
        connect(item, &QAction::triggered, this, [this, choice] { chooseLanguage(choice); });
        languageActions_[static_cast<std::size_t>(choice)] = item;
    }
    // Separates following the system from the named languages.
    languageMenu_->insertSeparator(languageAction(LanguageChoice::SimplifiedChinese));
    retranslate();
}

void SettingsMenu::retranslate()
{
    menu_->setTitle(tr("设置"));
    soundAction_->setText(tr("声音"));
    languageMenu_->setTitle(tr("语言"));
    languageAction(LanguageChoice::FollowSystem)->setText(tr("跟随系统"));
    // Each language by its own name, whatever the language in use.
    languageAction(LanguageChoice::SimplifiedChinese)->setText(QStringLiteral("简体中文"));
    languageAction(LanguageChoice::TraditionalChinese)->setText(QStringLiteral("繁體中文"));
    languageAction(LanguageChoice::English)->setText(QStringLiteral("English"));
}

void SettingsMenu::chooseLanguage(LanguageChoice choice)
{
    // Checks the action here too, so the menu matches when this is called directly and not from
    // the menu.
    languageAction(choice)->setChecked(true);
    if (choice == languageChoice_)
        return;
    languageChoice_ = choice;
    const Language language = Languages::chosen(choice, systemLanguages());
    // A new choice can resolve to the language already in use, for example following a system that
    // speaks the language picked before; then the translations are left as they are, but the
    // choice is still saved.
    if (language != translations_.language())
        translations_.use(language);
    // Saves the choice's name, not the resolved language, so following the system keeps following
    // it on the next start.
    remembered(Settings().setLanguage(Languages::nameOf(choice)) == Settings::SaveOutcome::Saved);
}

void SettingsMenu::switchSound(bool on)
{
    soundAction_->setChecked(on);
    if (on == soundOn_)
        return;
    soundOn_ = on;
    // The signal is emitted before saving, so the sound switches even when the setting cannot be
    // saved.
    emit soundSwitched(on);
    remembered(Settings().setSoundOn(on) == Settings::SaveOutcome::Saved);
}

void SettingsMenu::remembered(bool saved)
{
    if (saved)
        return;
    // The box is opened without blocking and is parented to the window; WA_DeleteOnClose frees it
    // once it is closed.
    auto *box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(),
                                tr("设置没能记下来，下次打开游戏时还是原来的设置。"), QMessageBox::Ok, window_);
    box->setObjectName(QStringLiteral("settingsNotSaved"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace pelorin
