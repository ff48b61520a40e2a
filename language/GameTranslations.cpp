// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace pelorin {

GameTranslations::~GameTranslations()
{
    removeAll();
}

void GameTranslations::removeAll()
{
    if (gameInstalled_)
        QCoreApplication::removeTranslator(&game_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    gameInstalled_ = false;
    qtInstalled_ = false;
}

void GameTranslations::use(Language language)
{
    removeAll();
    language_ = language;
    QLocale::setDefault(Languages::localeOf(language));
    const QString code = Languages::codeOf(language);
    // The source texts are simplified Chinese: that language needs no file of ours.
    if (language != Language::SimplifiedChinese && game_.load(QStringLiteral(":/i18n/pelorin_%1.qm").arg(code)))
        gameInstalled_ = QCoreApplication::installTranslator(&game_);
    // qtbase holds the texts of Qt's widgets and dialogs; Debian ships it
    // in qt6-translations-l10n.
    if (qt_.load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

} // namespace pelorin
