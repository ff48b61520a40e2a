// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record window's players and its page "掌握情况".
#include "PracticeRecordWindow.h"

#include "PracticeMasteryPage.h"
#include "PracticePlayerChooser.h"
#include "PracticeRecorder.h"

namespace pelorin {

void PracticeRecordWindow::refreshPlayers()
{
    const qint64 playing = recorder_.player();
    recorder_.readLater([this, playing](bool ok, const QSqlDatabase &database) {
        const std::vector<PracticePlayer> players = ok ? readPlayers(database) : std::vector<PracticePlayer>();
        // Queued to the window's thread, as the summary is.
        QMetaObject::invokeMethod(
            this,
            [this, players, playing] {
                const QSignalBlocker quiet(playerChooser_);
                playerChooser_->setPlayers(players, playing != 0 ? std::optional<qint64>(playing) : std::nullopt);
                refreshMastery();
            },
            Qt::QueuedConnection);
    });
}

void PracticeRecordWindow::refreshMastery()
{
    masteryPage_->refresh(playerChooser_->player(), playerChooser_->playerName(), playerChooser_->thresholdMs());
}

} // namespace pelorin
