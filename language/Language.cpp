// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

namespace pelorin::Languages {

namespace {

// Underscores become hyphens and everything from the first dot is dropped, so "zh_TW.UTF-8" is
// read as "zh-TW", for which QLocale fills in the traditional script from the territory; "C"
// matches neither language and gives null.
std::optional<Language> languageOf(const QString &uiLanguage)
{
    // "zh-Hant-TW", "zh_TW.UTF-8", "en-GB", "C"...
    const QLocale locale(QString(uiLanguage).replace(QLatin1Char('_'), QLatin1Char('-')).section(QLatin1Char('.'), 0, 0));
    // English of any territory, "en-GB" as much as "en-US", maps to English.
    if (locale.language() == QLocale::English)
        return Language::English;
    if (locale.language() != QLocale::Chinese)
        return std::nullopt;
    // Taiwan, Hong Kong and Macau write the traditional characters.
    if (locale.script() == QLocale::TraditionalChineseScript)
        return Language::TraditionalChinese;
    // Any other Chinese locale, such as "zh", "zh-CN" or "zh-SG", is simplified.
    return Language::SimplifiedChinese;
}

} // namespace

std::optional<Language> firstOf(const QStringList &uiLanguages)
{
    // The list's order decides: {"de-DE", "zh-TW", "en"} gives TraditionalChinese, the German
    // entry being skipped rather than ending the search.
    for (const QString &uiLanguage : uiLanguages) {
        if (const auto language = languageOf(uiLanguage))
            return language;
    }
    return std::nullopt;
}

Language ofSystem(const QStringList &uiLanguages)
{
    // An empty list, or one holding only languages we lack, gives simplified Chinese.
    return firstOf(uiLanguages).value_or(Language::SimplifiedChinese);
}

Language chosen(LanguageChoice choice, const QStringList &uiLanguages)
{
    switch (choice) {
    case LanguageChoice::SimplifiedChinese:
        return Language::SimplifiedChinese;
    case LanguageChoice::TraditionalChinese:
        return Language::TraditionalChinese;
    case LanguageChoice::English:
        return Language::English;
    // FollowSystem leaves the switch to ask the system's list.
    case LanguageChoice::FollowSystem:
        break;
    }
    return ofSystem(uiLanguages);
}

QLocale localeOf(Language language)
{
    switch (language) {
    case Language::TraditionalChinese:
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::SimplifiedChinese:
        break;
    }
    // Simplified Chinese drops the group separator, so 12345 prints as "12345" rather than
    // "12,345"; the other two locales keep their default grouping.
    QLocale locale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    // The game's scores have always been written without a separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString codeOf(Language language)
{
    switch (language) {
    case Language::TraditionalChinese:
        return QStringLiteral("zh_TW");
    case Language::English:
        return QStringLiteral("en");
    case Language::SimplifiedChinese:
        break;
    }
    // These codes name both the game's embedded .qm files and Qt's qtbase files in
    // GameTranslations::use.
    return QStringLiteral("zh_CN");
}

QString nameOf(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::SimplifiedChinese:
        return QStringLiteral("zh_CN");
    case LanguageChoice::TraditionalChinese:
        return QStringLiteral("zh_TW");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::FollowSystem:
        break;
    }
    // The stored names reuse the language codes, with "system" for following it.
    return QStringLiteral("system");
}

std::optional<LanguageChoice> choiceNamed(const QString &name)
{
    for (LanguageChoice choice : choices) {
        // The match is exact: "zh_cn" or an empty string gives null.
        if (nameOf(choice) == name)
            return choice;
    }
    return std::nullopt;
}

LanguageChoice rememberedChoice(const QString &name)
{
    return choiceNamed(name).value_or(LanguageChoice::FollowSystem);
}

} // namespace pelorin::Languages
