// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace pelorin::GameFonts {

namespace {

// 10.5 pt and 14.25 pt at 96 dpi.
constexpr int windowPixels = 14;
constexpr int topBarPixels = 19;

QString firstInstalled(const QStringList &candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

QFont sized(QFont font, QFont::StyleHint hint, int pixels, bool bold)
{
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont inChineseFamily(QFont font)
{
    if (chineseFamily().isEmpty())
        return font;
    font.setFamily(chineseFamily());
    // WenQuanYi Micro Hei's own font configuration turns its hinting off, as
    // cairo honours and Qt does not (it reads only the hint style). Hinted,
    // FreeType's auto-hinter first surveys every character of the face,
    // 34,000 of them: 5.5 M instructions before the first frame. The other
    // Chinese families are drawn unhinted too, so the game looks alike with
    // each.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString chineseFamily()
{
    static const QString family =
        firstInstalled({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                        QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Zen Hei")});
    return family;
}

QFont windowFont()
{
    return sized(inChineseFamily({}), QFont::SansSerif, windowPixels, true);
}

QFont topBarFont()
{
    return sized(inChineseFamily({}), QFont::SansSerif, topBarPixels, false);
}

QFont secondaryWindowFont(qreal pointSize, bool bold)
{
    QFont font = inChineseFamily(QApplication::font());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont scoreFont()
{
    static const QString family =
        firstInstalled({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")});
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font = sized(font, QFont::SansSerif, topBarPixels, true);
    // A face of its own, loaded for the first frame's one number. Unhinted,
    // FreeType does not first survey the whole face for its auto-hinter (1.2 M
    // instructions at start-up); bold digits of this size look the same.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace pelorin::GameFonts
