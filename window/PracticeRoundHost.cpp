// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeRoundHost.h"

#include "learning/Pace.h"
#include "playfield/PracticePanel.h"
#include "PracticeRecordLoader.h"
#include "record/PlayerRecords.h"

#include <QDateTime>
#include <QPointer>

#include <ctime>

namespace pelorin {

using namespace learning;

Day localDay(std::int64_t msSinceEpoch)
{
    const std::time_t seconds = static_cast<std::time_t>(msSinceEpoch / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<Day>((seconds + local.tm_gmtoff) / 86400);
}

std::unique_ptr<FactRecord> learnedFrom(const PracticeHistory &history)
{
    // The record learned it on its own thread; the round keeps its own copy,
    // a few hundred summaries, to learn the round's planes into. Its sums
    // are the record library's copy of the catalogue: the same sums in the
    // same order, and the library is never unloaded.
    if (!history.learned)
        return std::make_unique<FactRecord>(PracticeFacts::game(), history.practice.thresholdMs);
    return std::make_unique<FactRecord>(*history.learned);
}

PracticeSets practiceSetsOf(const PracticeHistory &history)
{
    PracticeSets sets = PracticeSets::none();
    for (int set = PracticeSets::firstSet; set <= PracticeSets::lastSet; ++set) {
        if (history.practice.sets & (1 << (set - PracticeSets::firstSet)))
            sets = sets.with(set);
    }
    return sets.empty() ? PracticeSets::all() : sets;
}

PracticeRoundHost::PracticeRoundHost(GameRules &rules, RandomSource &random, PracticeRecordLoader &record,
                                     PracticePanel &panel, std::function<qint64()> playerId)
    : rules_(rules)
    , random_(random)
    , record_(record)
    , panel_(panel)
    , playerId_(std::move(playerId))
{
    steady_.start();
    preparing_.setSingleShot(true);
    preparing_.setInterval(preparingCaptionDelayMs);
    connect(&preparing_, &QTimer::timeout, this, &PracticeRoundHost::showPreparing);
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
    // The history comes back on this thread; never after the record is gone,
    // which outlives this.
    QPointer<PracticeRoundHost> self(this);
    preparing_.start();
    record->readPracticeHistory(playerId_(), [self, request](std::optional<PracticeHistory> history) {
        if (self)
            self->historyRead(request, history);
    });
}

void PracticeRoundHost::forgetStart()
{
    ++requests_;
    stopPreparing();
}

QString PracticeRoundHost::preparingCaption()
{
    return tr("准备题目…");
}

void PracticeRoundHost::showPreparing()
{
    panel_.showPreparing(preparingCaption());
}

void PracticeRoundHost::stopPreparing()
{
    preparing_.stop();
    if (panel_.showing() == PracticePanel::Showing::Preparing)
        panel_.hidePanel();
}

void PracticeRoundHost::historyRead(int request, const std::optional<PracticeHistory> &history)
{
    // Another game was picked, or the round again, while the history was read.
    if (request != requests_)
        return;
    stopPreparing();
    PracticeRecord *record = record_.record();
    if (!history || !record) {
        startAtRandom();
        return;
    }
    // Said once, at the round's end: the round was made from this
    // computer's record only, so it may not know all the child has learned.
    if (!history->classroomProblem.isEmpty() && !saidClassroom_) {
        saidClassroom_ = true;
        classroomNote_ = tr("这一轮只按这台电脑上的记录出题：%1").arg(history->classroomProblem);
    }
    startPlanned(learnedFrom(*history), practiceSetsOf(*history), record->keepsGames());
}

void PracticeRoundHost::startPlanned(std::unique_ptr<FactRecord> facts, PracticeSets sets, bool kept)
{
    const Day today = localDay(QDateTime::currentMSecsSinceEpoch());
    previousFacts_ = std::move(facts_);
    previousRound_ = std::move(round_);
    previousPlayer_ = std::move(player_);
    previousRandomRound_ = std::move(randomRound_);
    facts_ = std::move(facts);
    round_ = std::make_unique<PracticeRound>(*facts_, sets, today, random_);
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

void PracticeRoundHost::showFactTyped(const QString &typed, bool copied)
{
    panel_.showFactTyped(typed, copied);
}

void PracticeRoundHost::hideFact()
{
    panel_.hidePanel();
}

bool PracticeRoundHost::offersNextRound() const
{
    return panel_.showing() == PracticePanel::Showing::RoundEnd && !rules_.state().playing;
}

QString PracticeRoundHost::nextRoundCaption()
{
    return tr("按空格键，再练一轮");
}

void PracticeRoundHost::roundEnded()
{
    note_.clear();
    if (!remembers_ && !saidCannotRemember_) {
        saidCannotRemember_ = true;
        note_ = tr("给家长：练习记录这次用不了（打不开或不能写入），这一轮练的题游戏记不住。"
                   "记录能用时，练难题会照孩子的记录出题。");
    }
    if (!classroomNote_.isEmpty()) {
        note_ = note_.isEmpty() ? classroomNote_ : note_ + QLatin1Char('\n') + classroomNote_;
        classroomNote_.clear();
    }
    panel_.showRoundEnd(roundEndLines(), note_, nextRoundCaption());
}

QStringList PracticeRoundHost::roundEndLines() const
{
    QStringList lines{tr("练完了！")};
    // Nothing learned or reviewed yet is not worth a line of noughts.
    if (round_ && (round_->summary().learned > 0 || round_->summary().reviewed > 0)) {
        const RoundSummary summary = round_->summary();
        // Each count in its own phrase, so that every language gives it its
        // plural ("1 sum", "2 sums").
        lines.append(tr("今天学会了 %1，复习了 %2")
                         .arg(tr("%n 道题", "sums learned today", summary.learned),
                              tr("%n 道", "sums reviewed today", summary.reviewed)));
    }
    // Every plane of the round is in one count: right at once, right after
    // a slip, or gone to the ground; a line of nought is left out.
    lines.append(tr("这一轮答对了 %1 道，一共 %n 道", "planes of the round", planes_).arg(rightAnswers_));
    if (rightAfterWrongKey_ > 0)
        lines.append(tr("先打错、再答对了 %n 道", "planes answered after a wrong key", rightAfterWrongKey_));
    if (crashes_ > 0)
        lines.append(tr("%n 架飞机没来得及答", "planes that reached the ground", crashes_));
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
    rightAfterWrongKey_ = 0;
    crashes_ = 0;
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
    planeHadWrongKey_ = false;
    if (PracticeListener *round = roundListener())
        round->planeLaunched(question, answer);
}

void PracticeRoundHost::rightAnswer(std::int32_t score)
{
    record_.rightAnswer(score);
    if (planeHadWrongKey_)
        ++rightAfterWrongKey_;
    else
        ++rightAnswers_;
    if (PracticeListener *round = roundListener())
        round->rightAnswer(score);
}

void PracticeRoundHost::wrongKey(const std::string &typed)
{
    record_.wrongKey(typed);
    planeHadWrongKey_ = true;
    if (PracticeListener *round = roundListener())
        round->wrongKey(typed);
}

void PracticeRoundHost::planeCrashed(int house)
{
    record_.planeCrashed(house);
    ++crashes_;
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
