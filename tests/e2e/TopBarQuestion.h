// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace e2e {

// The sum in the top bar of a grab of the client area from its top-left,
// told by drawing every practice sum as the game draws it and taking the
// closest, as "7+8=15"; empty when none is shown.
QString sumShown(const QImage &client);
// The same among the given sums ("1+1=2"), as the top bar draws them.
QString sumShown(const QImage &client, const QStringList &sums);
// Whether a practice panel (a missed sum, the round's end) covers the
// playfield in that grab.
bool practicePanelShown(const QImage &client);
// What a practice panel in that grab shows: a missed sum to copy, the same
// copied (its boxes green), or neither (the round's end, or the caption
// while a round is made, or no panel).
enum class StudyShown { No, ToCopy, Copied };
StudyShown practiceStudyShown(const QImage &client);
// The grab they need.
inline constexpr int questionGrabWidth = 610;
inline constexpr int questionGrabHeight = 430;

} // namespace e2e
