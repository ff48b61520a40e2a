// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "record/PlayerRecords.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelorin {

// Asks for a player's name, to add a player or rename one. A name that cannot
// be taken is said in the dialog, which stays open, and nothing is saved.
class PlayerNameDialog : public QDialog {
    Q_OBJECT
public:
    // save keeps the name (already trimmed and checked) and returns an empty
    // text, or says why it could not.
    using Save = std::function<QString(const QString &name)>;
    PlayerNameDialog(QWidget *parent, const QString &title, const QString &name, std::vector<PlayerRecord> players,
                     qint64 self, Save save);

    QLineEdit *nameEdit() const { return nameEdit_; }
    QLabel *messageLabel() const { return message_; }
    QPushButton *okButton() const { return okButton_; }

    void accept() override;

private:
    std::vector<PlayerRecord> players_;
    qint64 self_;
    Save save_;
    QLineEdit *nameEdit_;
    QLabel *message_;
    QPushButton *okButton_;
};

} // namespace pelorin
