// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameRules.h"
#include "game/PracticeListener.h"
#include "learning/FactRecord.h"
#include "learning/PracticeRound.h"
#include "learning/PracticeRoundPlayer.h"
#include "learning/RandomRound.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace pelorin {

class PracticePanel;
class PracticeRecordLoader;
struct PracticeHistory;

// The player's calendar day of a moment: days since 1970-01-01 in local time.
learning::Day localDay(std::int64_t msSinceEpoch);
// What a player's history says of each sum, judged by their threshold: a
// copy of what the record learned, for the round to add to.
std::unique_ptr<learning::FactRecord> learnedFrom(const PracticeHistory &history);
// The sets a player's practice draws from.
learning::PracticeSets practiceSetsOf(const PracticeHistory &history);

// Menu "开始" › "练难题": makes a practice round from the player's record
// and plays it in the rules. The record's library is loaded, and the
// player's history read and learned from once on the record's thread, when
// the round is picked; the round starts when the history is in, and the
// playfield says the round is being made if that takes a moment. Without a
// record the round draws its sums at random and says once that it cannot
// remember.
//
// It is the rules' practice listener: every event goes on to the record, and
// those of a planned round to the round too.
class PracticeRoundHost : public QObject, public PracticeListener {
    Q_OBJECT
public:
    // playerId gives the player picked (0: nobody's games, before any
    // player is added).
    PracticeRoundHost(GameRules &rules, RandomSource &random, PracticeRecordLoader &record, PracticePanel &panel,
                      std::function<qint64()> playerId);
    ~PracticeRoundHost() override;

    // Reads the history, then starts the round.
    void start();
    // Another game was picked: a round still waiting for its history does not start.
    void forgetStart();
    // Time paused counts to no answer.
    void setPaused(bool paused);

    // The view's operations for a practice round.
    void showFact(const QString &fact);
    void showFactTyped(const QString &typed, bool copied);
    void hideFact();
    void roundEnded();
    // The round's end is shown: one key starts the next round.
    bool offersNextRound() const;

    void gameStarted(int mode) override;
    void gameAbandoned() override;
    void planeLaunched(const std::string &question, const std::string &answer) override;
    void rightAnswer(std::int32_t score) override;
    void wrongKey(const std::string &typed) override;
    void planeCrashed(int house) override;
    void gameOver(std::int32_t score) override;

    // What the end panel says: its title, then the child's lines; what
    // starts the next round; and the note for the parents, said once in the
    // program's life.
    QStringList roundEndLines() const;
    static QString nextRoundCaption();
    QString roundEndNote() const { return note_; }
    // A planned round was read from the record; false for sums at random.
    bool planned() const { return round_ != nullptr; }
    // For tests: the round being played, if it was planned.
    const learning::PracticeRound *round() const { return round_.get(); }

    // A round without a record draws from these sets.
    static learning::PracticeSets practiceSets() { return learning::PracticeSets::all(); }
    // What the playfield says while the history is read, after this long
    // (a quick read shows nothing).
    static QString preparingCaption();
    static constexpr int preparingCaptionDelayMs = 200;

    // A round at random, like a planned one, flies this many planes.
    static int randomRoundPlanes() { return learning::RoundShape{}.planes; }

private:
    void historyRead(int request, const std::optional<PracticeHistory> &history);
    void startPlanned(std::unique_ptr<learning::FactRecord> facts, learning::PracticeSets sets, bool kept);
    void startAtRandom();
    void cannotRemember();
    void showPreparing();
    void stopPreparing();
    qint64 playingMs() const;
    PracticeListener *roundListener();

    GameRules &rules_;
    RandomSource &random_;
    PracticeRecordLoader &record_;
    PracticePanel &panel_;
    std::function<qint64()> playerId_;

    // The round being played, and the one before it, which the rules may
    // still hold while a sequence of its game ends.
    std::unique_ptr<learning::FactRecord> facts_;
    std::unique_ptr<learning::PracticeRound> round_;
    std::unique_ptr<learning::PracticeRoundPlayer> player_;
    std::unique_ptr<learning::RandomRound> randomRound_;
    std::unique_ptr<learning::FactRecord> previousFacts_;
    std::unique_ptr<learning::PracticeRound> previousRound_;
    std::unique_ptr<learning::PracticeRoundPlayer> previousPlayer_;
    std::unique_ptr<learning::RandomRound> previousRandomRound_;

    // The latest start asked for; a history read for an earlier one is dropped.
    int requests_ = 0;
    QTimer preparing_;
    // True from a practice round's start to the start of another game.
    bool inRound_ = false;
    // The round's planes as the child met them: answered right at once,
    // right after a wrong digit, or crashed.
    int planes_ = 0;
    int rightAnswers_ = 0;
    int rightAfterWrongKey_ = 0;
    int crashes_ = 0;
    bool planeHadWrongKey_ = false;
    bool remembers_ = true;
    bool saidCannotRemember_ = false;
    // In a classroom, the server could not be read for this round's history.
    bool saidClassroom_ = false;
    QString classroomNote_;
    QString note_;

    QElapsedTimer steady_;
    qint64 pausedMs_ = 0;
    std::optional<qint64> pausedSince_;
};

} // namespace pelorin
