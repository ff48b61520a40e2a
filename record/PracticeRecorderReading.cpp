// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder's reads for the record window, the lists of sums and the
// practice round, done on its thread like its writes; and the record cleared.
#include "PracticeCsv.h"
#include "PracticePlayers.h"
#include "PracticeRecorder.h"
#include "PracticeRecorderWorker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>

namespace pelorin {

// The caller waits until the job has run on the recorder's thread. The time is read from clock_
// before posting, so the summary is measured against the moment of the call. The result stays
// false when the recorder is closed or the record cannot be read.
bool PracticeRecorder::readSummary(int mode, PracticeSummary *summary)
{
    if (closed_)
        return false;
    bool ok = false;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock_.wallMs());
    runAndWait([&](Worker &worker) {
        worker.openForReading();
        ok = worker.database->status().canRead()
            && pelorin::readSummary(worker.database->connection(), mode, now, summary);
    });
    return ok;
}

// Returns 0 when the recorder is closed or the record cannot be read. readSummaryLater also treats
// a mode of 0 as "ask for the latest mode".
int PracticeRecorder::latestMode()
{
    if (closed_)
        return 0;
    int mode = 0;
    runAndWait([&](Worker &worker) {
        worker.openForReading();
        if (worker.database->status().canRead())
            mode = pelorin::latestMode(worker.database->connection());
    });
    return mode;
}

// Nothing waits here: done runs inside the posted job, on the recorder's thread. When the recorder
// is closed, done is never called.
void PracticeRecorder::readSummaryLater(int mode, const SummaryFilter &filter, SummaryRead done)
{
    if (closed_)
        return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(clock_.wallMs());
    post([mode, filter, now, done = std::move(done)](Worker &worker) {
        worker.openForReading();
        PracticeSummary summary;
        bool ok = worker.database->status().canRead();
        // A mode of 0 asks for the latest mode of filter.player. If the record cannot be read, or
        // the result is below 1, the summary falls back to mode 1. For example, an unreadable
        // record gives shown 0, so summary.mode is 1.
        const int shown = ok && mode == 0 ? pelorin::latestMode(worker.database->connection(), filter.player) : mode;
        summary.mode = shown >= 1 ? shown : 1;
        ok = ok && pelorin::readSummary(worker.database->connection(), summary.mode, now, &summary, filter);
        // done is called on failure too, with a summary that holds only its mode.
        done(ok, summary);
    });
}

// The file name is captured twice: once for exportLater's check against the game's own file, and
// once for the writer itself.
void PracticeRecorder::exportCsvLater(const QString &file, CsvProgress progress, CsvDone done)
{
    exportLater(
        file,
        [file, progress = std::move(progress)](const QSqlDatabase &database, QString *error, QString *detail) {
            return writePracticeCsv(database, file, progress, error, detail);
        },
        std::move(done));
}

// The clash with the record file is checked before readability. That way, a name clash is reported
// even when the record is damaged or locked. When the recorder is closed, done is never called.
void PracticeRecorder::exportLater(const QString &file, CsvWriter write, CsvDone done)
{
    if (closed_)
        return;
    post([file, write = std::move(write), done = std::move(done)](Worker &worker) {
        worker.openForReading();
        if (isGameFile(file, worker.database->status().file)) {
            done(CsvOutcome::Failed,
                 QCoreApplication::translate("pelorin::PracticeRecorder", "没有导出：这是游戏自己的文件，请换一个文件名。"),
                 QString());
            return;
        }
        if (!worker.database->status().canRead()) {
            // describe() gives the user's line; the status detail goes along for the log.
            done(CsvOutcome::Failed, describe(worker.database->status()), worker.database->status().detail);
            return;
        }
        QString error;
        QString detail;
        const CsvOutcome outcome = write(worker.database->connection(), &error, &detail);
        done(outcome, error, detail);
    });
}

// read receives the live connection only while it is readable, and an unopened QSqlDatabase
// otherwise. It must use the connection inside the call, because the call runs on the recorder's
// thread.
void PracticeRecorder::readLater(RecordRead read)
{
    if (closed_)
        return;
    post([read = std::move(read)](Worker &worker) {
        worker.openForReading();
        const bool ok = worker.database->status().canRead();
        read(ok, ok ? worker.database->connection() : QSqlDatabase());
    });
}

// The status is published whether or not clearing worked, so anything watching sees the state
// after the attempt.
bool PracticeRecorder::clear()
{
    if (closed_)
        return false;
    bool ok = false;
    runAndWait([&](Worker &worker) {
        worker.openForWriting();
        ok = worker.database->clear();
        worker.publish(worker.database->status());
    });
    return ok;
}

// Shared gate for the player calls. Writing checks the worker's canWrite(), and reading checks the
// status. When the check fails, job never runs and the result is false. The connection is copied
// to a local because job takes a non-const reference.
bool PracticeRecorder::onRecord(bool writing, const std::function<bool(QSqlDatabase &)> &job)
{
    if (closed_)
        return false;
    bool ok = false;
    runAndWait([&](Worker &worker) {
        if (writing)
            worker.openForWriting();
        else
            worker.openForReading();
        if (writing ? !worker.database->canWrite() : !worker.database->status().canRead())
            return;
        QSqlDatabase database = worker.database->connection();
        ok = job(database);
    });
    return ok;
}

// This only looks at the path and never opens the file, so asking creates nothing. A dangling link
// still counts as a record, because exists() follows the link but isSymLink() does not. A closed
// recorder answers false.
bool PracticeRecorder::noRecordYet()
{
    if (closed_)
        return false;
    bool none = false;
    runAndWait([&](Worker &worker) {
        const QFileInfo file(PracticeDatabase::fileIn(worker.folder()));
        none = !worker.database && !file.exists() && !file.isSymLink();
    });
    return none;
}

void PracticeRecorder::readPracticeHistoryLater(qint64 playerId, HistoryRead done)
{
    if (closed_)
        return;
    post([playerId, done = std::move(done)](Worker &worker) {
        worker.openForReading();
        PracticeHistory history;
        const bool ok = worker.database->status().canRead()
            && PracticePlayers::readHistory(worker.database->connection(), playerId, &history);
        // On failure, done gets an empty history rather than one that was partly filled.
        done(ok, ok ? history : PracticeHistory{});
    });
}

} // namespace pelorin
