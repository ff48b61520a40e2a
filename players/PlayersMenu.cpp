// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayersMenu.h"

#include "ManagePlayersDialog.h"
#include "PlayerNameDialog.h"
#include "PlayerSetting.h"
#include "record/PracticeRecorder.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace pelorin {

namespace {

QString recordUnavailable()
{
    return QObject::tr("练习记录现在打不开，玩家没有保存。");
}

} // namespace

PlayersMenu::PlayersMenu(QMenuBar *bar, QAction *before, PracticeRecorder &recorder, QWidget *window)
    : QObject(window)
    , menu_(new QMenu(tr("玩家"), bar))
    , recorder_(recorder)
    , window_(window)
    , group_(new QActionGroup(this))
{
    menu_->setObjectName(QStringLiteral("playersMenu"));
    menu_->setFont(bar->font());
    group_->setExclusive(true);
    if (before)
        bar->insertMenu(before, menu_);
    else
        bar->addMenu(menu_);
    addAction_ = new QAction(tr("添加玩家…"), this);
    addAction_->setObjectName(QStringLiteral("addPlayerAction"));
    manageAction_ = new QAction(tr("管理玩家…"), this);
    manageAction_->setObjectName(QStringLiteral("managePlayersAction"));
    connect(addAction_, &QAction::triggered, this, &PlayersMenu::addPlayer);
    connect(manageAction_, &QAction::triggered, this, &PlayersMenu::managePlayers);
    connect(menu_, &QMenu::aboutToShow, this, &PlayersMenu::refresh);
    rebuild();
}

void PlayersMenu::restore()
{
    const qint64 picked = PlayerSetting::load();
    if (picked == 0 || !refresh())
        return;
    const auto found = std::ranges::find(players_, picked, &PlayerRecord::id);
    if (found != players_.end())
        pick(*found);
}

bool PlayersMenu::refresh()
{
    std::vector<PlayerRecord> players;
    const bool read = recorder_.readPlayers(&players);
    players_ = std::move(players);
    if (current_) {
        const auto found = std::ranges::find(players_, current_->id, &PlayerRecord::id);
        if (found == players_.end() && read)
            pick(std::nullopt);
        else if (found != players_.end() && !(*found == *current_))
            pick(*found);
    }
    rebuild();
    return read;
}

void PlayersMenu::rebuild()
{
    for (QAction *action : playerActions_)
        delete action;
    playerActions_.clear();
    menu_->clear();
    for (const PlayerRecord &player : players_) {
        QAction *action = menu_->addAction(player.name);
        action->setObjectName(QStringLiteral("playerAction%1").arg(player.id));
        action->setCheckable(true);
        action->setChecked(current_ && current_->id == player.id);
        group_->addAction(action);
        connect(action, &QAction::triggered, this, [this, player] { pick(player); });
        playerActions_.push_back(action);
    }
    if (!players_.empty())
        menu_->addSeparator();
    menu_->addAction(addAction_);
    menu_->addAction(manageAction_);
    manageAction_->setEnabled(!players_.empty());
}

void PlayersMenu::pick(const std::optional<PlayerRecord> &player)
{
    const bool changed = player.has_value() != current_.has_value() || (player && !(*player == *current_));
    current_ = player;
    recorder_.setPlayer(player ? player->id : 0);
    if (changed)
        PlayerSetting::save(player ? player->id : 0);
    for (QAction *action : playerActions_)
        action->setChecked(player && action->objectName() == QStringLiteral("playerAction%1").arg(player->id));
    if (changed)
        emit playerChanged();
}

void PlayersMenu::addPlayer()
{
    refresh();
    qint64 added = 0;
    QString name;
    PlayerNameDialog dialog(window_, tr("添加玩家"), QString(), players_, 0, [&](const QString &typed) {
        name = typed;
        return recorder_.addPlayer(typed, &added) ? QString() : recordUnavailable();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    refresh();
    const auto found = std::ranges::find(players_, added, &PlayerRecord::id);
    if (found != players_.end())
        pick(*found);
}

void PlayersMenu::managePlayers()
{
    refresh();
    ManagePlayersDialog dialog(window_, recorder_, players_);
    connect(&dialog, &ManagePlayersDialog::playersChanged, this, [this] { refresh(); });
    dialog.exec();
    refresh();
}

} // namespace pelorin
