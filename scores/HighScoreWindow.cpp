// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreWindow.h"

#include "look/WindowFont.h"
#include "zoom/FixedWindowSize.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>
#include <QShortcut>

namespace pelorin {

namespace {

const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");
const QString listTitle = QStringLiteral("排行榜");
const QString readFailed = QStringLiteral("排行榜读取失败。");
const QString saveFailed = QStringLiteral("保存失败，名字没有记上。");
const QString readOnly = QStringLiteral("排行榜只能看，名字不能保存。");

constexpr int rowY(int i) { return 80 + 24 * i; }

void setWhiteBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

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
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , listFolder(highScoreFolder(QCoreApplication::applicationDirPath()))
    , playChime_(std::move(playChime))
    , lock_(mainWindow, this)
    , list_(HighScoreList::fresh())
{
    setObjectName(QStringLiteral("HighScoreWindow"));
    setWindowTitle(listTitle);
    holdWindowSize(this, QSize(312, 339));
    setWhiteBackground(this);
    setFont(chineseFont(9));

    titleLabel_ = new QLabel(congratulation, this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setGeometry(24, 16, 217, 25);
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setFont(chineseFont(9, true));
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
    nameEdit_->installEventFilter(this);
    connect(nameEdit_, &QLineEdit::returnPressed, this, [this] { nameKeyPress(13); });

    okButton_ = new QPushButton(QStringLiteral("确认"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(248, 40, 41, 25);
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &HighScoreWindow::confirmName);
    setTabOrder(nameEdit_, okButton_);

    // Esc closes the window without saving, as its close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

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
    if (opening)
        load();
    if (opening && !nameEdit_->isHidden() && !playerName.isEmpty()) {
        nameEdit_->setText(playerName);
        nameEdit_->selectAll();
        nameOpened_.start();
    }
    show();
    raise();
    activateWindow();
    if (nameEdit_->isVisible())
        nameEdit_->setFocus(Qt::OtherFocusReason);
}

void HighScoreWindow::restoreLaidOutState()
{
    titleLabel_->setText(congratulation);
    nameEdit_->clear();
    nameEdit_->setVisible(true);
    okButton_->setVisible(true);
}

void HighScoreWindow::createRows()
{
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
    lock_.acquire();
    // Each opening starts from the window as laid out.
    restoreLaidOutState();

    listFile_ = listFileName(listFolder, mode);
    const LoadedHighScores loaded = loadHighScores(listFile_);
    bool showRows = true;
    switch (loaded.outcome) {
    case LoadedHighScores::Outcome::Read:
        list_ = loaded.list;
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
        newRank_ = 0;
        break;
    case LoadedHighScores::Outcome::Unreadable:
        // Saving would replace a list we could not read: no name is taken.
        list_ = loaded.list;
        newRank_ = -1;
        showRows = loaded.anythingRead;
        nameEdit_->setVisible(false);
        okButton_->setVisible(false);
        titleLabel_->setText(readFailed);
        break;
    case LoadedHighScores::Outcome::ReadOnly:
        // Shown, but a save would write outside the list's folder.
        list_ = loaded.list;
        newRank_ = -1;
        nameEdit_->setVisible(false);
        okButton_->setVisible(false);
        titleLabel_->setText(readOnly);
        break;
    }

    createRows();
    for (int i = 0; i < HighScoreList::entries; ++i) {
        nameLabels_[i]->setText(showRows ? list_.topName[i] : QString());
        scoreLabels_[i]->setText(showRows ? QString::number(list_.topScore[i]) : QString());
        nameLabels_[i]->setVisible(true);
        scoreLabels_[i]->setVisible(true);
    }

    if (playChime_)
        playChime_();
}

void HighScoreWindow::nameKeyPress(int key)
{
    if (key == 13)
        confirmName();
}

void HighScoreWindow::confirmName()
{
    if (nameEdit_->text().isEmpty() || newRank_ < 0)
        return;
    const HighScoreList saved = withNewEntry(list_, newRank_, nameEdit_->text(), newScore);
    if (!saveHighScores(listFile_, saved)) {
        // The window stays open with the name, so it can be tried again.
        titleLabel_->setText(saveFailed);
        return;
    }
    list_ = saved;
    newRank_ = -1;
    close();
}

bool HighScoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
        || event->type() == QEvent::InputMethod;
    if (watched == nameEdit_ && key && nameOpened_.isValid() && !nameOpened_.hasExpired(keysIgnoredMs))
        return true;
    return QWidget::eventFilter(watched, event);
}

void HighScoreWindow::closeEvent(QCloseEvent *event)
{
    unload();
    event->accept();
}

void HighScoreWindow::unload()
{
    lock_.release();
}

} // namespace pelorin
