// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows in each of its languages, offscreen: a language picked
// from "设置" re-translates the menus and the open windows at once; in every
// language and at every window size no label, button, tab or menu title is
// cut off; Qt's own file dialog speaks the language too. Screenshots of the
// windows go to PELORIN_SCREENSHOTS when it names a folder.
#include "window/MainWindow.h"
#include "window/SettingsMenu.h"
#include "settings/Settings.h"

#include "help/HowToPlayWindow.h"
#include "record/ClassOverviewPage.h"
#include "record/PracticeMasteryPage.h"
#include "record/PracticeRecordWindow.h"
#include "scores/HighScoreWindow.h"
#include "zoom/WindowZoom.h"
#include "ScratchConfigFolder.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

// Registers LanguageChoice with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it
// through the data tables of nothingIsCutOff and fileDialogSpeaksTheLanguage.
Q_DECLARE_METATYPE(pelorin::LanguageChoice)

namespace {

// Drops every '&' so that a mnemonic marker is neither measured nor compared as text: "&Save"
// becomes "Save". The text is taken by value, so the caller's string is left as it was.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// What is cut off in the window, one line each: "kind 'text' needs N, has M".
QStringList clipped(QWidget *window)
{
    QStringList found;
    // A widget counts only if it would be visible whenever the window is, and if it has been given
    // some width. This leaves out the pages of a tab widget that are not current, and widgets that
    // are not laid out yet.
    const auto shown = [window](QWidget *widget) { return widget->isVisibleTo(window) && widget->width() > 0; };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!shown(label) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        QSize needed;
        // A wrapping label is measured at its own contents width, so a long text adds lines and
        // the needed height grows. A label that does not wrap needs its widest line across, and
        // one font height for each line: "ab\nc" needs the advance of "ab" by two heights.
        if (label->wordWrap()) {
            needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text()).size();
        } else {
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString &line : lines)
                widest = qMax(widest, metrics.horizontalAdvance(line));
            needed = QSize(widest, metrics.height() * int(lines.size()));
        }
        // Either dimension over the contents rect counts as cut. Only the first 30 characters of
        // the text go into the report.
        if (needed.width() > room.width() || needed.height() > room.height())
            found << QStringLiteral("label '%1' needs %2x%3, has %4x%5")
                         .arg(label->text().left(30))
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height());
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!shown(button) || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        // The room is the style's contents rectangle for a button of this size, which is narrower
        // than the button itself. The text is measured without its '&'.
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(plain(button->text()));
        if (needed > room)
            found << QStringLiteral("button '%1' needs %2, has %3").arg(button->text()).arg(needed).arg(room);
    }
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        if (!shown(tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect rect = tabs->tabRect(i);
            const int needed = tabs->fontMetrics().horizontalAdvance(plain(tabs->tabText(i)));
            // A tab is cut when its text is wider than the tab, or when the tab reaches past the
            // bar's right edge and is partly out of view.
            if (needed > rect.width() || rect.right() > tabs->width())
                found << QStringLiteral("tab '%1' needs %2, has %3").arg(tabs->tabText(i)).arg(needed).arg(rect.width());
        }
    }
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        // The needed width is the title's advance plus 16. It is compared only while the box is
        // shown.
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
        if (shown(box) && needed > box->width())
            found << QStringLiteral("group '%1' needs %2, has %3").arg(box->title()).arg(needed).arg(box->width());
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!shown(combo))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (needed > room)
                found << QStringLiteral("choice '%1' needs %2, has %3").arg(combo->itemText(i)).arg(needed).arg(room);
        }
    }
    for (QChartView *view : window->findChildren<QChartView *>()) {
        if (!shown(view) || !view->chart())
            continue;
        const int needed = QFontMetrics(view->chart()->titleFont()).horizontalAdvance(view->chart()->title());
        // The chart's title is measured in the chart's own title font, against the viewport's
        // width less 8.
        const int room = view->viewport()->width() - 8;
        if (needed > room)
            found << QStringLiteral("chart '%1' needs %2, has %3").arg(view->chart()->title()).arg(needed).arg(room);
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // Titles that do not fit go behind the menu bar's extension button.
        const int needed = main->menuBar()->sizeHint().width();
        // The menu bar's size hint covers all of its titles. A bar narrower than that hint is
        // reported.
        if (needed > main->menuBar()->width())
            found << QStringLiteral("menu bar needs %1, has %2").arg(needed).arg(main->menuBar()->width());
    }
    return found;
}

// The top-level menu titles, in the menu bar's order, as the actions give them.
QStringList menuTitles(MainWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

void keepScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("PELORIN_SCREENSHOTS");
    // An unset or empty PELORIN_SCREENSHOTS skips the screenshot. Otherwise the folder is made as
    // needed, and the window's grab goes to name.png inside it.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TranslatedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // The settings go to the game's own file name, in the scratch folder.
    // The system names a classroom server that is not there: the record
    // window has its page "全班", with the line that says so.
    void initTestCase()
    {
        // The application name gives the "pelorin" folder in which the settings are looked up.
        // XDG_CONFIG_DIRS then points the system-wide search at system_, so a window built in init
        // reads this classroom host: a path in the scratch folder where nothing exists.
        QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
        QDir(system_.path()).mkpath(QStringLiteral("pelorin"));
        QFile settings(system_.filePath(QStringLiteral("pelorin/pelorin.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[classroom]\nhost=" + system_.filePath(QStringLiteral("no-server")).toUtf8()
                       + "\ndatabase=pelorin\nuser=teacher\n");
        settings.close();
        qputenv("XDG_CONFIG_DIRS", system_.path().toLocal8Bit());
    }
    void init();
    void cleanup();
    void menusAndOpenWindowsRetranslate();
    void nothingIsCutOff_data();
    void nothingIsCutOff();
    void fileDialogSpeaksTheLanguage_data();
    void fileDialogSpeaksTheLanguage();

private:
    void openEveryWindow();

    // config_ holds the user's settings folder. The settings file in it is deleted before each
    // test.
    ScratchConfigFolder config_;
    // data_ serves both as XDG_DATA_HOME and as the top ten's list folder, for every test.
    QTemporaryDir data_;
    QTemporaryDir system_;
    // Each test gets a fresh window: it is made in init and deleted in cleanup.
    MainWindow *window_ = nullptr;
};

void TranslatedWindowsTest::init()
{
    // The previous test may have stored a language; for example, English makes
    // Settings().language() read "en". Removing the file lets every window start from the system's
    // language.
    QFile::remove(config_.path() + QStringLiteral("/pelorin/pelorin.conf"));
    // XDG_DATA_HOME is set before the window is built, so that whatever the window reads from the
    // data home at construction comes from the scratch folder.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    window_ = new MainWindow;
    window_->highScoreWindow().listFolder = data_.path();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TranslatedWindowsTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void TranslatedWindowsTest::openEveryWindow()
{
    window_->openHowToPlay();
    // The record window has to be open before its totals label is looked up and waited on.
    window_->openPracticeRecord();
    // The record's figures come from the recorder's thread; the layouts
    // settle once they are in.
    const QLabel *totals = window_->practiceRecordWindow().findChild<QLabel *>(QStringLiteral("totalsLabel"));
    QVERIFY(QTest::qWaitFor([&] { return !totals->text().isEmpty(); }));
    HighScoreWindow &scores = window_->highScoreWindow();
    // The top ten is given a mode and a new score before it opens. processEvents then lets the
    // layouts of all three windows run before anything is measured.
    scores.mode = 2;
    scores.newScore = 900;
    scores.open();
    QCoreApplication::processEvents();
}

void TranslatedWindowsTest::menusAndOpenWindowsRetranslate()
{
    // The test's locale is C: none of the game's languages, so its own.
    const QStringList chinese{"开始", "视图", "记录", "玩家", "设置", "帮助"};
    QCOMPARE(menuTitles(*window_), chinese);
    openEveryWindow();
    // The Chinese help text and window size are kept, so that after the round trip through English
    // and Traditional Chinese they can be compared word for word and pixel for pixel.
    const QString chineseHelp = window_->helpWindow().helpTextLabel()->text();
    const QSize chineseHelpSize = window_->helpWindow().size();

    SettingsMenu &settings = window_->settingsMenu();
    settings.languageAction(LanguageChoice::English)->trigger();
    const QStringList english{"Play", "View", "Record", "Players", "Settings", "Help"};
    // QTRY_COMPARE waits until the titles change, because the retranslation need not have happened
    // by the time trigger returns.
    QTRY_COMPARE(menuTitles(*window_), english);
    QCOMPARE(window_->windowZoom().action(WindowSize::Double)->text(), QStringLiteral("Double Size"));
    QCOMPARE(settings.languageAction(LanguageChoice::FollowSystem)->text(), QStringLiteral("System Default"));
    QCOMPARE(window_->helpWindow().windowTitle(), QStringLiteral("How to Play"));
    QVERIFY(window_->helpWindow().helpTextLabel()->text().startsWith(QStringLiteral("What it is for")));
    // The English text is longer: the window grows rather than cut it off.
    QVERIFY(window_->helpWindow().height() >= chineseHelpSize.height());
    QCOMPARE(window_->highScoreWindow().windowTitle(), QStringLiteral("Top Ten"));
    QCOMPARE(window_->highScoreWindow().titleLabel()->text(), QStringLiteral("You made the top ten! Name:"));
    QCOMPARE(window_->highScoreWindow().okButton()->text(), QStringLiteral("OK"));
    PracticeRecordWindow &record = window_->practiceRecordWindow();
    QCOMPARE(record.windowTitle(), QStringLiteral("Practice Record"));
    QCOMPARE(record.pages()->tabText(2), QStringLiteral("Hardest Sums"));
    QCOMPARE(record.modeChooser()->itemText(1), QStringLiteral("Adding within 10"));
    QCOMPARE(record.pages()->tabText(3), QStringLiteral("Sums Known"));
    QCOMPARE(record.pages()->tabText(4), QStringLiteral("Class"));
    QCOMPARE(record.classPage()->findChild<QPushButton *>(QStringLiteral("classExportButton"))->text(),
             QStringLiteral("Export the class as CSV…"));
    auto *masteryExport = record.pages()->widget(3)->findChild<QPushButton *>(QStringLiteral("masteryExportButton"));
    QVERIFY(masteryExport);
    QCOMPARE(masteryExport->text(), QStringLiteral("Export Sums Known CSV…"));
    QCOMPARE(window_->findChild<QAction *>(QStringLiteral("practiceRoundAction"))->text(), QStringLiteral("Tricky Sums"));
    // A fresh Settings reads back what the menu stored. After "System Default", the stored value
    // is "system".
    QCOMPARE(Settings().language(), QStringLiteral("en"));

    settings.languageAction(LanguageChoice::TraditionalChinese)->trigger();
    QTRY_COMPARE(menuTitles(*window_), (QStringList{"開始", "檢視", "紀錄", "玩家", "設定", "說明"}));
    QCOMPARE(window_->highScoreWindow().okButton()->text(), QStringLiteral("確定"));
    QCOMPARE(record.modeChooser()->itemText(0), QStringLiteral("示範"));

    // Back to the system's: everything as it was, word for word.
    settings.languageAction(LanguageChoice::FollowSystem)->trigger();
    QTRY_COMPARE(menuTitles(*window_), chinese);
    QCOMPARE(window_->helpWindow().helpTextLabel()->text(), chineseHelp);
    QCOMPARE(window_->helpWindow().size(), chineseHelpSize);
    QCOMPARE(window_->highScoreWindow().titleLabel()->text(), QStringLiteral("恭喜恭喜!您上榜了。您的大名:"));
    QCOMPARE(record.windowTitle(), QStringLiteral("练习记录"));
    QCOMPARE(masteryExport->text(), QStringLiteral("导出掌握情况CSV…"));
    QCOMPARE(Settings().language(), QStringLiteral("system"));
}

void TranslatedWindowsTest::nothingIsCutOff_data()
{
    // Each row names a language; the name column is used only in the screenshot file names.
    QTest::addColumn<LanguageChoice>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("simplified") << LanguageChoice::SimplifiedChinese << QStringLiteral("zh_CN");
    QTest::newRow("traditional") << LanguageChoice::TraditionalChinese << QStringLiteral("zh_TW");
    QTest::newRow("English") << LanguageChoice::English << QStringLiteral("en");
}

void TranslatedWindowsTest::nothingIsCutOff()
{
    QFETCH(LanguageChoice, language);
    QFETCH(QString, name);
    // The language is chosen directly rather than through its action. processEvents delivers the
    // change before the windows are opened.
    window_->settingsMenu().chooseLanguage(language);
    QCoreApplication::processEvents();
    openEveryWindow();

    // Every cut is collected rather than failing at the first one, so a single run reports all of
    // them together at the end.
    QStringList found;
    const auto check = [&found](QWidget *window, const QString &where) {
        // Figures come from the recorder's thread: a label given new text
        // takes its room at the next layout. What stays cut off is reported.
        (void)QTest::qWaitFor([window] { return clipped(window).isEmpty(); }, 500);
        for (const QString &cut : clipped(window))
            found << where + QStringLiteral(": ") + cut;
    };
    // The main window is checked at each of the three zoom sizes. It goes back to Standard before
    // its screenshot is taken.
    for (WindowSize size : {WindowSize::Standard, WindowSize::OneAndAHalf, WindowSize::Double}) {
        window_->windowZoom().choose(size);
        check(window_, QStringLiteral("main window at %1").arg(WindowSizes::nameOf(size)));
    }
    window_->windowZoom().choose(WindowSize::Standard);
    keepScreenshot(window_, QStringLiteral("main-") + name);

    HowToPlayWindow &help = window_->helpWindow();
    check(&help, QStringLiteral("help"));
    keepScreenshot(&help, QStringLiteral("help-") + name);

    // The top ten's title line in each of its states, with the name box
    // where that state shows it: a title that takes two lines must not run
    // into it.
    HighScoreWindow &scores = window_->highScoreWindow();
    // These are the same texts in every language row. takesName says whether the name box and the
    // OK button are shown with that title.
    const struct {
        const char *title;
        bool takesName;
    } titles[] = {{"恭喜恭喜!您上榜了。您的大名:", true},
                  {"保存失败，名字没有记上。", true},
                  {"排行榜", false},
                  {"排行榜读取失败。", false},
                  {"排行榜只能看，名字不能保存。", false},
                  {"排行榜文件设成了只读，名字不会保存。", false},
                  {"刚才有人存了更高的分数，您的分数没能留在排行榜上。", false}};
    scores.setTitle(titles[0].title);
    // The height of the first title, with the name box shown, is the one-line height. Any title
    // that takes a name and makes the label taller than this is reported.
    const int oneLine = scores.titleLabel()->height();
    for (const auto &[title, takesName] : titles) {
        // States that take no name hide the box and the button, so the title can use their room.
        scores.nameEdit()->setVisible(takesName);
        scores.okButton()->setVisible(takesName);
        scores.setTitle(title);
        check(&scores, QStringLiteral("top ten"));
        if (takesName && scores.titleLabel()->height() > oneLine)
            found << QStringLiteral("top ten: title '%1' runs into the name box").arg(scores.titleLabel()->text());
    }
    keepScreenshot(&scores, QStringLiteral("topten-longest-") + name);
    // The name-entry state is restored, so that the last screenshot shows the top ten with the
    // name box.
    scores.nameEdit()->setVisible(true);
    scores.okButton()->setVisible(true);
    scores.setTitle("恭喜恭喜!您上榜了。您的大名:");
    keepScreenshot(&scores, QStringLiteral("topten-") + name);

    PracticeRecordWindow &record = window_->practiceRecordWindow();
    for (int page = 0; page < record.pages()->count(); ++page) {
        record.pages()->setCurrentIndex(page);
        // A page's figures are read when it is first shown.
        if (auto *mastery = qobject_cast<PracticeMasteryPage *>(record.pages()->widget(page))) {
            // A result of wait that is false is not a failure here: the page is checked however
            // long its figures take. The class page gets the longer wait, and its status line must
            // be showing because the server is missing.
            QSignalSpy shown(mastery, &PracticeMasteryPage::masteryShown);
            (void)shown.wait(5000);
        } else if (auto *classPage = qobject_cast<ClassOverviewPage *>(record.pages()->widget(page))) {
            QSignalSpy shown(classPage, &ClassOverviewPage::overviewShown);
            (void)shown.wait(10000);
            if (classPage->statusLine()->isHidden())
                found << QStringLiteral("record, page %1: no line for the missing server").arg(page);
        } else {
            QTest::qWait(50);
        }
        check(&record, QStringLiteral("record, page %1").arg(page));
    }
    record.pages()->setCurrentIndex(0);
    keepScreenshot(&record, QStringLiteral("record-") + name);
    // At the record window's minimum size, the texts must still fit within the floor that its own
    // layout sets. The class page, with its status line, is checked at that size as well.
    record.resize(record.minimumSize());
    check(&record, QStringLiteral("record at its smallest"));
    record.pages()->setCurrentWidget(record.classPage());
    check(&record, QStringLiteral("record's class page at its smallest"));
    keepScreenshot(&record, QStringLiteral("record-class-smallest-") + name);

    // If anything was cut, the test fails and lists each cut on its own line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TranslatedWindowsTest::fileDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<LanguageChoice>("language");
    // These are the texts that the save and cancel buttons should carry in each language, without
    // mnemonics.
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("simplified") << LanguageChoice::SimplifiedChinese << QStringLiteral("保存") << QStringLiteral("取消");
    QTest::newRow("traditional") << LanguageChoice::TraditionalChinese << QStringLiteral("儲存") << QStringLiteral("取消");
    QTest::newRow("English") << LanguageChoice::English << QStringLiteral("Save") << QStringLiteral("Cancel");
}

void TranslatedWindowsTest::fileDialogSpeaksTheLanguage()
{
    QFETCH(LanguageChoice, language);
    QFETCH(QString, save);
    QFETCH(QString, cancel);
    window_->settingsMenu().chooseLanguage(language);
    // Qt's own dialog, as the record's export opens it where there is no
    // desktop's own.
    QFileDialog dialog(window_, QStringLiteral("CSV"), data_.path());
    // Without this option, a desktop's own dialog could be shown, and it has no QDialogButtonBox
    // to look into. AcceptSave makes the accept button a save button.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList buttons;
    for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
        buttons << plain(button->text());
    // filter matches substrings, case-sensitively. There must be exactly one button containing
    // each text, and on failure all the button texts are listed.
    QVERIFY2(buttons.filter(save).size() == 1 && buttons.filter(cancel).size() == 1, qPrintable(buttons.join(", ")));
    dialog.close();
}

QTEST_MAIN(TranslatedWindowsTest)
#include "TranslatedWindowsTest.moc"
