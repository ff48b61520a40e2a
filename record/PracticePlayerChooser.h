// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PracticeMasteryQueries.h"

#include <QComboBox>

class QLabel;

#include <optional>
#include <vector>

namespace pelorin {

// Whose record the window shows: one player, or "全部" for the family. With
// no players in the record there is nothing to choose and it stays hidden
// (hide its label with it: see label()).
class PracticePlayerChooser : public QComboBox {
    Q_OBJECT
public:
    explicit PracticePlayerChooser(QWidget *parent = nullptr);

    // Keeps the player chosen while they are still among them; else 全部.
    // The first time there are players, `playing` is chosen: the player
    // the game is played as, when there is one.
    void setPlayers(const std::vector<PracticePlayer> &players, std::optional<qint64> playing = std::nullopt);

    // Empty for the family.
    std::optional<qint64> player() const;
    QString playerName() const;
    int thresholdMs() const;
    QWidget *label() const;

signals:
    // The parent chose another; not when the players are set.
    void playerChosen();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::vector<PracticePlayer> players_;
    bool shownPlayers_ = false;
    QLabel *label_ = nullptr;
};

} // namespace pelorin
