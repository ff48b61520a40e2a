// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PlayerRecords.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pelorin {

class PracticeRecord;

// 管理玩家…: renames and removes players, and keeps each player's practice
// settings: the time within which an answer counts as fluent, and the sets a
// practice round draws from. Every change is saved as it is made.
class ManagePlayersDialog : public QDialog {
    Q_OBJECT
public:
    ManagePlayersDialog(QWidget *parent, PracticeRecord &record, std::vector<PlayerRecord> players);

    static constexpr std::array<int, 3> thresholdsMs{3000, 6000, 12000};

    // Removing asks first; `confirm` stands in for the question in tests and
    // gets the question's text.
    std::function<bool(const QString &question)> confirm;

    QListWidget *list() const { return list_; }
    QComboBox *thresholdBox() const { return threshold_; }
    // mode: 2 (10以内加法) to 5 (20以内减法).
    QCheckBox *setBox(int mode) const { return sets_[static_cast<std::size_t>(mode - 2)]; }
    QLabel *messageLabel() const { return message_; }

    void renameSelected();
    void removeSelected();

signals:
    void playersChanged();

private:
    const PlayerRecord *selected() const;
    void showSelected();
    void savePractice();
    void reload();

    PracticeRecord &record_;
    std::vector<PlayerRecord> players_;
    QListWidget *list_;
    QPushButton *rename_;
    QPushButton *remove_;
    QComboBox *threshold_;
    std::array<QCheckBox *, 4> sets_{};
    QLabel *message_;
    bool showing_ = false;
};

} // namespace pelorin
