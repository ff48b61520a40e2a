// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticePlayerChooser.h"

#include <QEvent>
#include <QLabel>

namespace pelorin {

PracticePlayerChooser::PracticePlayerChooser(QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("playerChooser"));
    setAccessibleName(tr("玩家"));
    // The label is made without a parent, for the caller to place beside the box; label() hands it
    // out.
    auto *label = new QLabel(tr("玩家："));
    label->setBuddy(this);
    label_ = label;
    // Entry 0 carries no data, which is how player() tells the family from a player.
    addItem(tr("全部"));
    setVisible(false);
    label_->setVisible(false);
    connect(this, &QComboBox::currentIndexChanged, this, &PracticePlayerChooser::playerChosen);
}

void PracticePlayerChooser::setPlayers(const std::vector<PracticePlayer> &players, std::optional<qint64> playing)
{
    // Once players have been shown, or when the new list is empty, the current choice is kept;
    // only the first non-empty list takes `playing`. A kept player who is no longer listed leaves
    // the box at entry 0, 全部, since clear() and the first addItem put it there.
    const std::optional<qint64> chosen = shownPlayers_ || players.empty() ? player() : playing;
    shownPlayers_ = shownPlayers_ || !players.empty();
    {
        // clear() and addItem() would emit currentIndexChanged, so playerChosen is held back while
        // the list is rebuilt.
        const QSignalBlocker quiet(this);
        players_ = players;
        clear();
        addItem(tr("全部"));
        for (const PracticePlayer &each : players_) {
            addItem(each.name, each.id);
            if (chosen == each.id)
                setCurrentIndex(count() - 1);
        }
    }
    setVisible(!players_.empty());
    label_->setVisible(!players_.empty());
}

QWidget *PracticePlayerChooser::label() const
{
    return label_;
}

void PracticePlayerChooser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("玩家"));
        label_->setText(tr("玩家："));
        // Only entry 0 is retranslated; the players' names are shown as stored.
        setItemText(0, tr("全部"));
    }
    QComboBox::changeEvent(event);
}

std::optional<qint64> PracticePlayerChooser::player() const
{
    const QVariant id = currentData();
    if (!id.isValid())
        return std::nullopt;
    return id.toLongLong();
}

QString PracticePlayerChooser::playerName() const
{
    return player() ? currentText() : QString();
}

// The family, or an id not in the list, gets the default threshold.
int PracticePlayerChooser::thresholdMs() const
{
    const std::optional<qint64> id = player();
    for (const PracticePlayer &each : players_) {
        if (id == each.id)
            return each.thresholdMs;
    }
    return learning::defaultThresholdMs;
}

} // namespace pelorin
