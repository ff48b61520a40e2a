// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/ClassOverview.h"
#include "classroom/ClassroomSettings.h"
#include "classroom/ClassroomStatus.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace pelorin {

class ClassroomServer;
class ClassroomServerThread;
struct ClassList;

// The record window's page "全班", for the teacher: each child's minutes
// and games this week, the sums learned of each set and their hardest
// sums, the sums the class finds hardest, the export of all of it, and the
// class list kept (add, rename, remove, a list read from a file). Everything
// is read on a thread of its own; a fault of the server or an account that
// is not the teacher's is one line, and the page stays empty.
class ClassOverviewPage : public QWidget {
    Q_OBJECT
public:
    explicit ClassOverviewPage(ClassroomConnection connection, QWidget *parent = nullptr);
    ~ClassOverviewPage() override;

    // Reads the overview afresh (overviewShown when it comes).
    void refresh();
    // Reads it unless it was read since the window opened.
    void readIfNotYet();
    void forget() { read_ = false; }

    void exportCsv();
    void addChild();
    void renameChild();
    void removeChild();
    void importClassList();

    // The standard dialogs, replaced by the tests. askName gets the title,
    // the question and the name now, and returns the name typed or nothing.
    std::function<std::optional<QString>(const QString &title, const QString &question, const QString &name)> askName;
    std::function<bool(const QString &question)> confirmRemove;
    std::function<QString(const QString &suggested)> chooseExportFile;
    std::function<QString()> chooseClassList;

    // For the tests.
    QLabel *statusLine() const { return statusLine_; }
    QLabel *resultLine() const { return resultLine_; }
    QTableWidget *childrenTable() const { return childrenTable_; }
    QTableWidget *classHardestTable() const { return classHardestTable_; }
    const ClassroomStatus &status() const { return status_; }
    const std::optional<ClassOverview> &overview() const { return overview_; }
    // The children's rows, tab-separated under the header, as Ctrl+C on the
    // page copies them for a spreadsheet.
    QString copiedRows() const;

signals:
    // The overview, or the line saying why there is none, is shown.
    void overviewShown();
    // A change of the class list is done, and its result line said.
    void classListKept();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showOverview(const ClassroomStatus &status, const std::optional<ClassOverview> &overview);
    void fillTables();
    // The child picked in the table, or nothing (said in the result line).
    const ChildOverview *pickedChild();
    // Runs a change of the class list on the thread, then reads again.
    void keep(std::function<QString(ClassroomServer &)> change);
    void setBusy(bool busy);
    static QString importReport(const ClassList &list, int added);

    std::unique_ptr<ClassroomServerThread> server_;
    std::optional<ClassOverview> overview_;
    ClassroomStatus status_;
    bool read_ = false;
    quint64 readings_ = 0;

    QLabel *statusLine_ = nullptr;
    QLabel *childrenLabel_ = nullptr;
    QTableWidget *childrenTable_ = nullptr;
    QLabel *hardestLabel_ = nullptr;
    QTableWidget *classHardestTable_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QPushButton *addButton_ = nullptr;
    QPushButton *renameButton_ = nullptr;
    QPushButton *removeButton_ = nullptr;
    QPushButton *importButton_ = nullptr;
    QPushButton *exportButton_ = nullptr;
    QLabel *resultLine_ = nullptr;
};

} // namespace pelorin
