// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeStoreStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelorin {

namespace {

// A bare holder that gives tr() the context pelorin::PracticeStoreStatus, so the free functions
// below look up their translations under that name.
struct StoreStatusText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::PracticeStoreStatus)
};

// States in which the file opened, or was never tried, give an empty string. That lets describe()
// go on to check for read-only and failed writes. Every other state gets its own line, naming the
// file with native separators.
QString openingProblem(const PracticeStoreStatus &status)
{
    const QString file = QDir::toNativeSeparators(status.file);
    switch (status.opening) {
    case PracticeStoreStatus::Opening::NotYet:
    case PracticeStoreStatus::Opening::Ready:
    case PracticeStoreStatus::Opening::ReadOnly:
        return {};
    case PracticeStoreStatus::Opening::Damaged:
        return StoreStatusText::tr("练习记录文件坏了，也没法把它移开，新的练习不会记下：%1").arg(file);
    case PracticeStoreStatus::Opening::NewerSchema:
        return StoreStatusText::tr("练习记录是新版本的游戏写的，这个版本读不了，也不会改动它：%1").arg(file);
    case PracticeStoreStatus::Opening::Locked:
        return StoreStatusText::tr("练习记录正被别的程序占用，现在读不了：%1").arg(file);
    case PracticeStoreStatus::Opening::FolderInPlace:
        return StoreStatusText::tr("练习记录的位置上是一个文件夹，不是记录文件：%1").arg(file);
    case PracticeStoreStatus::Opening::NoPermission:
        return StoreStatusText::tr("没有权限读练习记录：%1").arg(file);
    case PracticeStoreStatus::Opening::CannotCreate:
        return StoreStatusText::tr("最近的记录没有保存：没法在这里建立记录文件：%1").arg(file);
    case PracticeStoreStatus::Opening::Unreadable:
        return StoreStatusText::tr("练习记录读不了：%1").arg(file);
    case PracticeStoreStatus::Opening::NotOurs:
        return StoreStatusText::tr("这个文件不是Pelorin的练习记录，游戏不会改动它：%1").arg(file);
    case PracticeStoreStatus::Opening::LinkElsewhere:
        return StoreStatusText::tr("练习记录的位置上是一个链接，它指向的不是记录文件，游戏不会在那里建立记录：%1").arg(file);
    }
    // Reached only if opening holds a value outside the enum.
    return {};
}

// Gives the second half of the read-only line, which says why nothing can be written.
QString readOnlyReason(PracticeStoreStatus::ReadOnlyReason reason)
{
    switch (reason) {
    case PracticeStoreStatus::ReadOnlyReason::Folder:
        return StoreStatusText::tr("记录所在的文件夹不能写入。");
    case PracticeStoreStatus::ReadOnlyReason::File:
        return StoreStatusText::tr("练习记录文件设成了只读。");
    case PracticeStoreStatus::ReadOnlyReason::Link:
        return StoreStatusText::tr("练习记录是指向别的文件夹的链接，游戏只读不写。");
    }
    return {};
}

} // namespace

// The checks run in order of priority: an opening problem, then read-only, then a failed write,
// then a file kept aside. For example, ReadOnly with writeFailed and Folder gives the "not saved"
// prefix followed by the folder reason. A kept-aside file is shown by its file name only.
QString describe(const PracticeStoreStatus &status)
{
    const QString problem = openingProblem(status);
    if (!problem.isEmpty())
        return problem;
    if (status.opening == PracticeStoreStatus::Opening::ReadOnly)
        return (status.writeFailed ? StoreStatusText::tr("最近的记录没有保存：") : StoreStatusText::tr("练习记录只能看，新的练习不会记下："))
            + readOnlyReason(status.readOnlyBecause);
    if (status.writeFailed)
        return StoreStatusText::tr("最近的记录没有保存。");
    if (!status.keptAside.isEmpty())
        return StoreStatusText::tr("原来的练习记录文件坏了，已另存为 %1，新的记录从头开始。").arg(QFileInfo(status.keptAside).fileName());
    return {};
}

// Kept apart from describe() so that it can be shown alongside the status line. Both paths are
// shown in full.
QString describeRecordLeftBehind(const PracticeStoreStatus &status)
{
    if (status.recordLeftBehind.isEmpty())
        return {};
    return StoreStatusText::tr("游戏所在的文件夹不能写入，练习记录改存在 %1。原来的记录还在 %2，这里不显示。")
        .arg(QDir::toNativeSeparators(status.file), QDir::toNativeSeparators(status.recordLeftBehind));
}

} // namespace pelorin
