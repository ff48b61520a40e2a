// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeCsv.h"

#include "PracticeKeyNames.h"
#include "PracticeMasteryQueries.h"
#include "PracticeModes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sys/stat.h>

namespace pelorin {

namespace {

// Rows between two reports of progress, and bytes gathered between writes.
constexpr qint64 rowsPerReport = 4096;
// A chunk is written once it reaches this size, so one write may go over it by one row.
constexpr qsizetype bytesPerWrite = 256 * 1024;
// The export is read by a parent in a spreadsheet: its headings and words
// are in the game's language.
struct CsvText {
    // Gives tr() the pelorin::PracticeCsv context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(pelorin::PracticeCsv)
};

// Local time zone, to the second; milliseconds are dropped.
QString localTime(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The column order must match the fields that row() builds.
QByteArray header()
{
    return csvLine({CsvText::tr("局号"), CsvText::tr("玩法"), CsvText::tr("开始时间"), CsvText::tr("第几架"),
                    CsvText::tr("起飞时间"), CsvText::tr("题目"), CsvText::tr("答案"), CsvText::tr("答对用时(毫秒)"),
                    CsvText::tr("撞毁"), CsvText::tr("错键次数"), CsvText::tr("按错的键"),
                    CsvText::tr("玩家")});
}

// The wrong keys of a plane, each as typed and key name apart by unit
// separators, one from the next by record separators.
QString wrongKeys(const QString &kept)
{
    // An empty string means the plane had no wrong keys, and the cell stays empty.
    if (kept.isEmpty())
        return {};
    QStringList shown;
    // The text before the first unit separator is what was typed, and the rest is the key's name;
    // both go to shownWrongKey, and the results are joined with " / ".
    for (const QString &key : kept.split(QChar(30)))
        shown << shownWrongKey(key.section(QChar(31), 0, 0), key.section(QChar(31), 1));
    return shown.join(QStringLiteral(" / "));
}

QByteArray row(const QSqlQuery &query)
{
    // The indexes follow the SELECT in streamPracticeCsv; a null answer_ms, from a plane never
    // answered right, becomes an empty cell rather than 0.
    const QVariant answerMs = query.value(8);
    return csvLine({
        query.value(0).toString(),
        modeName(query.value(1).toInt()),
        localTime(query.value(2).toLongLong()),
        query.value(4).toString(),
        localTime(query.value(5).toLongLong()),
        // With its "=": a spreadsheet reads "10-5" alone as a date.
        query.value(6).toString() + QLatin1Char('='),
        query.value(7).toString(),
        answerMs.isNull() ? QString() : answerMs.toString(),
        query.value(9).toInt() != 0 ? CsvText::tr("是")
                                    : CsvText::tr("否"),
        query.value(10).toString(),
        wrongKeys(query.value(11).toString()),
        query.value(12).toString(),
    });
}

// Two paths are the same file when they share a device and an inode, which catches hard links as
// well as symbolic ones. If either stat fails, for example because the target does not exist yet,
// the answer is false.
bool sameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return stat(QFile::encodeName(a).constData(), &first) == 0 && stat(QFile::encodeName(b).constData(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace

// A field holding a comma, a quote or a line break is quoted with its quotes doubled, so a"b,c
// becomes "a""b,c". Any other field is written exactly as it is.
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

CsvOutcome streamPracticeCsv(const QSqlDatabase &database, QIODevice &out, const CsvProgress &progress)
{
    // With forward-only set, rows already read are not kept by the query, so memory does not grow
    // with the record.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // One read transaction: the rows of one moment of the file.
    query.exec(QStringLiteral("BEGIN"));
    // Every return goes through here, so the read transaction is never left open; the select's
    // statement is finished before the COMMIT.
    auto finish = [&](CsvOutcome outcome) {
        query.finish();
        query.exec(QStringLiteral("COMMIT"));
        return outcome;
    };
    // Because the count is read inside the same transaction, it equals the number of rows the
    // select will return.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM planes")) || !query.next())
        return finish(CsvOutcome::Failed);
    const qint64 rows = query.value(0).toLongLong();
    // The first report gives the caller the total and a chance to cancel before the large select
    // runs.
    if (progress && !progress(0, rows))
        return finish(CsvOutcome::Cancelled);

    // What was typed with each wrong key comes with its plane.
    // The player's name, once the record keeps players; none before.
    const QString player = recordHasPlayers(database)
        ? QStringLiteral("(SELECT name FROM players WHERE players.id = games.player_id)")
        : QStringLiteral("NULL");
    // Oldest game first, with games that started together ordered by their id, and planes in the
    // order they flew.
    if (!query.exec(QStringLiteral(
            "SELECT games.id, games.mode, games.started_at, planes.id, planes.number, planes.launched_at, "
            "planes.question, planes.answer, planes.answer_ms, planes.crashed, planes.wrong_keys, "
            "(SELECT group_concat(coalesce(typed, '') || char(31) || coalesce(key_name, ''), char(30)) FROM "
            "  (SELECT typed, key_name FROM wrong_keys WHERE wrong_keys.plane_id = planes.id ORDER BY number)), %1 "
            "FROM planes JOIN games ON games.id = planes.game_id ORDER BY games.started_at, games.id, planes.number")
                        .arg(player)))
        return finish(CsvOutcome::Failed);

    // The byte-order mark and the header go out in the first write, so a record with no planes
    // still gives a file with its header.
    QByteArray chunk("\xEF\xBB\xBF");
    chunk += header();
    qint64 written = 0;
    // A short or failed write counts as failure; the chunk is cleared either way.
    auto flush = [&] {
        const bool ok = out.write(chunk) == chunk.size();
        chunk.clear();
        return ok;
    };
    while (query.next()) {
        chunk += row(query);
        ++written;
        if (chunk.size() >= bytesPerWrite && !flush())
            return finish(CsvOutcome::Failed);
        // For 10 000 rows the caller is told at 4096 and 8192, then once more at the end with 10
        // 000.
        if (written % rowsPerReport == 0 && progress && !progress(written, rows))
            return finish(CsvOutcome::Cancelled);
    }
    // next() returns false both at the last row and on a read error; lastError tells the two
    // apart.
    if (query.lastError().isValid() || !flush())
        return finish(CsvOutcome::Failed);
    if (progress && !progress(written, rows))
        return finish(CsvOutcome::Cancelled);
    return finish(CsvOutcome::Written);
}

// The export cannot be cancelled here because no progress callback is passed.
bool practiceCsv(const QSqlDatabase &database, QByteArray *csv)
{
    QBuffer buffer(csv);
    buffer.open(QIODevice::WriteOnly);
    return streamPracticeCsv(database, buffer, {}) == CsvOutcome::Written;
}

// error must point to a string; detail may be null, and then its text goes to a local string and
// is dropped.
CsvOutcome writePracticeCsv(const QSqlDatabase &database, const QString &file, const CsvProgress &progress,
                            QString *error, QString *detail)
{
    QString ignored;
    if (!detail)
        detail = &ignored;
    // Unbuffered, so that a failed write shows in write() and not only in
    // a flush that commit() may not report.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = CsvText::tr("没有导出：这个位置不能建立文件。");
        *detail = out.errorString();
        return CsvOutcome::Failed;
    }
    const CsvOutcome outcome = streamPracticeCsv(database, out, progress);
    if (outcome == CsvOutcome::Cancelled) {
        out.cancelWriting();
        *error = CsvText::tr("导出已取消，没有留下文件。");
        return outcome;
    }
    if (outcome == CsvOutcome::Failed) {
        // An error on the save file means the write failed; otherwise it was reading the record
        // that failed.
        const bool writing = out.error() != QFileDevice::NoError;
        *detail = writing ? out.errorString() : database.lastError().text();
        out.cancelWriting();
        *error = writing ? CsvText::tr("没有导出：文件写不进去，可能是磁盘满了。") : CsvText::tr("没有导出：练习记录读不了。");
        return outcome;
    }
    // commit() moves the finished file into place; if it fails, whatever file was at that path is
    // left as it was.
    if (!out.commit()) {
        *error = CsvText::tr("没有导出：文件写不进去，可能是磁盘满了。");
        *detail = out.errorString();
        return CsvOutcome::Failed;
    }
    return CsvOutcome::Written;
}

// There are two tests: a name the game uses for its own files, inside the record's real folder, or
// the same inode as a file the record keeps.
bool isGameFile(const QString &file, const QString &recordFile)
{
    const QFileInfo record(recordFile);
    const QFileInfo target(file);
    // The record's folder and the target's, with links resolved.
    const QString recordFolder = QFileInfo(record.absolutePath()).canonicalFilePath();
    const QString targetFolder = QFileInfo(target.absolutePath()).canonicalFilePath();
    static const QRegularExpression ours(QStringLiteral("^(practice\\.sqlite.*|qtvax[0-9]+\\.tmp|\\.pelorin-.*)$"));
    if (!recordFolder.isEmpty() && recordFolder == targetFolder && ours.match(target.fileName()).hasMatch())
        return true;
    // Any other name of one of them: a link, or a second hard link.
    QStringList own;
    // The record itself and the files SQLite keeps beside it for its log, its shared memory and
    // its rollback journal.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        own << recordFile + QLatin1String(suffix);
    for (const QString &name : QDir(record.absolutePath()).entryList({QStringLiteral("qtvax*.tmp")}, QDir::Files))
        own << record.absoluteDir().filePath(name);
    for (const QString &path : own) {
        if (sameFile(file, path))
            return true;
    }
    return false;
}

} // namespace pelorin
