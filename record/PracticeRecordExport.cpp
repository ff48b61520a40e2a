// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's CSV export: the file chosen, the export run on the
// recorder's thread with a progress dialog that can stop it, and its end.
#include "PracticeRecordWindow.h"

#include "PracticeRecorder.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace pelorin {

// Asks for a file, then runs the export on the recorder's thread, with progress and the end queued
// back to this window's thread. A non-null exportStop_ marks an export as running, and only
// finishExport clears it.
void PracticeRecordWindow::exportCsv()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no usable documents folder, the suggested file goes in the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested =
        QDir(folder).filePath(tr("练习记录-%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    // Without a chooser, or when the choice is cancelled, the name is empty and nothing is
    // exported.
    QString file = chooseExportFile ? chooseExportFile(suggested) : QString();
    if (file.isEmpty())
        return;
    // A name with no suffix gets ".csv"; a name that has any suffix is kept as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    if (exportStop_)
        return; // one export at a time

    // The flag is shared: the dialog's cancel sets it on this thread and the progress callback
    // reads it on the recorder's thread. The shared pointer keeps it alive even after exportStop_
    // is reset.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    exportStop_ = stop;
    exportButton_->setEnabled(false);
    resultLine_->clear();
    setDetails(QString());
    // The range is in thousandths of the rows.
    exportProgress_ = new QProgressDialog(tr("正在导出练习记录…"), tr("取消"), 0, 1000, this);
    exportProgress_->setObjectName(QStringLiteral("exportProgress"));
    exportProgress_->setWindowTitle(tr("导出CSV"));
    exportProgress_->setWindowModality(Qt::WindowModal);
    // Reaching the maximum neither resets nor hides the dialog; finishExport deletes it.
    exportProgress_->setAutoReset(false);
    exportProgress_->setAutoClose(false);
    // A short export never shows the dialog: it appears only after 300 ms.
    exportProgress_->setMinimumDuration(300);
    exportProgress_->setValue(0);
    connect(exportProgress_, &QProgressDialog::canceled, this, [stop] { *stop = true; });

    auto progress = [this, stop](qint64 written, qint64 rows) {
        // For example, 250 rows written of 1000 gives 250; a count of 0 rows gives 0 rather than
        // dividing by zero.
        const int permille = rows > 0 ? static_cast<int>(written * 1000 / rows) : 0;
        QMetaObject::invokeMethod(
            this,
            [this, permille] {
                // Progress can arrive after finishExport has deleted the dialog, hence the null
                // check. The cap of 999 keeps the bar short of full until the export has ended.
                if (exportProgress_)
                    exportProgress_->setValue(std::min(permille, 999));
            },
            Qt::QueuedConnection);
        // The callback returns whether to go on: false once cancel has been pressed.
        return !*stop;
    };
    recorder_.exportCsvLater(file, progress, [this, file](CsvOutcome outcome, const QString &error, const QString &detail) {
        QMetaObject::invokeMethod(
            this, [this, file, outcome, error, detail] { finishExport(file, outcome, error, detail); },
            Qt::QueuedConnection);
    });
}

void PracticeRecordWindow::finishExport(const QString &file, CsvOutcome outcome, const QString &error,
                                        const QString &detail)
{
    // Clearing the flag lets the next export start.
    exportStop_.reset();
    exportButton_->setEnabled(true);
    delete exportProgress_;
    exportProgress_ = nullptr;
    // Any other outcome shows the error on the result line and its detail below.
    if (outcome == CsvOutcome::Written) {
        resultLine_->setText(tr("已导出到 %1").arg(QDir::toNativeSeparators(file)));
        setDetails(QString());
    } else {
        resultLine_->setText(error);
        setDetails(detail);
    }
    emit exportFinished();
}

} // namespace pelorin
