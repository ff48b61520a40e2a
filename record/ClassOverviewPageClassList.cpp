// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class list, kept from the page 全班: add, rename, remove a
// child, or read a list from a file.
#include "ClassOverviewPage.h"

#include "classroom/ClassListFile.h"
#include "classroom/ClassroomServerThread.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace pelorin {

const ChildOverview *ClassOverviewPage::pickedChild()
{
    // currentRow is -1 with no current row, and item() then gives null.
    const QTableWidgetItem *item = childrenTable_->item(childrenTable_->currentRow(), 0);
    // It needs an overview, a name cell and a selection, and the id is matched against overview_.
    // The returned pointer points into overview_ and lasts only until showOverview replaces it, so
    // callers copy the id and name before opening a modal dialog, whose event loop can deliver a
    // queued reply.
    if (overview_ && item && childrenTable_->selectionModel()->hasSelection()) {
        const QString id = item->data(Qt::UserRole).toString();
        for (const ChildOverview &child : overview_->children) {
            if (child.playerId == id)
                return &child;
        }
    }
    // Also reached when the row's id matches no child.
    resultLine_->setText(tr("请先在表里选一个同学。"));
    return nullptr;
}

void ClassOverviewPage::keep(std::function<QString(ClassroomServer &)> change)
{
    // Taking a new number drops any read still under way, so the overview read right after the
    // change is the one shown.
    const quint64 reading = ++readings_;
    setBusy(true);
    resultLine_->setText(tr("正在改班级名单…"));
    const QDateTime now = QDateTime::currentDateTime();
    // The change and the read after it run as one job on the server's thread, so the overview
    // shown already includes the change.
    server_->post([this, reading, now, change = std::move(change)](ClassroomServer &server) {
        const QString result = change(server);
        std::optional<ClassOverview> overview = server.overview(now);
        const ClassroomStatus status = server.status();
        QMetaObject::invokeMethod(
            this,
            [this, reading, result, status, overview = std::move(overview)] {
                // A stale reply does not touch the tables or the busy state, but its result line
                // is still shown and classListKept still emitted, so every change is reported.
                if (reading == readings_)
                    showOverview(status, overview);
                resultLine_->setText(result);
                emit classListKept();
            },
            Qt::QueuedConnection);
    });
}

void ClassOverviewPage::addChild()
{
    // No askName function counts as cancelled.
    const std::optional<QString> name = askName ? askName(tr("添加同学"), tr("新同学的名字："), QString()) : std::nullopt;
    if (!name)
        return;
    // The name is checked here before posting, so a bad name is reported at once. addPlayer on the
    // server may still refuse, and its problem becomes the result line.
    if (const QString problem = ClassroomServer::nameProblem(*name); !problem.isEmpty()) {
        resultLine_->setText(problem);
        return;
    }
    const QString trimmed = name->trimmed();
    keep([trimmed](ClassroomServer &server) {
        QString problem;
        return server.addPlayer(trimmed, &problem) ? tr("“%1”加到班上了。").arg(trimmed) : problem;
    });
}

void ClassOverviewPage::renameChild()
{
    const ChildOverview *child = pickedChild();
    if (!child)
        return;
    const QString id = child->playerId;
    const QString old = child->name;
    const std::optional<QString> name = askName ? askName(tr("改名字"), tr("“%1”的新名字：").arg(old), old) : std::nullopt;
    // A name that trims to the old one does nothing and says nothing.
    if (!name || name->trimmed() == old)
        return;
    if (const QString problem = ClassroomServer::nameProblem(*name); !problem.isEmpty()) {
        resultLine_->setText(problem);
        return;
    }
    const QString trimmed = name->trimmed();
    // The job captures the id and names by value, not the child, since overview_ may be replaced
    // before the job runs.
    keep([id, old, trimmed](ClassroomServer &server) {
        QString problem;
        return server.renamePlayer(id, trimmed, &problem) ? tr("“%1”改名为“%2”了。").arg(old, trimmed) : problem;
    });
}

void ClassOverviewPage::removeChild()
{
    const ChildOverview *child = pickedChild();
    if (!child)
        return;
    const QString id = child->playerId;
    const QString name = child->name;
    const QString question = tr("要把“%1”从班上删掉吗？\n\n服务器上这个同学的全部练习记录也会一起删掉，不能恢复。"
                                "各台电脑上自己的记录不受影响。")
                                 .arg(name);
    // No confirm function, or a refusal, removes nothing.
    if (!confirmRemove || !confirmRemove(question))
        return;
    keep([id, name](ClassroomServer &server) {
        if (server.removePlayer(id))
            return tr("“%1”和这个同学在服务器上的记录已经删掉了。").arg(name);
        // removePlayer gives no text of its own, so the server's status explains the failure, with
        // a plain line when the status describes as nothing.
        const QString line = describe(server.status());
        return line.isEmpty() ? tr("没能删掉“%1”。").arg(name) : line;
    });
}

QString ClassOverviewPage::importReport(const ClassList &list, int added)
{
    // %n picks the plural form of the language from the count.
    QStringList lines{tr("从名单加了 %n 个同学。", nullptr, added)};
    if (!list.problems.empty()) {
        const QLocale locale;
        lines << tr("有 %n 行没有加：", nullptr, static_cast<int>(list.problems.size()));
        // At most ten problems are listed, each with its text cut to 40 characters. Example: 13
        // problems give ten lines, then "……还有 3 行".
        constexpr std::size_t shown = 10;
        for (std::size_t i = 0; i < list.problems.size() && i < shown; ++i) {
            const ClassListProblem &problem = list.problems[i];
            lines << tr("第%1行“%2”：%3").arg(locale.toString(problem.line), problem.text.left(40), problem.problem);
        }
        if (list.problems.size() > shown)
            lines << tr("……还有 %n 行。", nullptr, static_cast<int>(list.problems.size() - shown));
    }
    return lines.join(QLatin1Char('\n'));
}

void ClassOverviewPage::importClassList()
{
    const QString path = chooseClassList ? chooseClassList() : QString();
    if (path.isEmpty())
        return;
    QFile file(path);
    const QFileInfo info(path);
    // A file that is too big is told apart from one that is not a file or fails to open, and each
    // gets its own line.
    if (!info.isFile() || info.size() > maxClassListBytes || !file.open(QIODevice::ReadOnly)) {
        resultLine_->setText(info.isFile() && info.size() > maxClassListBytes
                                 ? tr("这个文件太大了，不像是一个班的名单。")
                                 : tr("读不了这个文件：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The read is bounded at one byte past the limit, even if the file grew after the size check.
    const ClassList read = readClassList(file.read(maxClassListBytes + 1));
    if (!read.unreadable.isEmpty()) {
        resultLine_->setText(read.unreadable);
        return;
    }
    // The parsed list is copied into the job, and each name is added on its own. A refused name
    // joins the parse problems with its line number.
    keep([read](ClassroomServer &server) {
        ClassList list = read;
        int added = 0;
        for (const ClassListName &name : read.names) {
            QString problem;
            if (server.addPlayer(name.name, &problem))
                ++added;
            else
                list.problems.push_back({name.line, name.name, problem});
        }
        std::stable_sort(list.problems.begin(), list.problems.end(),
                         [](const ClassListProblem &a, const ClassListProblem &b) { return a.line < b.line; });
        return importReport(list, added);
    });
}

} // namespace pelorin
