// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayersMenu.h"

#include "ManagePlayersDialog.h"
#include "PlayerNameDialog.h"
#include "record/PracticeRecordLibrary.h"
#include "settings/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <algorithm>

namespace pelorin {

namespace {

QString recordUnavailable()
{
    return QCoreApplication::translate("PlayersMenu", "练习记录现在打不开，玩家没有保存。");
}

} // namespace

PlayersMenu::PlayersMenu(QMenuBar *bar, std::function<PracticeRecord *()> record, QWidget *window)
    : QObject(window)
    , menu_(bar->addMenu(tr("玩家")))
    , record_(std::move(record))
    , window_(window)
    , group_(new QActionGroup(this))
{
    menu_->setObjectName(QStringLiteral("playersMenu"));
    menu_->setFont(bar->font());
    group_->setExclusive(true);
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
    const Settings settings;
    const qint64 id = settings.player();
    const QString name = settings.playerName();
    if (id <= 0 || name.isEmpty())
        return;
    current_ = PlayerRecord{id, name, {}};
    players_ = {*current_};
    rebuild();
}

bool PlayersMenu::refresh()
{
    PracticeRecord *record = record_();
    std::vector<PlayerRecord> players;
    if (!record || !record->readPlayers(&players))
        return false;
    players_ = std::move(players);
    if (current_) {
        const auto found = std::ranges::find(players_, current_->id, &PlayerRecord::id);
        if (found == players_.end())
            pick(std::nullopt);
        else if (!(*found == *current_))
            pick(*found);
    }
    rebuild();
    return true;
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
        const qint64 id = player.id;
        connect(action, &QAction::triggered, this, [this, id] {
            const auto found = std::ranges::find(players_, id, &PlayerRecord::id);
            if (found != players_.end())
                pick(*found);
        });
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
    for (QAction *action : playerActions_)
        action->setChecked(player && action->objectName() == QStringLiteral("playerAction%1").arg(player->id));
    if (!changed)
        return;
    remember();
    emit playerChanged();
}

void PlayersMenu::remember()
{
    Settings settings;
    const auto saved = current_ ? settings.setPlayer(current_->id, current_->name) : settings.setPlayer(0, QString());
    if (saved == Settings::SaveOutcome::Saved)
        return;
    // The pick holds for this run all the same.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("玩家"),
                                tr("没能记下现在是谁在玩，下次打开游戏时要重新选一次玩家。"), QMessageBox::Ok,
                                window_);
    box->setObjectName(QStringLiteral("playerNotRemembered"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void PlayersMenu::addPlayer()
{
    refresh();
    PracticeRecord *record = record_();
    qint64 added = 0;
    PlayerNameDialog dialog(window_, tr("添加玩家"), QString(), players_, 0, [&](const QString &name) {
        return record && record->addPlayer(name, &added) ? QString() : recordUnavailable();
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
    PracticeRecord *record = record_();
    if (!record || !refresh()) {
        QMessageBox::warning(window_, tr("管理玩家"), tr("练习记录现在打不开，玩家暂时不能修改。"));
        return;
    }
    ManagePlayersDialog dialog(window_, *record, players_);
    connect(&dialog, &ManagePlayersDialog::playersChanged, this, [this] { refresh(); });
    dialog.exec();
    refresh();
}

} // namespace pelorin
