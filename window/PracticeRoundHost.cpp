// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRoundHost.h"

#include "learning/Pace.h"
#include "playfield/PracticePanel.h"
#include "PracticeRecordLoader.h"

#include <QDateTime>
#include <QMetaObject>

#include <ctime>

namespace pelorin {

using namespace learning;

// localtime_r, not QDateTime: a million planes are dated when a round starts.
Day localDay(std::int64_t msSinceEpoch)
{
    const std::time_t seconds = static_cast<std::time_t>(msSinceEpoch / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<Day>((seconds + local.tm_gmtoff) / 86400);
}

void addRecordedPlane(FactRecord &facts, const RecordedPlane &plane)
{
    FactTry attempt;
    attempt.day = localDay(plane.launchedAtMs);
    attempt.launchedAtMs = plane.launchedAtMs;
    attempt.wrongKeys = plane.wrongKeys;
    attempt.answerMs = plane.answerMs;
    attempt.crashed = plane.crashed;
    facts.addTry(plane.question, attempt);
}

PracticeRoundHost::PracticeRoundHost(GameRules &rules, RandomSource &random, PracticeRecordLoader &record,
                                     PracticePanel &panel)
    : rules_(rules)
    , random_(random)
    , record_(record)
    , panel_(panel)
{
    steady_.start();
}

PracticeRoundHost::~PracticeRoundHost() = default;

void PracticeRoundHost::start()
{
    const int request = ++requests_;
    PracticeRecord *record = record_.record();
    if (!record) {
        startAtRandom();
        return;
    }
    // Built on the record's thread, then handed to this one with the answer.
    auto facts = std::make_shared<std::unique_ptr<FactRecord>>(std::make_unique<FactRecord>(PracticeFacts::game()));
    // The record's thread ends before this goes (the main window closes the
    // record first), and what it posted here goes with this.
    PracticeRoundHost *host = this;
    record->readPracticeHistoryLater(
        [facts](const RecordedPlane &plane) { addRecordedPlane(**facts, plane); },
        [host, request, facts](bool read, bool kept) {
            QMetaObject::invokeMethod(
                host, [host, request, facts, read, kept] { host->historyRead(request, std::move(*facts), read, kept); },
                Qt::QueuedConnection);
        });
}

void PracticeRoundHost::forgetStart()
{
    ++requests_;
}

void PracticeRoundHost::historyRead(int request, std::unique_ptr<FactRecord> facts, bool read, bool kept)
{
    // Another game was picked, or the round again, while the history was read.
    if (request != requests_)
        return;
    if (!read) {
        startAtRandom();
        return;
    }
    startPlanned(std::move(facts), kept);
}

void PracticeRoundHost::startPlanned(std::unique_ptr<FactRecord> facts, bool kept)
{
    const Day today = localDay(QDateTime::currentMSecsSinceEpoch());
    previousFacts_ = std::move(facts_);
    previousRound_ = std::move(round_);
    previousPlayer_ = std::move(player_);
    previousRandomRound_ = std::move(randomRound_);
    facts_ = std::move(facts);
    round_ = std::make_unique<PracticeRound>(*facts_, practiceSets(), today, random_);
    PracticeRoundPlayer::Clock clock{[this] { return playingMs(); },
                                     [] { return QDateTime::currentMSecsSinceEpoch(); }};
    player_ = std::make_unique<PracticeRoundPlayer>(*round_, today, std::move(clock));
    remembers_ = kept;
    rules_.startPracticeRound(*player_, round_->flightIntervalMs());
}

void PracticeRoundHost::startAtRandom()
{
    previousFacts_ = std::move(facts_);
    previousRound_ = std::move(round_);
    previousPlayer_ = std::move(player_);
    previousRandomRound_ = std::move(randomRound_);
    randomRound_ = std::make_unique<RandomRound>(PracticeFacts::game(), practiceSets(), random_, randomRoundPlanes());
    remembers_ = false;
    rules_.startPracticeRound(*randomRound_, Pace::slowestIntervalMs);
}

void PracticeRoundHost::setPaused(bool paused)
{
    if (paused && !pausedSince_)
        pausedSince_ = steady_.elapsed();
    else if (!paused && pausedSince_) {
        pausedMs_ += steady_.elapsed() - *pausedSince_;
        pausedSince_.reset();
    }
}

qint64 PracticeRoundHost::playingMs() const
{
    const qint64 now = steady_.elapsed();
    return now - pausedMs_ - (pausedSince_ ? now - *pausedSince_ : 0);
}

void PracticeRoundHost::showFact(const QString &fact)
{
    panel_.showFact(fact);
}

void PracticeRoundHost::hideFact()
{
    panel_.hidePanel();
}

void PracticeRoundHost::roundEnded()
{
    note_.clear();
    if (!remembers_ && !saidCannotRemember_) {
        saidCannotRemember_ = true;
        note_ = tr("给家长：练习记录这次用不了（打不开或不能写入），这一轮练的题游戏记不住。"
                   "记录能用时，练难题会照孩子的记录出题。");
    }
    panel_.showRoundEnd(roundEndLines(), note_);
}

QStringList PracticeRoundHost::roundEndLines() const
{
    QStringList lines{tr("练完了！")};
    // Nothing learned or reviewed yet is not worth a line of noughts.
    if (round_ && (round_->summary().learned > 0 || round_->summary().reviewed > 0)) {
        const RoundSummary summary = round_->summary();
        lines.append(tr("今天学会了 %1 道题，复习了 %2 道").arg(summary.learned).arg(summary.reviewed));
    }
    lines.append(tr("这一轮答对了 %1 道，一共 %2 道").arg(rightAnswers_).arg(planes_));
    return lines;
}

PracticeListener *PracticeRoundHost::roundListener()
{
    return inRound_ && player_ ? player_.get() : nullptr;
}

void PracticeRoundHost::gameStarted(int mode)
{
    record_.gameStarted(mode);
    inRound_ = mode == GameRules::practiceMode;
    planes_ = 0;
    rightAnswers_ = 0;
    if (PracticeListener *round = roundListener())
        round->gameStarted(mode);
    // A new game, whatever it is, takes the last round's panel away.
    panel_.hidePanel();
}

void PracticeRoundHost::gameAbandoned()
{
    record_.gameAbandoned();
    if (PracticeListener *round = roundListener())
        round->gameAbandoned();
}

void PracticeRoundHost::planeLaunched(const std::string &question, const std::string &answer)
{
    record_.planeLaunched(question, answer);
    ++planes_;
    if (PracticeListener *round = roundListener())
        round->planeLaunched(question, answer);
}

void PracticeRoundHost::rightAnswer(std::int32_t score)
{
    record_.rightAnswer(score);
    ++rightAnswers_;
    if (PracticeListener *round = roundListener())
        round->rightAnswer(score);
}

void PracticeRoundHost::wrongKey(const std::string &typed)
{
    record_.wrongKey(typed);
    if (PracticeListener *round = roundListener())
        round->wrongKey(typed);
}

void PracticeRoundHost::planeCrashed(int house)
{
    record_.planeCrashed(house);
    if (PracticeListener *round = roundListener())
        round->planeCrashed(house);
}

void PracticeRoundHost::gameOver(std::int32_t score)
{
    record_.gameOver(score);
    if (PracticeListener *round = roundListener())
        round->gameOver(score);
}

} // namespace pelorin
