// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeStoreStatus.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pelorin {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(pelorin::PracticeStoreStatus)
};

QString openingProblem(const PracticeStoreStatus &status)
{
    const QString file = status.file;
    switch (status.opening) {
    case PracticeStoreStatus::Opening::NotYet:
    case PracticeStoreStatus::Opening::Ready:
    case PracticeStoreStatus::Opening::ReadOnly:
        return {};
    case PracticeStoreStatus::Opening::Damaged:
        return Text::tr("练习记录文件坏了，也没法把它移开，新的练习不会记下：%1").arg(file);
    case PracticeStoreStatus::Opening::NewerSchema:
        return Text::tr("练习记录是新版本的游戏写的，这个版本读不了，也不会改动它：%1").arg(file);
    case PracticeStoreStatus::Opening::Locked:
        return Text::tr("练习记录正被别的程序占用，现在读不了：%1").arg(file);
    case PracticeStoreStatus::Opening::FolderInPlace:
        return Text::tr("练习记录的位置上是一个文件夹，不是记录文件：%1").arg(file);
    case PracticeStoreStatus::Opening::NoPermission:
        return Text::tr("没有权限读练习记录：%1").arg(file);
    case PracticeStoreStatus::Opening::CannotCreate:
        return Text::tr("最近的记录没有保存：没法在这里建立记录文件：%1").arg(file);
    case PracticeStoreStatus::Opening::Unreadable:
        return Text::tr("练习记录读不了（%1）：%2").arg(status.detail, file);
    }
    return {};
}

} // namespace

QString describe(const PracticeStoreStatus &status)
{
    const QString problem = openingProblem(status);
    if (!problem.isEmpty())
        return problem;
    if (status.writeFailed)
        return status.opening == PracticeStoreStatus::Opening::ReadOnly
            ? Text::tr("最近的记录没有保存：记录所在的文件夹不能写入。")
            : Text::tr("最近的记录没有保存。");
    if (!status.keptAside.isEmpty())
        return Text::tr("原来的练习记录文件坏了，已另存为 %1，新的记录从头开始。")
            .arg(QFileInfo(status.keptAside).fileName());
    return {};
}

} // namespace pelorin
