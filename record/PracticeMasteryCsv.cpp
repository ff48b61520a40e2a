// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeMasteryCsv.h"

#include "PracticeModes.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace pelorin {

namespace {

// A missing day gives an empty cell.
QString date(const std::optional<QDate> &day)
{
    return day ? day->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

// NeverAsked, and any value outside the enum, fall through to the last line.
QString masteryStatusName(learning::FactStatus status)
{
    switch (status) {
    case learning::FactStatus::Learned:
        return QCoreApplication::translate("pelorin::PracticeMastery", "已熟练");
    case learning::FactStatus::RightButSlow:
        return QCoreApplication::translate("pelorin::PracticeMastery", "答对但慢");
    case learning::FactStatus::Practising:
        return QCoreApplication::translate("pelorin::PracticeMastery", "答对了，还在练");
    case learning::FactStatus::Missed:
        return QCoreApplication::translate("pelorin::PracticeMastery", "最近答错");
    case learning::FactStatus::NeverAsked:
        break;
    }
    return QCoreApplication::translate("pelorin::PracticeMastery", "还没出过");
}

QByteArray masteryCsv(const PracticeMastery &mastery, const QString &playerName)
{
    // These three bytes are the UTF-8 byte-order mark, which spreadsheets use to read the Chinese
    // text as UTF-8.
    QByteArray csv("\xEF\xBB\xBF");
    // The header's nine columns come in the same order as each fact row below.
    csv += csvLine({QCoreApplication::translate("pelorin::PracticeMastery", "玩家"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "玩法"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "题目"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "答案"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "掌握情况"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "出过几次"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "错的次数"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "最近一次"),
                    QCoreApplication::translate("pelorin::PracticeMastery", "下次复习")});
    // One row per fact, in the order mastery.facts holds them; the two dates are blank when
    // unknown.
    for (const FactMastery &fact : mastery.facts) {
        // With its "=": a spreadsheet reads "10-5" alone as a date.
        csv += csvLine({playerName, modeName(fact.set), fact.question + QLatin1Char('='), fact.answer,
                        masteryStatusName(fact.status), QString::number(fact.tries), QString::number(fact.misses),
                        date(fact.lastTried), date(fact.nextReview)});
    }
    return csv;
}

CsvOutcome writeMasteryCsv(const PracticeMastery &mastery, const QString &playerName, const QString &file,
                           QString *error, QString *detail)
{
    QString ignored;
    // Callers may pass no detail. The local string then takes the text, so the writes below need
    // no null checks.
    if (!detail)
        detail = &ignored;
    // Unbuffered, so that a failed write shows in write() and not only in
    // a flush that commit() may not report.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QCoreApplication::translate("pelorin::PracticeCsv", "没有导出：这个位置不能建立文件。");
        *detail = out.errorString();
        return CsvOutcome::Failed;
    }
    const QByteArray csv = masteryCsv(mastery, playerName);
    // A short write or a failed commit both end here. cancelWriting throws away the new file, so a
    // file already at that path stays as it was.
    if (out.write(csv) != csv.size() || !out.commit()) {
        *detail = out.errorString();
        out.cancelWriting();
        *error = QCoreApplication::translate("pelorin::PracticeCsv", "没有导出：文件写不进去，可能是磁盘满了。");
        return CsvOutcome::Failed;
    }
    return CsvOutcome::Written;
}

} // namespace pelorin
