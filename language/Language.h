// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace pelorin {

// The languages the game speaks. Simplified Chinese is the game's own: its
// texts are the source texts of every translation.
enum class Language { SimplifiedChinese, TraditionalChinese, English };

// What the menu "设置" › "语言" offers: the system's language, or one of ours.
enum class LanguageChoice { FollowSystem, SimplifiedChinese, TraditionalChinese, English };

namespace Languages {

constexpr std::array<LanguageChoice, 4> choices{LanguageChoice::FollowSystem, LanguageChoice::SimplifiedChinese,
                                                LanguageChoice::TraditionalChinese, LanguageChoice::English};

// The first of the system's UI languages, in order, that we have; with none
// of them (C, POSIX, German alone), simplified Chinese.
Language ofSystem(const QStringList &uiLanguages);
// Null when the system asks for none of ours.
std::optional<Language> firstOf(const QStringList &uiLanguages);
Language chosen(LanguageChoice choice, const QStringList &uiLanguages);

// The locale that formats the language's numbers and dates.
QLocale localeOf(Language language);
// The suffix of the translation files: "zh_CN", "zh_TW", "en".
QString codeOf(Language language);

// The name the settings file stores, and back; an unknown name is null.
QString nameOf(LanguageChoice choice);
std::optional<LanguageChoice> choiceNamed(const QString &name);
// The choice the settings remember: following the system when they name
// none we know.
LanguageChoice rememberedChoice(const QString &name);

} // namespace Languages
} // namespace pelorin
