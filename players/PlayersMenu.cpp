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
#include <QPointer>

#include <algorithm>

namespace pelorin {

namespace {

// The one message for a record that is missing or failed to read or write, used by warnings and by
// the class menu's problem line.
QString recordUnavailable()
{
    return QCoreApplication::translate("pelorin::PlayersMenu", "练习记录现在打不开，玩家没有保存。");
}

} // namespace

// The menu goes on the bar with no title; retranslate() gives it one below.
PlayersMenu::PlayersMenu(QMenuBar *bar, std::function<PracticeRecord *()> record, QWidget *window)
    : QObject(window)
    , menu_(bar->addMenu(QString()))
    , record_(std::move(record))
    , window_(window)
    , group_(new QActionGroup(this))
{
    menu_->setObjectName(QStringLiteral("playersMenu"));
    menu_->setFont(bar->font());
    // Checking one player's line unchecks the others.
    group_->setExclusive(true);
    addAction_ = new QAction(this);
    addAction_->setObjectName(QStringLiteral("addPlayerAction"));
    manageAction_ = new QAction(this);
    manageAction_->setObjectName(QStringLiteral("managePlayersAction"));
    connect(addAction_, &QAction::triggered, this, &PlayersMenu::addPlayer);
    connect(manageAction_, &QAction::triggered, this, &PlayersMenu::managePlayers);
    // Each opening reads the list again: at home refresh() reads the record before the menu shows;
    // in a classroom the read comes back later, through classCame.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (inClass_)
            readClass();
        else
            refresh();
    });
    retranslate();
    rebuild();
}

void PlayersMenu::setInClass(bool inClass)
{
    inClass_ = inClass;
    if (inClass_)
        rebuildClass();
    else
        rebuild();
}

void PlayersMenu::retranslate()
{
    menu_->setTitle(tr("玩家"));
    addAction_->setText(tr("添加玩家…"));
    manageAction_->setText(tr("管理玩家…"));
    // The class lines' captions come from tr() in rebuildClass, so they are made again; at home
    // the lines are only the players' names.
    if (inClass_)
        rebuildClass();
}

void PlayersMenu::restore()
{
    const Settings settings;
    const qint64 id = settings.player();
    const QString name = settings.playerName();
    // With nothing remembered, nobody is picked and nothing is written.
    if (id <= 0 || name.isEmpty())
        return;
    current_ = PlayerRecord{id, name, {}};
    if (inClass_) {
        // A family's player picked before the server was named is nobody
        // of the class.
        classroomPlayer_ = settings.classroomPlayer();
        if (classroomPlayer_.isEmpty())
            current_.reset();
        else
            class_ = {{classroomPlayer_, name}};
        rebuildClass();
        return;
    }
    // Likewise at home the list holds only the remembered player until refresh() reads the record.
    players_ = {*current_};
    rebuild();
}

bool PlayersMenu::refresh()
{
    if (inClass_)
        return false;
    PracticeRecord *record = record_();
    std::vector<PlayerRecord> players;
    // On failure players_ and current_ are left untouched.
    if (!record || !record->readPlayers(&players))
        return false;
    players_ = std::move(players);
    if (current_) {
        // A picked player gone from the record is picked no more; one whose row now differs, as
        // after a rename, is picked again as the record has them, so playerChanged is emitted.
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
    // Deleting takes each line out of group_ too; addAction_ and manageAction_ belong to this
    // object, so clear() only takes them off the menu, and they go back below.
    for (QAction *action : playerActions_)
        delete action;
    playerActions_.clear();
    menu_->clear();
    for (const PlayerRecord &player : players_) {
        QAction *action = menu_->addAction(player.name);
        // pick() finds the line to check by this name, so the two must be built alike.
        action->setObjectName(QStringLiteral("playerAction%1").arg(player.id));
        action->setCheckable(true);
        action->setChecked(current_ && current_->id == player.id);
        group_->addAction(action);
        const qint64 id = player.id;
        // The id is looked up when the line is chosen, so a rename read in between is picked under
        // the new name.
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
    // With nobody in the list there is nothing to manage.
    manageAction_->setEnabled(!players_.empty());
}

void PlayersMenu::readClass()
{
    PracticeRecord *record = record_();
    // A missing record goes the same way as a failed read: the menu shows the problem line.
    if (!record) {
        classCame(std::nullopt, recordUnavailable());
        return;
    }
    // If the menu is deleted before the class comes, the reply is dropped.
    QPointer<PlayersMenu> self(this);
    record->readClass([self](std::optional<std::vector<ClassChild>> children, QString problem) {
        if (self)
            self->classCame(std::move(children), problem);
    });
}

void PlayersMenu::classCame(std::optional<std::vector<ClassChild>> children, const QString &problem)
{
    // A problem counts only when no list came.
    const QString problemNow = children ? QString() : problem;
    // The same list again leaves an open menu as it is, the item under the
    // child's keys too.
    const bool same = classReadOnce_ && problemNow == classProblem_
        && (!children
            || std::ranges::equal(*children, class_, [](const ClassChild &a, const ClassChild &b) {
                   return a.id == b.id && a.name == b.name;
               }));
    // The first reply never counts as the same, so the waiting line is always replaced.
    classReadOnce_ = true;
    classProblem_ = problemNow;
    // Nothing is rebuilt, but classRead is still emitted so that whoever waits learns the read is
    // done.
    if (same) {
        emit classRead();
        return;
    }
    // When no list came, class_ is kept, and rebuildClass shows only the problem line.
    if (children) {
        class_ = std::move(*children);
        // The teacher may have renamed the child, or taken them off the list.
        if (!classroomPlayer_.isEmpty()) {
            // The child is found by the server's id, not by name; one taken off the list leaves
            // nobody picked, one renamed is picked again under the new name.
            const auto found = std::ranges::find(class_, classroomPlayer_, &ClassChild::id);
            if (found == class_.end())
                pick(std::nullopt);
            else if (current_ && found->name != current_->name)
                pickChild(*found);
        }
    }
    rebuildClass();
    emit classRead();
}

void PlayersMenu::rebuildClass()
{
    for (QAction *action : playerActions_)
        delete action;
    playerActions_.clear();
    menu_->clear();
    // The problem line takes the place of the whole list, the picked child's line too.
    if (!classProblem_.isEmpty()) {
        // The game plays on, under the name picked before; the child sees
        // why the names are not there.
        QAction *line = menu_->addAction(classProblem_);
        line->setObjectName(QStringLiteral("classProblem"));
        line->setEnabled(false);
        playerActions_.push_back(line);
        return;
    }
    if (class_.empty()) {
        // An empty list before any reply means the read is still under way; after one, the class
        // has no names.
        QAction *line = menu_->addAction(classReadOnce_ ? tr("班上还没有名字，请老师添加。") : tr("正在读取班级名单…"));
        line->setObjectName(QStringLiteral("classEmpty"));
        line->setEnabled(false);
        playerActions_.push_back(line);
    }
    for (const ClassChild &child : class_) {
        QAction *action = menu_->addAction(child.name);
        action->setObjectName(QStringLiteral("childAction-%1").arg(child.id));
        action->setCheckable(true);
        // Checked by the server's id, since these lines are not named as pick() looks for.
        action->setChecked(child.id == classroomPlayer_);
        group_->addAction(action);
        // The child is copied into the slot, so a later change to class_ leaves this line's pick
        // as it was.
        connect(action, &QAction::triggered, this, [this, child] { pickChild(child); });
        playerActions_.push_back(action);
    }
}

bool PlayersMenu::pickChild(const ClassChild &child)
{
    // The child's row in this computer's record: by name, else a new one.
    PracticeRecord *record = record_();
    std::vector<PlayerRecord> players;
    if (!record || !record->readPlayers(&players)) {
        QMessageBox::warning(window_, tr("玩家"), recordUnavailable());
        return false;
    }
    // Matched by exact name, case and all, unlike the case-blind test of checkPlayerName; id 0
    // below means no row was found.
    auto found = std::ranges::find(players, child.name, &PlayerRecord::name);
    qint64 id = found != players.end() ? found->id : 0;
    if (!id && !record->addPlayer(child.name, &id)) {
        QMessageBox::warning(window_, tr("玩家"), recordUnavailable());
        return false;
    }
    const bool sameChild = child.id == classroomPlayer_;
    classroomPlayer_ = child.id;
    if (!sameChild)
        current_.reset(); // so that pick() tells the change
    pick(PlayerRecord{id, child.name, {}});
    // Rebuilt after pick() because pick()'s loop matches only "playerAction" names and so leaves
    // every child's line unchecked.
    rebuildClass();
    return true;
}

void PlayersMenu::pick(const std::optional<PlayerRecord> &player)
{
    // Changed when only one of the two is empty, or when both are there and differ.
    const bool changed = player.has_value() != current_.has_value() || (player && !(*player == *current_));
    current_ = player;
    // Nobody picked forgets the class child too.
    if (!player)
        classroomPlayer_.clear();
    for (QAction *action : playerActions_)
        action->setChecked(player && action->objectName() == QStringLiteral("playerAction%1").arg(player->id));
    // The checks are set even when nothing changed; settings are written and playerChanged is
    // emitted only on a change.
    if (!changed)
        return;
    remember();
    emit playerChanged();
}

void PlayersMenu::remember()
{
    Settings settings;
    const qint64 id = current_ ? current_->id : 0;
    const QString name = current_ ? current_->name : QString();
    // In a classroom the server's id of the child is kept as well, which restore() needs to pick
    // them again.
    const auto saved = inClass_ ? settings.setPlayer(id, name, classroomPlayer_) : settings.setPlayer(id, name);
    if (saved == Settings::SaveOutcome::Saved)
        return;
    // The pick holds for this run all the same.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("玩家"),
                                tr("没能记下现在是谁在玩，下次打开游戏时要重新选一次玩家。"), QMessageBox::Ok,
                                window_);
    box->setObjectName(QStringLiteral("playerNotRemembered"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() does not wait for the child, and the box deletes itself once closed.
    box->open();
}

void PlayersMenu::addPlayer()
{
    // Read first so that the name check sees the record's players as they are now; on failure the
    // list is the one held before.
    refresh();
    PracticeRecord *record = record_();
    qint64 added = 0;
    // self 0 marks a new player; save writes the new row's id into added, which lives on while
    // exec() runs.
    PlayerNameDialog dialog(window_, tr("添加玩家"), QString(), players_, 0, [&](const QString &name) {
        return record && record->addPlayer(name, &added) ? QString() : recordUnavailable();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read again so the new row is in the list; it is picked by the id addPlayer gave.
    refresh();
    const auto found = std::ranges::find(players_, added, &PlayerRecord::id);
    if (found != players_.end())
        pick(*found);
}

void PlayersMenu::managePlayers()
{
    PracticeRecord *record = record_();
    // The dialog only opens on a list just read from the record.
    if (!record || !refresh()) {
        QMessageBox::warning(window_, tr("管理玩家"), tr("练习记录现在打不开，玩家暂时不能修改。"));
        return;
    }
    ManagePlayersDialog dialog(window_, *record, players_);
    // Each change in the dialog reads the record again, so the menu and the pick follow renames
    // and removals while it is open.
    connect(&dialog, &ManagePlayersDialog::playersChanged, this, [this] { refresh(); });
    dialog.exec();
    refresh();
}

} // namespace pelorin
