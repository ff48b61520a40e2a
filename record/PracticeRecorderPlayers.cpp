// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder's part in the family's players: their rows, on the recorder's
// thread, and the game in play kept to its player.
#include "PracticePlayers.h"
#include "PracticeRecorder.h"

namespace pelorin {

bool PracticeRecorder::readPlayers(std::vector<PlayerRecord> *players)
{
    // The 玩家 menu opened before any game makes no record file.
    if (noRecordYet()) {
        players->clear();
        return true;
    }
    return onRecord(false, [&](QSqlDatabase &database) { return PracticePlayers::readPlayers(database, players); });
}

bool PracticeRecorder::addPlayer(const QString &name, qint64 *id)
{
    bool first = false;
    const qint64 now = clock_.wallMs();
    const bool added = onRecord(true, [&](QSqlDatabase &database) {
        std::vector<PlayerRecord> players;
        if (!PracticePlayers::readPlayers(database, &players))
            return false;
        first = players.empty();
        return PracticePlayers::addPlayer(database, name, now, id);
    });
    // The game in play, like those before it, goes to the first player.
    if (added && first && game_ && game_->record.playerId == 0)
        game_->record.playerId = *id;
    return added;
}

bool PracticeRecorder::renamePlayer(qint64 id, const QString &name)
{
    return onRecord(true, [&](QSqlDatabase &database) { return PracticePlayers::renamePlayer(database, id, name); });
}

bool PracticeRecorder::setPlayerPractice(qint64 id, const PlayerPractice &practice)
{
    return onRecord(true, [&](QSqlDatabase &database) { return PracticePlayers::setPractice(database, id, practice); });
}

bool PracticeRecorder::readPlayerShare(qint64 id, PlayerShare *share)
{
    return onRecord(false, [&](QSqlDatabase &database) { return PracticePlayers::readShare(database, id, share); });
}

bool PracticeRecorder::removePlayer(qint64 id)
{
    const bool removed =
        onRecord(true, [&](QSqlDatabase &database) { return PracticePlayers::removePlayer(database, id); });
    if (!removed)
        return false;
    // A game of theirs still in play goes with them: its next plane would
    // otherwise bring back a game of nobody's.
    if (game_ && game_->record.playerId == id)
        game_.reset();
    if (playerId_ == id)
        playerId_ = 0;
    return true;
}

} // namespace pelorin
