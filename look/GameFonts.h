// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace pelorin {

// The game's fonts, on installed families only. The rounded and the song
// Chinese faces the game was drawn with become an installed Chinese family
// of the same size; the score's digits take a plain bold sans. Sizes are in
// pixels of a 96-dpi screen, so the labels fit their boxes at any setting.
namespace GameFonts {

// The window and its playfield: rounded face, 10.5 pt, bold.
QFont windowFont();
// The top bar: song face, 14.25 pt.
QFont topBarFont();
// The score: 14.25 pt, bold, unhinted.
QFont scoreFont();

// The help, top-ten and record windows: the Chinese family at a size in
// points, as the desktop's own font is.
QFont secondaryWindowFont(qreal pointSize, bool bold = false);

// The installed Chinese family every window uses, or an empty string if none
// is: the first of the families that carry simplified Chinese.
QString chineseFamily();
// `font` in that family, unhinted as the family wants; as it is if none is
// installed.
QFont inChineseFamily(QFont font);

} // namespace GameFonts
} // namespace pelorin
