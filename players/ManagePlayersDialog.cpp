// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManagePlayersDialog.h"

#include "PlayerNameDialog.h"
#include "game/Modes.h"
#include "record/PracticeRecordLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelorin {

namespace {

// The message shared by a failed practice save and a failed rename, both meaning the record
// refused the write.
QString cannotSave()
{
    return QCoreApplication::translate("ManagePlayersDialog", "练习记录现在打不开，没有保存。");
}

} // namespace

ManagePlayersDialog::ManagePlayersDialog(QWidget *parent, PracticeRecord &record, std::vector<PlayerRecord> players)
    : QDialog(parent)
    , record_(record)
    , players_(std::move(players))
{
    setObjectName(QStringLiteral("managePlayersDialog"));
    setWindowTitle(tr("管理玩家"));
    // Asks through a message box whose default button is No; removeSelected goes only through this
    // member before deleting.
    confirm = [this](const QString &question) {
        return QMessageBox::question(this, tr("删除玩家"), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
            == QMessageBox::Yes;
    };

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("playersList"));
    top->addWidget(list_);
    auto *buttons = new QVBoxLayout;
    rename_ = new QPushButton(tr("改名…"), this);
    rename_->setObjectName(QStringLiteral("renamePlayerButton"));
    remove_ = new QPushButton(tr("删除…"), this);
    remove_->setObjectName(QStringLiteral("removePlayerButton"));
    buttons->addWidget(rename_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    top->addLayout(buttons);
    layout->addLayout(top);

    auto *practice = new QFormLayout;
    threshold_ = new QComboBox(this);
    threshold_->setObjectName(QStringLiteral("thresholdBox"));
    // Each item keeps its threshold in milliseconds as data, and the caption shows whole seconds:
    // 3000 reads as 3, and integer division drops any remainder.
    for (const int ms : thresholdsMs)
        threshold_->addItem(tr("%1 秒内").arg(ms / 1000), ms);
    practice->addRow(tr("答对多快算熟练："), threshold_);
    auto *setRow = new QHBoxLayout;
    // Modes 2 to 5 each get a box; mode m takes its name from modes[m-1] and sits at box index
    // m-2, which is also bit m-2 of a player's practice sets.
    for (int mode = 2; mode <= 5; ++mode) {
        auto *box = new QCheckBox(QCoreApplication::translate("Modes", modes[static_cast<std::size_t>(mode - 1)].name), this);
        box->setObjectName(QStringLiteral("setBox%1").arg(mode));
        setRow->addWidget(box);
        sets_[static_cast<std::size_t>(mode - 2)] = box;
        // A tick saves at once; showSelected raises showing_ so that its own setChecked calls do
        // not save.
        connect(box, &QCheckBox::toggled, this, &ManagePlayersDialog::savePractice);
    }
    practice->addRow(tr("练难题出的题："), setRow);
    layout->addLayout(practice);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("managePlayersMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(tr("关闭"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);

    connect(rename_, &QPushButton::clicked, this, &ManagePlayersDialog::renameSelected);
    connect(remove_, &QPushButton::clicked, this, &ManagePlayersDialog::removeSelected);
    // Any change of row refreshes the buttons, threshold and boxes from the newly selected player.
    connect(list_, &QListWidget::currentRowChanged, this, &ManagePlayersDialog::showSelected);
    connect(threshold_, &QComboBox::currentIndexChanged, this, &ManagePlayersDialog::savePractice);
    reload();
}

const PlayerRecord *ManagePlayersDialog::selected() const
{
    // Null when nothing is selected (row -1) or when the row is past the held players.
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(players_.size()) ? &players_[static_cast<std::size_t>(row)] : nullptr;
}

void ManagePlayersDialog::reload()
{
    // The selected player's id, so the same player stays selected once the list is rebuilt; 0 when
    // there is none.
    const qint64 keep = selected() ? selected()->id : 0;
    std::vector<PlayerRecord> players;
    // If the read fails, the list held before is shown again unchanged.
    if (record_.readPlayers(&players))
        players_ = std::move(players);
    showing_ = true;
    list_->clear();
    for (const PlayerRecord &player : players_)
        list_->addItem(player.name);
    // A kept id that is no longer present, or none kept, falls back to row 0.
    const auto found = std::ranges::find(players_, keep, &PlayerRecord::id);
    list_->setCurrentRow(found != players_.end() ? static_cast<int>(found - players_.begin()) : 0);
    showing_ = false;
    // Called after showing_ is lowered so the controls match the final selection.
    showSelected();
}

void ManagePlayersDialog::showSelected()
{
    const PlayerRecord *player = selected();
    showing_ = true;
    // Without a player every control except the list is disabled; the values they show are left as
    // they were.
    for (QWidget *widget : std::initializer_list<QWidget *>{rename_, remove_, threshold_})
        widget->setEnabled(player != nullptr);
    for (QCheckBox *box : sets_)
        box->setEnabled(player != nullptr);
    if (player) {
        // A stored threshold that is not one of the choices shows the second choice, index 1.
        const int index = threshold_->findData(player->practice.thresholdMs);
        threshold_->setCurrentIndex(index >= 0 ? index : 1);
        // Bit i of sets ticks box i: sets 5, binary 101, ticks boxes 0 and 2, modes 2 and 4.
        for (int i = 0; i < 4; ++i)
            sets_[static_cast<std::size_t>(i)]->setChecked((player->practice.sets >> i) & 1);
    }
    showing_ = false;
}

void ManagePlayersDialog::savePractice()
{
    const PlayerRecord *player = selected();
    // Skips changes made while showSelected fills the controls, and any change with no player
    // selected.
    if (showing_ || !player)
        return;
    PlayerPractice practice;
    practice.sets = 0;
    for (int i = 0; i < 4; ++i)
        practice.sets |= sets_[static_cast<std::size_t>(i)]->isChecked() ? 1 << i : 0;
    // With no box ticked there would be nothing to ask, so the change is refused and showSelected
    // puts the stored ticks back.
    if (practice.sets == 0) {
        message_->setText(tr("至少要选一种题。"));
        showSelected();
        return;
    }
    practice.thresholdMs = threshold_->currentData().toInt();
    // A failed write also restores the controls to the stored values.
    if (!record_.setPlayerPractice(player->id, practice)) {
        message_->setText(cannotSave());
        showSelected();
        return;
    }
    message_->clear();
    // Rereads the record so the list and controls show what was saved, keeping the same player
    // selected.
    reload();
    emit playersChanged();
}

void ManagePlayersDialog::renameSelected()
{
    const PlayerRecord *player = selected();
    if (!player)
        return;
    // The id is copied out because the callback captures locals by reference and runs while the
    // dialog is open.
    const qint64 id = player->id;
    // The callback writes the name and returns an empty string on success, or the message to show
    // when the write fails.
    PlayerNameDialog dialog(this, tr("给玩家改名"), player->name, players_, id, [&](const QString &name) {
        return record_.renamePlayer(id, name) ? QString() : cannotSave();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    reload();
    emit playersChanged();
}

void ManagePlayersDialog::removeSelected()
{
    const PlayerRecord *player = selected();
    if (!player)
        return;
    const qint64 id = player->id;
    PlayerShare share;
    // When the player's share can be read, the question counts the games and questions that go
    // with them, such as 3 games and 40 questions; otherwise it asks without numbers.
    const QString question = record_.readPlayerShare(id, &share)
        ? tr("删除玩家“%1”吗？TA 的 %2 局游戏、%3 道题的练习记录也会一起删除，不能恢复。")
              .arg(player->name)
              .arg(share.games)
              .arg(share.planes)
        : tr("删除玩家“%1”吗？TA 的练习记录也会一起删除，不能恢复。").arg(player->name);
    if (!confirm(question))
        return;
    // A failed removal leaves the list as it is and says so.
    if (!record_.removePlayer(id)) {
        message_->setText(tr("练习记录现在打不开，玩家没有删除。"));
        return;
    }
    message_->clear();
    reload();
    emit playersChanged();
}

} // namespace pelorin
