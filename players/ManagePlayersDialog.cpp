// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManagePlayersDialog.h"

#include "PlayerNameDialog.h"
#include "record/PracticeRecorder.h"

#include <QCheckBox>
#include <QComboBox>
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

const char *const setNames[] = {
    QT_TRANSLATE_NOOP("pelorin::ManagePlayersDialog", "10以内加法"),
    QT_TRANSLATE_NOOP("pelorin::ManagePlayersDialog", "10以内减法"),
    QT_TRANSLATE_NOOP("pelorin::ManagePlayersDialog", "20以内加法"),
    QT_TRANSLATE_NOOP("pelorin::ManagePlayersDialog", "20以内减法"),
};

} // namespace

ManagePlayersDialog::ManagePlayersDialog(QWidget *parent, PracticeRecorder &recorder, std::vector<PlayerRecord> players)
    : QDialog(parent)
    , recorder_(recorder)
    , players_(std::move(players))
{
    setObjectName(QStringLiteral("managePlayersDialog"));
    setWindowTitle(tr("管理玩家"));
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
    for (const int ms : thresholdsMs)
        threshold_->addItem(tr("%1 秒内").arg(ms / 1000), ms);
    practice->addRow(tr("算熟练要在："), threshold_);
    auto *setRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        sets_[static_cast<std::size_t>(i)] = new QCheckBox(tr(setNames[i]), this);
        sets_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("setBox%1").arg(i + 2));
        setRow->addWidget(sets_[static_cast<std::size_t>(i)]);
        connect(sets_[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, &ManagePlayersDialog::savePractice);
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
    connect(list_, &QListWidget::currentRowChanged, this, &ManagePlayersDialog::showSelected);
    connect(threshold_, &QComboBox::currentIndexChanged, this, &ManagePlayersDialog::savePractice);
    reload();
}

const PlayerRecord *ManagePlayersDialog::selected() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(players_.size()) ? &players_[static_cast<std::size_t>(row)] : nullptr;
}

void ManagePlayersDialog::reload()
{
    const qint64 keep = selected() ? selected()->id : 0;
    std::vector<PlayerRecord> players;
    if (recorder_.readPlayers(&players))
        players_ = std::move(players);
    showing_ = true;
    list_->clear();
    for (const PlayerRecord &player : players_)
        list_->addItem(player.name);
    const auto found = std::ranges::find(players_, keep, &PlayerRecord::id);
    list_->setCurrentRow(found != players_.end() ? static_cast<int>(found - players_.begin()) : 0);
    showing_ = false;
    showSelected();
}

void ManagePlayersDialog::showSelected()
{
    const PlayerRecord *player = selected();
    showing_ = true;
    for (QWidget *widget : std::initializer_list<QWidget *>{rename_, remove_, threshold_})
        widget->setEnabled(player != nullptr);
    for (QCheckBox *box : sets_)
        box->setEnabled(player != nullptr);
    if (player) {
        const int index = threshold_->findData(player->thresholdMs);
        threshold_->setCurrentIndex(index >= 0 ? index : 1);
        for (int i = 0; i < 4; ++i)
            sets_[static_cast<std::size_t>(i)]->setChecked((player->sets >> i) & 1);
    }
    showing_ = false;
}

void ManagePlayersDialog::savePractice()
{
    const PlayerRecord *player = selected();
    if (showing_ || !player)
        return;
    int sets = 0;
    for (int i = 0; i < 4; ++i)
        sets |= sets_[static_cast<std::size_t>(i)]->isChecked() ? 1 << i : 0;
    if (sets == 0) {
        message_->setText(tr("至少要选一种题。"));
        showSelected();
        return;
    }
    const int thresholdMs = threshold_->currentData().toInt();
    if (!recorder_.setPlayerPractice(player->id, thresholdMs, sets)) {
        message_->setText(tr("练习记录现在打不开，设置没有保存。"));
        showSelected();
        return;
    }
    message_->clear();
    reload();
    emit playersChanged();
}

void ManagePlayersDialog::renameSelected()
{
    const PlayerRecord *player = selected();
    if (!player)
        return;
    const qint64 id = player->id;
    PlayerNameDialog dialog(this, tr("给玩家改名"), player->name, players_, id, [&](const QString &name) {
        return recorder_.renamePlayer(id, name) ? QString() : tr("练习记录现在打不开，名字没有保存。");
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
    const QString question = recorder_.readPlayerShare(id, &share)
        ? tr("删除玩家“%1”吗？TA 的 %2 局游戏、%3 道题的练习记录也会一起删除，不能恢复。")
              .arg(player->name)
              .arg(share.games)
              .arg(share.planes)
        : tr("删除玩家“%1”吗？TA 的练习记录也会一起删除，不能恢复。").arg(player->name);
    if (!confirm(question))
        return;
    if (!recorder_.removePlayer(id)) {
        message_->setText(tr("练习记录现在打不开，玩家没有删除。"));
        return;
    }
    message_->clear();
    reload();
    emit playersChanged();
}

} // namespace pelorin
