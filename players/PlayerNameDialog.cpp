// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerNameDialog.h"

#include "PlayerNames.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

// The players and self are kept only so that accept() can check the typed name against the others;
// save is called only after that check passes.
PlayerNameDialog::PlayerNameDialog(QWidget *parent, const QString &title, const QString &name,
                                   std::vector<PlayerRecord> players, qint64 self, Save save)
    : QDialog(parent)
    , players_(std::move(players))
    , self_(self)
    , save_(std::move(save))
{
    setObjectName(QStringLiteral("playerNameDialog"));
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("名字（最多 %1 个字）：").arg(longestPlayerName), this));
    nameEdit_ = new QLineEdit(name, this);
    nameEdit_->setObjectName(QStringLiteral("playerNameEdit"));
    // A rename can then be typed straight over the old name; when adding, the name is empty and
    // nothing is selected.
    nameEdit_->selectAll();
    // Wide enough for the longest name in Chinese.
    nameEdit_->setMinimumWidth(nameEdit_->fontMetrics().horizontalAdvance(QString(longestPlayerName + 2, QChar(0x660E))));
    layout->addWidget(nameEdit_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("playerNameMessage"));
    // A message from save is then shown as it is, never read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PlayerNameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PlayerNameDialog::reject);
    layout->addWidget(buttons);
    // Only the child's own typing clears the message, so a problem stays shown while the text that
    // caused it is unchanged.
    connect(nameEdit_, &QLineEdit::textEdited, message_, &QLabel::clear);
}

void PlayerNameDialog::accept()
{
    // The raw text goes in: checkPlayerName trims it itself.
    const PlayerNameProblem problem = checkPlayerName(nameEdit_->text(), players_, self_);
    if (problem != PlayerNameProblem::None) {
        message_->setText(describePlayerNameProblem(problem));
        nameEdit_->setFocus();
        return;
    }
    // When save fails, its text is shown and the dialog stays open with the name as typed, for
    // another try.
    const QString failed = save_(playerName(nameEdit_->text()));
    if (!failed.isEmpty()) {
        message_->setText(failed);
        return;
    }
    // Reached only when the name passed and save returned an empty text, so Accepted always means
    // the name was kept.
    QDialog::accept();
}

} // namespace pelorin
