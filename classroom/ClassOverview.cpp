// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassOverview.h"

#include "record/PracticeCsv.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace pelorin {

namespace {

struct OverviewText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::ClassOverview)
};

// A spreadsheet takes a field that begins with one of these as a formula.
QString plainField(const QString &text)
{
    // A leading apostrophe makes the spreadsheet show the text as typed, e.g. -Li becomes '-Li; an
    // empty name stays empty.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

// Each sum is written as question (misses/tries), joined by spaces, e.g. 7+8 (2/5) 9-4 (1/3).
QString hardestText(const std::vector<HardSum> &sums)
{
    QStringList list;
    for (const HardSum &sum : sums)
        list << QStringLiteral("%1 (%2/%3)").arg(sum.question).arg(sum.misses).arg(sum.tries);
    return list.join(QLatin1Char(' '));
}

} // namespace

int practiceSetOf(const QString &question)
{
    // Only one- or two-digit operands joined by + or - match; spaces, a trailing = or anything
    // else give 0.
    static const QRegularExpression sum(QStringLiteral("^(\\d{1,2})([+-])(\\d{1,2})$"));
    const QRegularExpressionMatch match = sum.match(question);
    if (!match.hasMatch())
        return 0;
    const int left = match.captured(1).toInt();
    const int right = match.captured(3).toInt();
    if (match.captured(2) == QLatin1String("+")) {
        const int total = left + right;
        // Addition goes by the total: 9+1 gives 2, 7+8 gives 4, 15+9 (24) gives 0.
        return total <= 10 ? 2 : total <= 20 ? 4 : 0;
    }
    // Subtraction goes by the left operand and never below zero: 8-3 gives 3, 12-3 gives 5, 15-16
    // gives 0.
    if (right > left)
        return 0;
    return left <= 10 ? 3 : left <= 20 ? 5 : 0;
}

void keepHardest(std::vector<HardSum> *sums, int count)
{
    // Sums with no misses or no tries are dropped first, so the ordering never compares a zero-try
    // share.
    std::erase_if(*sums, [](const HardSum &sum) { return sum.misses <= 0 || sum.tries <= 0; });
    std::sort(sums->begin(), sums->end(), [](const HardSum &a, const HardSum &b) {
        // a.misses / a.tries > b.misses / b.tries, without division
        const qint64 left = qint64(a.misses) * b.tries;
        // Cross-multiplying compares the shares exactly: 2/5 against 1/2 is 4 against 5, so 1/2
        // sorts first. The products are 64-bit so large counts cannot overflow.
        const qint64 right = qint64(b.misses) * a.tries;
        if (left != right)
            return left > right;
        // Equal shares put more misses first, then the question text ascending, so the order is
        // the same on every run.
        if (a.misses != b.misses)
            return a.misses > b.misses;
        return a.question < b.question;
    });
    if (sums->size() > static_cast<std::size_t>(count))
        sums->resize(static_cast<std::size_t>(count));
}

bool writeClassOverviewCsv(const ClassOverview &overview, const QString &file, QString *error)
{
    // The UTF-8 byte order mark opens the file, ahead of the header row.
    QByteArray text("\xEF\xBB\xBF");
    text += csvLine({OverviewText::tr("姓名"), OverviewText::tr("本周练习(分钟)"), OverviewText::tr("本周局数"), OverviewText::tr("10以内加法已熟练"), OverviewText::tr("10以内减法已熟练"),
                     OverviewText::tr("20以内加法已熟练"), OverviewText::tr("20以内减法已熟练"), OverviewText::tr("最难的题(错/做)")});
    for (const ChildOverview &child : overview.children) {
        // Minutes are rounded to the nearest one: 89,999 ms gives 1, 90,000 ms gives 2.
        QStringList fields{plainField(child.name), QString::number((child.msThisWeek + 30'000) / 60'000),
                           QString::number(child.gamesThisWeek)};
        // The four learned counts follow the header's column order, sets 2 to 5.
        for (int learned : child.learned)
            fields << QString::number(learned);
        fields << hardestText(child.hardest);
        text += csvLine(fields);
    }
    // An empty field list writes the blank row between the children and the class section.
    text += csvLine({});
    text += csvLine({OverviewText::tr("全班最难的题"), OverviewText::tr("做过"), OverviewText::tr("错过")});
    for (const HardSum &sum : overview.classHardest)
        text += csvLine({sum.question + QLatin1Char('='), QString::number(sum.tries), QString::number(sum.misses)});

    QSaveFile out(file);
    // QSaveFile writes elsewhere and replaces the file only on commit; a failed open, a short
    // write or a failed commit leaves any old file in place and fills error.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace pelorin
