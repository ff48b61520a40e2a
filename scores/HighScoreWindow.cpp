// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreWindow.h"

#include "look/GameFonts.h"
#include "settings/Folders.h"

#include <QCoreApplication>
#include <QPalette>

namespace pelorin {

namespace {

// The title texts: load and saveName put one of these into titleLabel_ in place of congratulation,
// and restoreLaidOutState puts congratulation back.
const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");
const QString listTitle = QStringLiteral("排行榜");
const QString readFailed = QStringLiteral("排行榜读取失败。");
const QString saveFailed = QStringLiteral("保存失败，名字没有记上。");
const QString readOnly = QStringLiteral("排行榜只能看，名字不能保存。");

// Row 0 starts at 80 and each later row 24 pixels lower, so row 9 starts at 296 and ends at 321,
// inside the 339-pixel height.
constexpr int rowY(int i) { return 80 + 24 * i; }

void setWhiteBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The copy takes row 0's geometry, font, palette and format but not its text, so a change to row
// 0's look carries over to every row. It starts hidden until showRows.
QLabel *copyOf(const QLabel *original, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setGeometry(original->geometry());
    label->setFont(original->font());
    label->setPalette(original->palette());
    label->setAutoFillBackground(original->autoFillBackground());
    label->setAlignment(original->alignment());
    label->setTextFormat(original->textFormat());
    label->setVisible(false);
    return label;
}

} // namespace

HighScoreWindow::HighScoreWindow(QWidget *mainWindow, std::function<void()> playChime)
    : SecondaryWindow(mainWindow, listTitle, {Qt::white, 9, QSize(312, 339)})
    , listFolder(pelorin::listFolder(QCoreApplication::applicationDirPath()))
    , playChime_(std::move(playChime))
    , list_(HighScoreList::fresh())
{
    setObjectName(QStringLiteral("HighScoreWindow"));
    // Single-shot: each busy save schedules at most one more try, 20 ms later from the event loop,
    // so the window never blocks while waiting.
    saveRetry_.setSingleShot(true);
    saveRetry_.setInterval(20);
    connect(&saveRetry_, &QTimer::timeout, this, &HighScoreWindow::saveName);

    titleLabel_ = new QLabel(congratulation, this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setGeometry(24, 16, 217, 25);
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setFont(GameFonts::secondaryWindowFont(9, true));
    QPalette red = titleLabel_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::Window, Qt::white);
    titleLabel_->setPalette(red);
    titleLabel_->setAutoFillBackground(true);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setGeometry(24, 40, 209, 25);
    // No longer than a line of the list file may hold.
    nameEdit_->setMaxLength(HighScoreList::maxNameLength);
    // The filter lets eventFilter drop keys aimed at the box for keysIgnoredMs after a player's
    // name is offered.
    nameEdit_->installEventFilter(this);
    // Enter goes through nameKeyPress with 13, so Enter and the button both end in confirmName.
    connect(nameEdit_, &QLineEdit::returnPressed, this, [this] { nameKeyPress(13); });

    okButton_ = new QPushButton(QStringLiteral("确认"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(248, 40, 41, 25);
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &HighScoreWindow::confirmName);
    setTabOrder(nameEdit_, okButton_);

    // Row 0 of each column; the others are made from it when the window loads.
    nameLabels_[0] = new QLabel(this);
    nameLabels_[0]->setGeometry(24, rowY(0), 81, 25);
    scoreLabels_[0] = new QLabel(this);
    scoreLabels_[0]->setGeometry(152, rowY(0), 89, 25);
    for (QLabel *label : {nameLabels_[0], scoreLabels_[0]}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWhiteBackground(label);
    }
    titleLabel_->setTextFormat(Qt::PlainText);
}

void HighScoreWindow::open()
{
    // Already open: the list and a name being typed stay as they are.
    const bool opening = !isVisible();
    // Loading only on a fresh opening keeps an open window's list and typed text. Invalidating
    // drops any earlier offer, so no keys are ignored unless a name is offered again.
    if (opening) {
        load();
        nameOffered_.invalidate();
    }
    // isHidden is used rather than isVisible because the window itself is not shown yet. The name
    // is offered only when load kept the name box, that is when the score qualifies.
    if (opening && !nameEdit_->isHidden() && !playerName.isEmpty()) {
        nameEdit_->setText(playerName);
        nameEdit_->selectAll();
        nameOffered_.start();
    }
    showInFront();
    // The window is shown by now, so isVisible here reflects whether load kept the name box.
    if (nameEdit_->isVisible())
        nameEdit_->setFocus(Qt::OtherFocusReason);
}

bool HighScoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
        || event->type() == QEvent::InputMethod;
    // Within keysIgnoredMs of the offer, presses, releases and input-method events for the box are
    // swallowed: a key at 300 ms is dropped, and one at 600 ms gets through. With no offer the
    // timer is invalid and nothing is dropped.
    if (watched == nameEdit_ && key && nameOffered_.isValid() && !nameOffered_.hasExpired(keysIgnoredMs))
        return true;
    return SecondaryWindow::eventFilter(watched, event);
}

void HighScoreWindow::restoreLaidOutState()
{
    // This undoes whatever an earlier opening or a failed save changed: the title, the hidden box
    // and button, and the old typed text.
    titleLabel_->setText(congratulation);
    nameEdit_->clear();
    nameEdit_->setVisible(true);
    okButton_->setVisible(true);
}

void HighScoreWindow::createRows()
{
    // Rows 1 to 9 are made on the first load only; later openings reuse them.
    if (nameLabels_[1])
        return;
    for (int i = 1; i < HighScoreList::entries; ++i) {
        nameLabels_[i] = copyOf(nameLabels_[0], this);
        scoreLabels_[i] = copyOf(scoreLabels_[0], this);
        nameLabels_[i]->move(nameLabels_[0]->x(), rowY(i));
        scoreLabels_[i]->move(scoreLabels_[0]->x(), rowY(i));
    }
}

void HighScoreWindow::load()
{
    // Each opening starts from the window as laid out.
    restoreLaidOutState();

    // The file is worked out from mode on every load, so changing mode between openings switches
    // lists.
    listFile_ = listFileName(listFolder, mode);
    const LoadedHighScores loaded = loadHighScores(listFile_);
    bool rowsShown = true;
    switch (loaded.outcome) {
    case LoadedHighScores::Outcome::Read:
        list_ = loaded.list;
        // With scores 100 down to 10 in steps of ten, a new score of 10 gives -1, and only the
        // list is shown.
        newRank_ = computeNewRank(list_, newScore);
        if (newRank_ < 0) {
            nameEdit_->setVisible(false);
            okButton_->setVisible(false);
            titleLabel_->setText(listTitle);
        }
        break;
    case LoadedHighScores::Outcome::Created:
    case LoadedHighScores::Outcome::CreateFailed:
        // A new list takes any score; a list that could not be written yet is
        // said when the name is saved.
        list_ = loaded.list;
        // Rank 0 is set outright because a fresh list holds only zeros and computeNewRank would
        // refuse a score of 0 or less.
        newRank_ = 0;
        break;
    case LoadedHighScores::Outcome::Unreadable:
        // Saving would replace a list we could not read: no name is taken.
        list_ = loaded.list;
        newRank_ = -1;
        // When nothing at all was read, the rows are blanked instead of showing the empty default
        // list.
        rowsShown = loaded.anythingRead;
        nameEdit_->setVisible(false);
        okButton_->setVisible(false);
        titleLabel_->setText(readFailed);
        break;
    case LoadedHighScores::Outcome::ReadOnly:
    case LoadedHighScores::Outcome::WriteProtected:
        // Shown, but a save would write outside the list's folder, or over
        // a list someone made read-only.
        list_ = loaded.list;
        newRank_ = -1;
        nameEdit_->setVisible(false);
        okButton_->setVisible(false);
        titleLabel_->setText(loaded.outcome == LoadedHighScores::Outcome::ReadOnly
                                 ? readOnly
                                 : tr("排行榜文件设成了只读，名字不会保存。"));
        break;
    }

    createRows();
    // After this every row is visible, including the hidden copies made by createRows.
    showRows(rowsShown);

    // The chime plays on every fresh load, whatever the outcome, before open brings the window
    // forward.
    if (playChime_)
        playChime_();
}

void HighScoreWindow::showRows(bool shown)
{
    for (int i = 0; i < HighScoreList::entries; ++i) {
        // With shown false each row is emptied but left visible, so the white row backgrounds
        // stay.
        nameLabels_[i]->setText(shown ? list_.topName[i] : QString());
        scoreLabels_[i]->setText(shown ? QString::number(list_.topScore[i]) : QString());
        nameLabels_[i]->setVisible(true);
        scoreLabels_[i]->setVisible(true);
    }
}

void HighScoreWindow::hideNameEntry(const QString &title)
{
    // Clearing newRank_ makes confirmName ignore any later Enter or click.
    newRank_ = -1;
    nameEdit_->setVisible(false);
    okButton_->setVisible(false);
    titleLabel_->setText(title);
}

void HighScoreWindow::nameKeyPress(int key)
{
    if (key == 13)
        confirmName();
}

void HighScoreWindow::confirmName()
{
    // An empty name, a list that takes no name, or a retry already waiting ends here; the last
    // case keeps a second click from starting a second retry chain.
    if (nameEdit_->text().isEmpty() || newRank_ < 0 || saveRetry_.isActive())
        return;
    // The deadline is set once per confirmation, and every retry from saveRetry_ shares it, so a
    // lock held the whole time ends as a failed save after about five seconds.
    saveDeadline_.setRemainingTime(savingWaitMs);
    saveName();
}

void HighScoreWindow::saveName()
{
    // Another copy of the game may have saved a name since the list was read.
    const SavedEntry saved = saveNewEntry(listFile_, nameEdit_->text(), newScore, list_, newRank_);
    switch (saved.outcome) {
    case SavedEntry::Outcome::Saved:
        // The saved list becomes the window's list for its next opening, and newRank_ at -1 stops
        // any further save.
        list_ = saved.list;
        newRank_ = -1;
        close();
        return;
    case SavedEntry::Outcome::NoLongerQualifies:
        // The rows now show the list that pushed this score out, and the name entry is removed.
        list_ = saved.list;
        showRows(true);
        hideNameEntry(tr("刚才有人存了更高的分数，您的分数没能留在排行榜上。"));
        return;
    case SavedEntry::Outcome::ReadOnly:
        list_ = saved.list;
        showRows(true);
        hideNameEntry(readOnly);
        return;
    case SavedEntry::Outcome::Busy:
        // Another copy's save takes milliseconds; one held for ever by
        // something else ends as a failed save, never a frozen window.
        if (!saveDeadline_.hasExpired()) {
            saveRetry_.start();
            return;
        }
        [[fallthrough]];
    // These cases keep newRank_ and the typed name, so Enter or the button can try again. A Busy
    // save past its deadline ends here too.
    case SavedEntry::Outcome::Unreadable:
    case SavedEntry::Outcome::Failed:
        // The window stays open with the name, so it can be tried again.
        titleLabel_->setText(saveFailed);
        return;
    }
}

} // namespace pelorin
