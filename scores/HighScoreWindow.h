// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreFile.h"
#include "HighScoreList.h"
#include "dialogs/SecondaryWindow.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>

namespace pelorin {

// The high-score window: shows the top ten of a mode when a game ends and,
// when the score qualifies, takes the player's name into the list.
class HighScoreWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // mainWindow is disabled while any secondary window is open. playChime
    // plays the top ten's chime as the window opens; it may be empty.
    HighScoreWindow(QWidget *mainWindow, std::function<void()> playChime);

    // Set before open(): the mode whose list is shown, and the score just made.
    int mode = 1;
    qint32 newScore = 0;
    // The folder of the list files; chosen once when the window is made.
    QString listFolder;
    // The player picked, whose name the name box starts with, selected;
    // empty when no player has been added, and the box starts empty.
    QString playerName;
    // For so long after the name box opens with a player's name, keys still
    // meant for the planes are not typed into it.
    static constexpr int keysIgnoredMs = 500;

    // Runs load and shows the window, not modal. A window already open
    // is only brought forward.
    void open();

    // Enter in the name box (key 13) confirms like the button.
    void nameKeyPress(int key);
    void confirmName();

    // The window's elements, for the main window's tests and ours.
    QLabel *titleLabel() const { return titleLabel_; }
    QLineEdit *nameEdit() const { return nameEdit_; }
    QPushButton *okButton() const { return okButton_; }
    QLabel *nameLabel(int index) const { return nameLabels_.at(index); }
    QLabel *scoreLabel(int index) const { return scoreLabels_.at(index); }

    const HighScoreList &list() const { return list_; }
    int newRank() const { return newRank_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void restoreLaidOutState();
    void createRows();
    void showRows(bool shown);
    void hideNameEntry(const QString &title);
    void saveName();

    std::function<void()> playChime_;

    QLabel *titleLabel_;
    QLineEdit *nameEdit_;
    QPushButton *okButton_;
    std::array<QLabel *, HighScoreList::entries> nameLabels_{};
    std::array<QLabel *, HighScoreList::entries> scoreLabels_{};

    // Kept between openings, as the window's list.
    HighScoreList list_;
    QString listFile_;
    int newRank_ = -1;

    // While another copy of the game saves into the same list, the name is
    // tried again from a timer, for at most savingWaitMs.
    static constexpr int savingWaitMs = 5000;
    QTimer saveRetry_;
    QDeadlineTimer saveDeadline_;
    QElapsedTimer nameOffered_;
};

} // namespace pelorin
