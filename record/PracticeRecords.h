// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelorin {

// How a recorded game ended. A game whose row still says StillPlaying was cut
// off: the program stopped before the game ended.
enum class GameEnding { StillPlaying = 0, Over = 1, NewGame = 2, Closed = 3 };

// A game of the record: as it stands after one of its planes when it is
// written, as the record holds it when it is read.
struct GameRecord {
    qint64 id = 0; // its row, once read from the record
    int mode = 1;
    qint64 playerId = 0; // 0: nobody's (no player added yet, or none picked)
    qint64 startedAt = 0; // milliseconds since 1970 UTC
    qint64 durationMs = 0;
    qint32 score = 0;
    int rightAnswers = 0;
    int wrongKeys = 0;
    int housesLost = 0;
    GameEnding ending = GameEnding::StillPlaying;
    // Made on this computer, so that a server never takes a game twice.
    QString uuid;
    // The child's id on the classroom server; empty when nothing is sent.
    QString classroomPlayer;

    // The planes that were shot down or crashed; a plane still in the air
    // when the game ended was never finished.
    int finishedPlanes() const { return rightAnswers + housesLost; }
    // The planes answered right among the planes finished (wrong keys are a
    // figure of their own); 0 for a game with no plane finished.
    double rightShare() const;
};

struct WrongKeyRecord {
    // With keyName: the digits typed before the key. Without (keys recorded
    // before their names were kept): what the rules had typed, the key's
    // number included ("1-32" for Shift after a 1).
    QString typed;
    qint64 afterMs = 0; // since the plane took off
    QString keyName;    // recordedKeyName(), or empty
};

struct PlaneRecord {
    int number = 1; // the plane's place in its game, from 1
    QString question;
    QString answer;
    qint64 launchedAt = 0; // milliseconds since 1970 UTC
    // From take-off to the right answer; empty if it was never answered.
    std::optional<qint64> answerMs;
    bool crashed = false;
    std::vector<WrongKeyRecord> wrongKeys;
    QString uuid; // made on this computer, like the game's
};

} // namespace pelorin
