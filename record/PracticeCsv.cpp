// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeCsv.h"

#include "PracticeModes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pelorin {

namespace {

// The export is read by a parent in a spreadsheet: its headings and words
// are in the game's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(pelorin::PracticeCsv)
};

QString localTime(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QByteArray csvLine(const QStringList &fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        QString field = fields[i];
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
            || field.contains(QLatin1Char('\r'))) {
            field.replace(QLatin1String("\""), QLatin1String("\"\""));
            field = QLatin1Char('"') + field + QLatin1Char('"');
        }
        line += field.toUtf8();
    }
    return line + "\r\n";
}

bool practiceCsv(const QSqlDatabase &database, QByteArray *csv)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("BEGIN"));
    auto finish = [&](bool ok) {
        query.exec(QStringLiteral("COMMIT"));
        return ok;
    };

    // What was typed with each wrong key, by plane.
    QHash<qint64, QStringList> typedKeys;
    if (!query.exec(QStringLiteral("SELECT plane_id, typed FROM wrong_keys ORDER BY plane_id, number")))
        return finish(false);
    while (query.next()) {
        const QVariant typed = query.value(1);
        typedKeys[query.value(0).toLongLong()] << (typed.isNull() ? QStringLiteral("?") : typed.toString());
    }

    if (!query.exec(QStringLiteral(
            "SELECT games.id, games.mode, games.started_at, planes.id, planes.number, planes.launched_at, "
            "planes.question, planes.answer, planes.answer_ms, planes.crashed, planes.wrong_keys "
            "FROM planes JOIN games ON games.id = planes.game_id ORDER BY games.started_at, games.id, planes.number")))
        return finish(false);

    QByteArray text("\xEF\xBB\xBF");
    text += csvLine({Text::tr("局号"), Text::tr("玩法"), Text::tr("开始时间"),
                     Text::tr("第几架"), Text::tr("起飞时间"), Text::tr("题目"),
                     Text::tr("答案"), Text::tr("答对用时(毫秒)"), Text::tr("撞毁"),
                     Text::tr("错键次数"), Text::tr("错键时已输入")});
    while (query.next()) {
        const QVariant answerMs = query.value(8);
        text += csvLine({
            query.value(0).toString(),
            modeName(query.value(1).toInt()),
            localTime(query.value(2).toLongLong()),
            query.value(4).toString(),
            localTime(query.value(5).toLongLong()),
            // With its "=": a spreadsheet reads "10-5" alone as a date.
            query.value(6).toString() + QLatin1Char('='),
            query.value(7).toString(),
            answerMs.isNull() ? QString() : answerMs.toString(),
            query.value(9).toInt() != 0 ? Text::tr("是") : Text::tr("否"),
            query.value(10).toString(),
            typedKeys.value(query.value(3).toLongLong()).join(QLatin1Char(' ')),
        });
    }
    *csv = std::move(text);
    return finish(true);
}

bool writePracticeCsv(const QSqlDatabase &database, const QString &file, QString *error)
{
    QByteArray csv;
    if (!practiceCsv(database, &csv)) {
        *error = Text::tr("练习记录读不了。");
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace pelorin
