// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeMasteryQueries.h"

#include "learning/FactRecord.h"
#include "learning/PracticeFacts.h"

#include "SqliteConnection.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace pelorin {

namespace {

using learning::Day;

const QDate firstDay(1970, 1, 1);

// The local day of a moment, remembering the bounds of the last day found:
// the planes come in the order they flew, so nearly every one falls on the
// day of the one before, and the time zone is asked once a day of record.
class LocalDays {
public:
    Day dayOf(qint64 msecsSinceEpoch)
    {
        if (msecsSinceEpoch < start_ || msecsSinceEpoch >= end_) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).date();
            day_ = learningDay(date);
            start_ = date.startOfDay().toMSecsSinceEpoch();
            end_ = date.addDays(1).startOfDay().toMSecsSinceEpoch();
        }
        return day_;
    }

private:
    Day day_ = 0;
    qint64 start_ = 0;
    qint64 end_ = 0;
};

// The learned count at the end of each of the weeks, as the tries pass
// each week's last day.
class WeekCounts {
public:
    explicit WeekCounts(const QDate &today)
    {
        const QDate thisMonday = today.addDays(1 - today.dayOfWeek());
        for (int i = 0; i < PracticeMastery::weekCount; ++i) {
            const QDate monday = thisMonday.addDays(7 * (i + 1 - PracticeMastery::weekCount));
            weeks_[static_cast<std::size_t>(i)] = {monday, 0};
            lastDays_[static_cast<std::size_t>(i)] = learningDay(monday.addDays(6));
        }
    }

    void before(Day day, int learnedSoFar)
    {
        while (passed_ < PracticeMastery::weekCount && day > lastDays_[static_cast<std::size_t>(passed_)])
            weeks_[static_cast<std::size_t>(passed_++)].learned = learnedSoFar;
    }

    std::vector<MasteryWeek> finish(int learnedNow)
    {
        before(std::numeric_limits<Day>::max(), learnedNow);
        return {weeks_.begin(), weeks_.end()};
    }

private:
    std::array<MasteryWeek, PracticeMastery::weekCount> weeks_{};
    std::array<Day, PracticeMastery::weekCount> lastDays_{};
    int passed_ = 0;
};

bool hasColumn(const QSqlDatabase &database, const QString &table, const QString &column)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?"));
    query.addBindValue(table);
    query.addBindValue(column);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

std::vector<FactMastery> masteryOf(const learning::FactRecord &record, learning::Day today)
{
    std::vector<FactMastery> facts;
    const learning::PracticeFacts &catalogue = record.facts();
    facts.reserve(static_cast<std::size_t>(catalogue.size()));
    for (learning::FactId id = 0; id < catalogue.size(); ++id) {
        const learning::FactSummary &summary = record.summary(id);
        FactMastery fact;
        fact.question = QString::fromStdString(catalogue[id].question);
        fact.answer = QString::fromStdString(catalogue[id].answer);
        fact.set = catalogue[id].set;
        fact.status = record.status(id, today);
        fact.tries = summary.tries();
        fact.misses = summary.misses();
        if (const auto day = summary.lastTriedOn())
            fact.lastTried = dateOfLearningDay(*day);
        if (const auto day = record.dueDay(id, learning::learnedRecall))
            fact.nextReview = dateOfLearningDay(*day);
        facts.push_back(fact);
    }
    return facts;
}

} // namespace

int PracticeMastery::learnedIn(int set) const
{
    return static_cast<int>(std::count_if(facts.begin(), facts.end(), [set](const FactMastery &fact) {
        return fact.set == set && fact.status == learning::FactStatus::Learned;
    }));
}

int PracticeMastery::sumsIn(int set) const
{
    return static_cast<int>(
        std::count_if(facts.begin(), facts.end(), [set](const FactMastery &fact) { return fact.set == set; }));
}

learning::Day learningDay(const QDate &date)
{
    return static_cast<learning::Day>(firstDay.daysTo(date));
}

QDate dateOfLearningDay(learning::Day day)
{
    return firstDay.addDays(day);
}

bool recordHasPlayers(const QSqlDatabase &database)
{
    return hasColumn(database, QStringLiteral("games"), QStringLiteral("player_id"))
        && hasColumn(database, QStringLiteral("players"), QStringLiteral("name"));
}

std::vector<PracticePlayer> readPlayers(const QSqlDatabase &database)
{
    std::vector<PracticePlayer> players;
    if (!recordHasPlayers(database))
        return players;
    // Each player's own threshold, where the record keeps one.
    const bool threshold = hasColumn(database, QStringLiteral("players"), QStringLiteral("threshold_ms"));
    QSqlQuery query(database);
    if (!query.exec(threshold ? QStringLiteral("SELECT id, name, threshold_ms FROM players ORDER BY id")
                              : QStringLiteral("SELECT id, name FROM players ORDER BY id")))
        return players;
    while (query.next()) {
        players.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                           threshold ? query.value(2).toInt() : learning::defaultThresholdMs});
    }
    return players;
}

bool readMastery(const QSqlDatabase &database, std::optional<qint64> player, int thresholdMs, const QDateTime &now,
                 PracticeMastery *mastery)
{
    mastery->player = player;
    mastery->thresholdMs = thresholdMs;
    learning::FactRecord record(learning::PracticeFacts::game(), thresholdMs);
    WeekCounts weeks(now.toLocalTime().date());

    // A million planes pass here when the page opens: they are read with
    // SQLite's own calls on the connection Qt opened, which costs a fifth of
    // going through QSqlQuery's values.
    sqlite3 *connection = sqliteConnection(database);

    // The games that count: the player's, or everybody's, less the
    // demonstrations, whose planes are the game's and not the child's.
    const SqliteStatement games(connection, player ? "SELECT id FROM games WHERE mode <> 1 AND player_id = ?1"
                                                   : "SELECT id FROM games WHERE mode <> 1");
    if (!games.prepared())
        return false;
    if (player)
        sqlite3_bind_int64(games.get(), 1, *player);
    std::vector<bool> counted;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(games.get())) == SQLITE_ROW) {
        const auto id = static_cast<std::size_t>(std::max<sqlite3_int64>(0, sqlite3_column_int64(games.get(), 0)));
        if (id >= counted.size())
            counted.resize(std::max(id + 1, counted.size() * 2));
        counted[id] = true;
    }
    if (stepped != SQLITE_DONE)
        return false;

    // The planes in the order they were written, which is the order they
    // flew: no sort, and each plane's game looked up here rather than in
    // the file, which would cost more than the rest of the reading.
    const SqliteStatement planes(
        connection, "SELECT game_id, question, launched_at, answer_ms, crashed, wrong_keys FROM planes ORDER BY id");
    if (!planes.prepared())
        return false;
    sqlite3_stmt *const plane = planes.get();
    const learning::PracticeFacts &catalogue = record.facts();
    LocalDays days;
    int learnedNow = 0;
    std::vector<bool> learnedAtLastTry(static_cast<std::size_t>(catalogue.size()), false);
    while ((stepped = sqlite3_step(plane)) == SQLITE_ROW) {
        const auto game = static_cast<std::size_t>(std::max<sqlite3_int64>(0, sqlite3_column_int64(plane, 0)));
        if (game >= counted.size() || !counted[game])
            continue;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(plane, 1));
        const auto fact = catalogue.find(
            std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(plane, 1))));
        if (!fact)
            continue; // a sum of none of the four sets
        learning::FactTry attempt;
        attempt.launchedAtMs = sqlite3_column_int64(plane, 2);
        attempt.day = days.dayOf(attempt.launchedAtMs);
        if (sqlite3_column_type(plane, 3) != SQLITE_NULL)
            attempt.answerMs = sqlite3_column_int(plane, 3);
        attempt.crashed = sqlite3_column_int(plane, 4) != 0;
        attempt.wrongKeys = sqlite3_column_int(plane, 5);

        weeks.before(attempt.day, learnedNow);
        // Each sum counts as learned or not as of its last try; the weeks
        // before a try see it as it was then.
        const bool wasLearned = learnedAtLastTry[static_cast<std::size_t>(*fact)];
        record.addTry(*fact, attempt);
        const bool isLearned = record.learned(*fact, attempt.day);
        learnedAtLastTry[static_cast<std::size_t>(*fact)] = isLearned;
        learnedNow += static_cast<int>(isLearned) - static_cast<int>(wasLearned);
    }
    if (stepped != SQLITE_DONE)
        return false;
    const learning::Day today = learningDay(now.toLocalTime().date());
    mastery->facts = masteryOf(record, today);
    // This week's figure is today's: a sum not practised fades.
    mastery->weeks = weeks.finish(record.learnedCount(learning::PracticeSets::all(), today));
    return true;
}

} // namespace pelorin
