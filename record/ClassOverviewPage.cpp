// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassOverviewPage.h"
#include "RecordStatusLine.h"

#include "classroom/ClassListFile.h"
#include "classroom/ClassroomServerThread.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>

namespace pelorin {

namespace {

QTableWidget *makeTable(int columns, const QString &objectName)
{
    auto *table = new QTableWidget(0, columns);
    table->setObjectName(objectName);
    // Tab moves focus out of the table instead of from cell to cell, and with no edit triggers and
    // single whole-row selection the table is read-only and has at most one picked row, which
    // pickedChild relies on.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A table under its caption, as one part of the splitter; the caption's
// mnemonic goes to the table.
QTableWidget *addCaptionedTable(QSplitter *splitter, QLabel *caption, int columns, const QString &objectName)
{
    auto *part = new QWidget;
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption);
    QTableWidget *table = makeTable(columns, objectName);
    caption->setBuddy(table);
    column->addWidget(table);
    splitter->addWidget(part);
    return table;
}

// Only as many cells as given are written. The first and the last cell are left-aligned and the
// ones between are centred, so in the eight-column children table the name and the hardest sums
// are left-aligned. In the three-column table the last cell, the count of tries, is left-aligned
// too.
void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(column == 0 || column == cells.size() - 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                          : Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

// Falls back to the home folder when the platform gives no documents location, or gives one that
// is not an existing directory. Both the export's suggested file and the import dialog start here.
QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

// Logs only a status that is not ready and has a detail, so a ready status or one without a detail
// leaves no trace.
void logStatus(const ClassroomStatus &status)
{
    if (!status.ready() && !status.detail.isEmpty())
        qWarning("classroom: %s", qPrintable(status.detail));
}

} // namespace

// Nothing is read here. The server thread is owned through server_ for the page's whole life, and
// the first read waits for readIfNotYet or refresh. The dialog functions are set below, so tests
// replace them after construction.
ClassOverviewPage::ClassOverviewPage(ClassroomConnection connection, QWidget *parent)
    : QWidget(parent)
    , server_(std::make_unique<ClassroomServerThread>(std::move(connection)))
{
    setObjectName(QStringLiteral("classOverviewPage"));
    auto *layout = new QVBoxLayout(this);

    statusLine_ = makeRecordStatusLine(QStringLiteral("classStatusLine"));
    layout->addWidget(statusLine_);

    auto *splitter = new QSplitter(Qt::Vertical);
    childrenLabel_ = new QLabel;
    // Eight columns: name, minutes, games, one column per entry of a child's learned, then the
    // hardest sums. fillTables writes 3 + learned.size() + 1 cells, so four sets fill exactly
    // these columns.
    childrenTable_ = addCaptionedTable(splitter, childrenLabel_, 8, QStringLiteral("classChildrenTable"));
    hardestLabel_ = new QLabel;
    classHardestTable_ = addCaptionedTable(splitter, hardestLabel_, 3, QStringLiteral("classHardestTable"));
    // With stretch 2 and 1, the children table gets two thirds of any extra height and the class
    // table one third.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    // Neither table can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    // Two rows: the class list's four keep the window narrow in any language.
    auto *listButtons = new QHBoxLayout;
    auto *pageButtons = new QHBoxLayout;
    const auto button = [](QHBoxLayout *row, const char *name) {
        auto *made = new QPushButton;
        made->setObjectName(QLatin1String(name));
        row->addWidget(made);
        return made;
    };
    addButton_ = button(listButtons, "classAddButton");
    renameButton_ = button(listButtons, "classRenameButton");
    removeButton_ = button(listButtons, "classRemoveButton");
    importButton_ = button(listButtons, "classImportButton");
    listButtons->addStretch();
    refreshButton_ = button(pageButtons, "classRefreshButton");
    exportButton_ = button(pageButtons, "classExportButton");
    pageButtons->addStretch();
    layout->addLayout(listButtons);
    layout->addLayout(pageButtons);

    resultLine_ = new QLabel;
    resultLine_->setObjectName(QStringLiteral("classResultLine"));
    resultLine_->setTextFormat(Qt::PlainText);
    resultLine_->setWordWrap(true);
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(resultLine_);

    // WidgetWithChildrenShortcut makes Ctrl+C act only while focus is inside this page. It copies
    // the whole children table, whatever row is selected.
    auto *copy = new QShortcut(QKeySequence::Copy, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { QApplication::clipboard()->setText(copiedRows()); });

    connect(refreshButton_, &QPushButton::clicked, this, &ClassOverviewPage::refresh);
    connect(addButton_, &QPushButton::clicked, this, &ClassOverviewPage::addChild);
    connect(renameButton_, &QPushButton::clicked, this, &ClassOverviewPage::renameChild);
    connect(removeButton_, &QPushButton::clicked, this, &ClassOverviewPage::removeChild);
    connect(importButton_, &QPushButton::clicked, this, &ClassOverviewPage::importClassList);
    connect(exportButton_, &QPushButton::clicked, this, &ClassOverviewPage::exportCsv);

    // A cancelled dialog gives nothing; the typed text comes back untrimmed, and the callers trim
    // it.
    askName = [this](const QString &title, const QString &question, const QString &name) -> std::optional<QString> {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, title, question, QLineEdit::Normal, name, &ok);
        return ok ? std::optional<QString>(typed) : std::nullopt;
    };
    // Cancel is the default button, so Enter does not delete. Closing the box any way other than
    // the delete button returns false.
    confirmRemove = [this](const QString &question) {
        QMessageBox box(QMessageBox::Warning, tr("删除同学"), question, QMessageBox::NoButton, this);
        QPushButton *remove = box.addButton(tr("删除"), QMessageBox::DestructiveRole);
        box.setDefaultButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
        box.exec();
        return box.clickedButton() == remove;
    };
    // An empty path means cancelled, and exportCsv then does nothing.
    chooseExportFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("导出全班CSV"), suggested, tr("CSV 文件 (*.csv)"));
    };
    chooseClassList = [this] {
        return QFileDialog::getOpenFileName(this, tr("读入名单"), documentsFolder(),
                                            tr("名单 (*.csv *.txt);;所有文件 (*)"));
    };

    // Both need the widgets built. With no overview yet, setBusy(false) enables only the refresh
    // button.
    retranslate();
    setBusy(false);
}

ClassOverviewPage::~ClassOverviewPage() = default;

void ClassOverviewPage::retranslate()
{
    childrenLabel_->setText(tr("每个同学（这个星期；学会的题按四套题）："));
    childrenTable_->setAccessibleName(tr("每个同学"));
    childrenTable_->setHorizontalHeaderLabels({tr("姓名"), tr("本周练习"), tr("本周局数"), tr("10以内加法"),
                                               tr("10以内减法"), tr("20以内加法"), tr("20以内减法"),
                                               tr("最难的题（错/做）")});
    hardestLabel_->setText(tr("全班最难的题（最近四个星期）："));
    classHardestTable_->setAccessibleName(tr("全班最难的题"));
    classHardestTable_->setHorizontalHeaderLabels({tr("题目"), tr("错的次数"), tr("做过几次")});
    refreshButton_->setText(tr("刷新"));
    addButton_->setText(tr("添加同学…"));
    renameButton_->setText(tr("改名字…"));
    removeButton_->setText(tr("删除同学…"));
    importButton_->setText(tr("从文件读入名单…"));
    exportButton_->setText(tr("导出全班CSV…"));
}

void ClassOverviewPage::changeEvent(QEvent *event)
{
    // The result line is cleared because its text was made in the old language and is not kept to
    // be rebuilt. The status line is described again from the stored status_, and the tables are
    // refilled because their cells hold translated text. The status line's visibility stays as it
    // was.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        resultLine_->clear();
        const QString line = describe(status_);
        statusLine_->setText(line);
        fillTables();
    }
    QWidget::changeEvent(event);
}

void ClassOverviewPage::readIfNotYet()
{
    // read_ is set by refresh and cleared by forget, so this reads once until forget is called.
    if (!read_)
        refresh();
}

void ClassOverviewPage::refresh()
{
    read_ = true;
    // Each read and each class-list change takes the next number, and a reply whose number is no
    // longer the latest is dropped. Example: refresh takes 1, a change through keep takes 2, and
    // the refresh's reply, arriving with 1, shows nothing.
    const quint64 reading = ++readings_;
    resultLine_->setText(tr("正在读取全班的记录…"));
    setBusy(true);
    // Taken on the GUI thread at the click, so the week read is the week of the click, not of when
    // the thread gets to it.
    const QDateTime now = QDateTime::currentDateTime();
    // The job runs on the server's thread and uses only the server and captured values. The answer
    // comes back to this object's thread through the queued invocation below.
    server_->post([this, reading, now](ClassroomServer &server) {
        std::optional<ClassOverview> overview = server.overview(now);
        const ClassroomStatus status = server.status();
        QMetaObject::invokeMethod(
            this,
            [this, reading, status, overview = std::move(overview)] {
                if (reading != readings_)
                    return;
                // Clears the "reading" line only for the latest read.
                resultLine_->clear();
                showOverview(status, overview);
            },
            Qt::QueuedConnection);
    });
}

void ClassOverviewPage::showOverview(const ClassroomStatus &status, const std::optional<ClassOverview> &overview)
{
    // Both are stored first: fillTables and setBusy read overview_, and changeEvent re-describes
    // status_.
    status_ = status;
    overview_ = overview;
    logStatus(status);
    QString line = describe(status);
    // A missing overview with a status that describes as nothing is shown as a failure with no
    // detail, so an empty page always has a line saying why.
    if (!overview && line.isEmpty())
        line = describe(ClassroomStatus{ClassroomStatus::State::Failed, {}});
    statusLine_->setText(line);
    // The status line shows only when there is no overview.
    statusLine_->setVisible(!overview);
    fillTables();
    setBusy(false);
    emit overviewShown();
}

void ClassOverviewPage::fillTables()
{
    const QLocale locale;
    // clearContents deletes the items but keeps the row count; without an overview the rows go to
    // zero, and the label keeps retranslate's wording without a date.
    childrenTable_->clearContents();
    classHardestTable_->clearContents();
    if (!overview_) {
        childrenTable_->setRowCount(0);
        classHardestTable_->setRowCount(0);
        return;
    }
    childrenLabel_->setText(tr("每个同学（%1起的这个星期；学会的题按四套题）：")
                                .arg(locale.toString(overview_->weekStart, tr("M月d日", "the Monday the week starts"))));
    childrenTable_->setRowCount(static_cast<int>(overview_->children.size()));
    int row = 0;
    for (const ChildOverview &child : overview_->children) {
        QStringList hardest;
        for (const HardSum &sum : child.hardest)
            hardest << tr("%1（%2/%3）").arg(sum.question, locale.toString(sum.misses), locale.toString(sum.tries));
        // Minutes rounded to the nearest by integer division after adding half a minute: 89,999 ms
        // gives 119,999 / 60,000 = 1, and 90,000 ms gives 2.
        QStringList cells{child.name, tr("%1分钟").arg(locale.toString((child.msThisWeek + 30'000) / 60'000)),
                          locale.toString(child.gamesThisWeek)};
        for (const int learned : child.learned)
            cells << locale.toString(learned);
        // A child with no hard sums gets a dash. Otherwise the locale joins the list, so English
        // reads "a, b and c".
        cells << (hardest.isEmpty() ? QStringLiteral("—") : locale.createSeparatedList(hardest));
        setRow(childrenTable_, row, cells);
        // The player's id rides on the name cell, so pickedChild finds the child by id rather than
        // by row number.
        childrenTable_->item(row, 0)->setData(Qt::UserRole, child.playerId);
        ++row;
    }
    classHardestTable_->setRowCount(static_cast<int>(overview_->classHardest.size()));
    row = 0;
    for (const HardSum &sum : overview_->classHardest)
        setRow(classHardestTable_, row++, {sum.question, locale.toString(sum.misses), locale.toString(sum.tries)});
}

void ClassOverviewPage::setBusy(bool busy)
{
    // Having an overview is what enables the list and export buttons. Without one, or while busy,
    // only refresh can be pressed, and refresh is off while busy.
    const bool teacher = overview_.has_value();
    refreshButton_->setEnabled(!busy);
    for (QPushButton *button : {addButton_, renameButton_, removeButton_, importButton_, exportButton_})
        button->setEnabled(!busy && teacher);
}

QString ClassOverviewPage::copiedRows() const
{
    QStringList lines;
    QStringList cells;
    // The header line comes first, so with no overview the copy is the header alone.
    for (int column = 0; column < childrenTable_->columnCount(); ++column)
        cells << childrenTable_->horizontalHeaderItem(column)->text();
    lines << cells.join(QLatin1Char('\t'));
    for (int row = 0; row < childrenTable_->rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < childrenTable_->columnCount(); ++column) {
            const QTableWidgetItem *item = childrenTable_->item(row, column);
            // A missing item gives an empty cell, so every line keeps the same count of tabs.
            cells << (item ? item->text() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ClassOverviewPage::exportCsv()
{
    // Nothing to export without an overview.
    if (!overview_)
        return;
    // The suggested name carries today's date as eight digits, in the documents folder.
    const QString suggested = QDir(documentsFolder())
                                  .filePath(tr("全班-%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QString file = chooseExportFile ? chooseExportFile(suggested) : QString();
    if (file.isEmpty())
        return;
    // A suffix is added only when there is none, so "名单" becomes "名单.csv" while "名单.txt" is kept
    // as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    QString error;
    // Written on the GUI thread from the overview in memory, with no call to the server.
    if (writeClassOverviewCsv(*overview_, file, &error))
        resultLine_->setText(tr("已导出到 %1").arg(QDir::toNativeSeparators(file)));
    else
        resultLine_->setText(tr("没有导出：%1 写不进去（%2）。").arg(QDir::toNativeSeparators(file), error));
}

} // namespace pelorin
