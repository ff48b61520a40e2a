// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopBarQuestion.h"

#include "learning/PracticeFacts.h"
#include "look/GameFonts.h"

#include <QPainter>

#include <climits>

namespace e2e {

namespace {

const QRgb topBarBlue = qRgb(0x00, 0x00, 0xc0);
// The question's area in client coordinates; candidates are drawn at this same 57 x 17 size so
// each pixel lines up with the grab.
const QRect questionBox(8, 8, 57, 17);
// The playfield starts below the 32-pixel top bar; the panels are centred on
// it, and this point is inside them, left of their text.
const QPoint panelPoint(60, 32 + 213 - 30);
const QRgb panelColour = qRgb(0xff, 0xff, 0xc0);
// The missed sum's large digits, drawn on no other panel.
const QRgb factColour = qRgb(0xc0, 0x00, 0x00);
const QRgb copiedBoxColour = qRgb(0xc8, 0xf0, 0xc8);

// Reddish and not bluish: yellow text (ff,ff,00) passes, while the bar's blue (00,00,c0) does not.
bool isText(QRgb pixel)
{
    return qRed(pixel) > 128 && qBlue(pixel) < 128;
}

} // namespace

// Counts pixels inside questionBox that pass isText, and fewer than 10 means no question.
// Otherwise it draws each candidate in yellow on topBarBlue and counts the pixels where the
// drawing and the grab disagree about being text. It returns the whole sum with the fewest
// mismatches.
QString sumShown(const QImage &client, const QStringList &sums)
{
    const QImage screen = client.copy(questionBox);
    int textPixels = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            textPixels += isText(screen.pixel(x, y)) ? 1 : 0;
    if (textPixels < 10)
        return {};
    QString best;
    int bestDifference = INT_MAX;
    for (const QString &sum : sums) {
        QImage drawn(questionBox.size(), QImage::Format_RGB32);
        drawn.fill(topBarBlue);
        QPainter painter(&drawn);
        painter.setFont(pelorin::GameFonts::topBarFont());
        painter.setPen(QColor(0xff, 0xff, 0x00));
        // Only the part before '=' is drawn, e.g. "1+1" of "1+1=2", yet the full sum is kept as
        // the result.
        painter.drawText(drawn.rect(), Qt::AlignLeft | Qt::AlignTop, sum.section(QLatin1Char('='), 0, 0));
        painter.end();
        int difference = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                difference += isText(drawn.pixel(x, y)) != isText(screen.pixel(x, y)) ? 1 : 0;
        // Strict comparison: on a tie the earlier sum wins, and an empty list gives an empty
        // result.
        if (difference < bestDifference) {
            bestDifference = difference;
            best = sum;
        }
    }
    return best;
}

QString sumShown(const QImage &client)
{
    // Built once, on the first call, from every practice fact.
    static const QStringList practiceSums = [] {
        QStringList sums;
        for (const auto &fact : pelorin::learning::PracticeFacts::game().all())
            sums << QString::fromStdString(fact.question + "=" + fact.answer);
        return sums;
    }();
    return sumShown(client, practiceSums);
}

bool practicePanelShown(const QImage &client)
{
    return client.pixel(panelPoint) == panelColour;
}

StudyShown practiceStudyShown(const QImage &client)
{
    if (!practicePanelShown(client))
        return StudyShown::No;
    int fact = 0;
    int copied = 0;
    // Starts at row 32 so the top bar is never counted.
    for (int y = 32; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x) {
            // Alpha is forced opaque so the pixel compares equal to the qRgb constants.
            const QRgb pixel = client.pixel(x, y) | 0xff000000;
            fact += pixel == factColour ? 1 : 0;
            copied += pixel == copiedBoxColour ? 1 : 0;
        }
    }
    // Under 300 fact-red pixels means no missed sum; over 500 green pixels means its boxes are
    // filled.
    if (fact < 300)
        return StudyShown::No;
    return copied > 500 ? StudyShown::Copied : StudyShown::ToCopy;
}

} // namespace e2e
