// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing planes into the record and clearing it; opening the file is in
// PracticeDatabase.cpp.
#include "PracticeDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pelorin {

namespace {

// Empty text becomes a null string variant, so the column stores SQL NULL instead of an empty
// string; a game or plane without a uuid is written with NULL there.
QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

// These words are what the games.ending column holds, and endingFromName reads them back by
// comparing against this same function. The return after the switch covers a value outside the
// enum.
QString endingName(GameEnding ending)
{
    switch (ending) {
    case GameEnding::StillPlaying:
        return QStringLiteral("playing");
    case GameEnding::Over:
        return QStringLiteral("over");
    case GameEnding::NewGame:
        return QStringLiteral("new game");
    case GameEnding::Closed:
        return QStringLiteral("closed");
    }
    return QStringLiteral("playing");
}

// StillPlaying is left out of the loop because it is the fallback: "playing", an empty name or any
// unknown word all read back as StillPlaying.
GameEnding endingFromName(const QString &name)
{
    for (GameEnding ending : {GameEnding::Over, GameEnding::NewGame, GameEnding::Closed}) {
        if (name == endingName(ending))
            return ending;
    }
    return GameEnding::StillPlaying;
}

// gameId is both in and out. A value of 0 means the game has no row yet; on success it holds the
// row's id, so the next plane of the same game updates that row. On failure it is left unchanged
// and writeFailed is set.
bool PracticeDatabase::writePlane(qint64 *gameId, const GameRecord &game, const PlaneRecord &plane)
{
    if (!canWrite()) {
        status_.writeFailed = true;
        return false;
    }
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    qint64 id = *gameId;
    // Binds the values by position, in list order, so each list must match its statement's
    // question marks one for one. A failed prepare or exec returns false and leaves its error in
    // query.
    auto run = [&](const QString &statement, const QVariantList &values) {
        if (!query.prepare(statement))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    };
    auto written = [&] {
        // Taking the write lock at the start lets the game row, the plane, its outbox row and its
        // wrong keys be committed together or rolled back together.
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        const QString ending = endingName(game.ending);
        if (id > 0) {
            if (!run(QStringLiteral("UPDATE games SET duration_ms = ?, score = ?, right_answers = ?, wrong_keys = ?, "
                                    "houses_lost = ?, ending = ? WHERE id = ?"),
                     {game.durationMs, game.score, game.rightAnswers, game.wrongKeys, game.housesLost, ending, id}))
                return false;
            // No row changed means no game has that id any more. Setting id to 0 makes the next
            // step insert a fresh game row instead of losing the plane.
            if (query.numRowsAffected() == 0)
                id = 0; // the record was cleared while the game went on
        }
        if (id == 0) {
            // A player removed meanwhile, by another copy of the game, or
            // remembered from a record since moved aside: the game is nobody's.
            if (!run(QStringLiteral("INSERT INTO games (mode, started_at, duration_ms, score, right_answers, "
                                    "wrong_keys, houses_lost, ending, player_id, uuid) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, (SELECT id FROM players WHERE id = ?), ?)"),
                     {game.mode, game.startedAt, game.durationMs, game.score, game.rightAnswers, game.wrongKeys,
                      game.housesLost, ending, game.playerId, orNull(game.uuid)}))
                return false;
            // The new game's id becomes the plane's game_id below. It also reaches *gameId once
            // the commit succeeds.
            id = query.lastInsertId().toLongLong();
        }
        // A plane never answered stores NULL for answer_ms instead of a number.
        const QVariant answerMs = plane.answerMs ? QVariant(*plane.answerMs) : QVariant(QMetaType(QMetaType::LongLong));
        // The planes row keeps only how many wrong keys there were. Each key gets its own
        // wrong_keys row further down.
        if (!run(QStringLiteral("INSERT INTO planes (game_id, number, question, answer, launched_at, answer_ms, "
                                "crashed, wrong_keys, uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, plane.number, plane.question, plane.answer, plane.launchedAt, answerMs, plane.crashed ? 1 : 0,
                  static_cast<int>(plane.wrongKeys.size()), orNull(plane.uuid)}))
            return false;
        // Links both the classroom outbox row and every wrong_keys row to this plane.
        const qint64 planeId = query.lastInsertId().toLongLong();
        // An outbox row is written only when the game has a classroom player. Without one, the
        // condition short-circuits and nothing is inserted.
        if (!game.classroomPlayer.isEmpty()
            && !run(QStringLiteral("INSERT INTO classroom_outbox (plane_id, player) VALUES (?, ?)"),
                    {planeId, game.classroomPlayer}))
            return false;
        // Keys are numbered 1, 2, 3… in the order plane.wrongKeys holds them.
        int number = 0;
        for (const WrongKeyRecord &key : plane.wrongKeys) {
            const QVariant keyName = key.keyName.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(key.keyName);
            if (!run(QStringLiteral("INSERT INTO wrong_keys (plane_id, number, typed, after_ms, key_name) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {planeId, ++number, key.typed, key.afterMs, keyName}))
                return false;
        }
        return query.exec(QStringLiteral("COMMIT"));
    };
    // The error text is taken before ROLLBACK, whose own run would replace query's last error. If
    // BEGIN itself failed, the ROLLBACK simply fails too.
    if (!written()) {
        status_.detail = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        status_.writeFailed = true;
        return false;
    }
    *gameId = id;
    return true;
}

// Unlike writePlane, a failure here does not set writeFailed. Rows go in child-first order: outbox
// and wrong keys point at planes, and planes point at games.
bool PracticeDatabase::clear()
{
    if (!canWrite())
        return false;
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (const char *table : {"classroom_outbox", "wrong_keys", "planes", "games"}) {
        if (ok)
            ok = query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
    if (ok)
        ok = query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        status_.detail = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // What was deleted should not linger in free pages or the log. Another
    // copy of the game reading just now makes these wait for later.
    query.exec(QStringLiteral("VACUUM"));
    // TRUNCATE empties the write-ahead log after the checkpoint. Like the VACUUM before it, its
    // result is ignored, and clear still returns true.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

} // namespace pelorin
