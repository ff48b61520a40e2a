// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's overview, read in the snapshot ClassroomServer::overview opens.

#include "ClassroomServer.h"

#include <QHash>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>

namespace pelorin {

namespace {

// The week's games with the playing time each reached.
const char *const weekGames = R"(
SELECT g.player_id::text, count(*), coalesce(sum(m.ms), 0)
FROM pelorin.games g
LEFT JOIN LATERAL (SELECT max(p.game_ms) AS ms FROM pelorin.planes p WHERE p.game_id = g.id) m ON true
WHERE g.started_at >= to_timestamp(? / 1000.0) AND g.started_at < to_timestamp(? / 1000.0)
GROUP BY g.player_id)";

// A sum is learned when 2 of its last 3 tries were right, with no wrong key,
// within the child's threshold. A plane still in the air when its game ended
// is not a try. The child's sums are found by skipping through the index
// planes_by_player, and each sum's last tries read from it: the cost follows
// the number of (child, sum) pairs, not the length of the record.
const char *const learnedSums = R"(
WITH RECURSIVE pairs AS (
  (SELECT player_id, question FROM pelorin.planes ORDER BY player_id, question LIMIT 1)
  UNION ALL
  SELECT next.player_id, next.question FROM pairs,
    LATERAL (SELECT q.player_id, q.question FROM pelorin.planes q
             WHERE (q.player_id, q.question) > (pairs.player_id, pairs.question)
             ORDER BY q.player_id, q.question LIMIT 1) next
)
SELECT pairs.player_id::text, pairs.question
FROM pairs JOIN pelorin.players pl ON pl.id = pairs.player_id
CROSS JOIN LATERAL (
  SELECT count(*) FILTER (WHERE t.wrong_keys = 0 AND NOT t.crashed AND t.answer_ms <= pl.fluent_ms) AS fluent
  FROM (SELECT wrong_keys, crashed, answer_ms FROM pelorin.planes t
        WHERE t.player_id = pairs.player_id AND t.question = pairs.question
          AND (t.wrong_keys > 0 OR t.crashed OR t.answer_ms IS NOT NULL)
        ORDER BY t.launched_at DESC LIMIT 3) t) last
WHERE last.fluent >= 2)";

const char *const recentMisses = R"(
SELECT player_id::text, question, count(*), count(*) FILTER (WHERE wrong_keys > 0 OR crashed)
FROM pelorin.planes
WHERE launched_at >= to_timestamp(? / 1000.0) AND (wrong_keys > 0 OR crashed OR answer_ms IS NOT NULL)
GROUP BY player_id, question)";

} // namespace

bool ClassroomServer::readOverview(const QDateTime &now, ClassOverview *overview)
{
    const QDate today = now.toLocalTime().date();
    overview->weekStart = today.addDays(1 - today.dayOfWeek());
    const qint64 weekStartMs = overview->weekStart.startOfDay().toMSecsSinceEpoch();
    const qint64 weekEndMs = overview->weekStart.addDays(7).startOfDay().toMSecsSinceEpoch();
    const qint64 hardestSinceMs = now.toMSecsSinceEpoch() - qint64(ClassOverview::hardestDays) * 24 * 3600 * 1000;

    const auto listed = players();
    if (!listed)
        return false;
    QHash<QString, std::size_t> byId;
    for (const ClassPlayer &player : *listed) {
        byId.insert(player.id, overview->children.size());
        ChildOverview child;
        child.playerId = player.id;
        child.name = player.name;
        overview->children.push_back(std::move(child));
    }
    auto childOf = [&](const QVariant &id) -> ChildOverview * {
        const auto found = byId.constFind(id.toString());
        return found == byId.constEnd() ? nullptr : &overview->children[*found];
    };

    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    if (!settle(database_.run(query, QString::fromUtf8(weekGames), {weekStartMs, weekEndMs})))
        return false;
    while (query.next()) {
        if (ChildOverview *child = childOf(query.value(0))) {
            child->gamesThisWeek = std::max(0, query.value(1).toInt());
            child->msThisWeek = std::max<qint64>(0, query.value(2).toLongLong());
        }
    }

    if (!settle(database_.run(query, QString::fromUtf8(learnedSums))))
        return false;
    while (query.next()) {
        const int set = practiceSetOf(query.value(1).toString());
        ChildOverview *child = childOf(query.value(0));
        if (child && set >= 2 && set <= 5)
            ++child->learned[static_cast<std::size_t>(set - 2)];
    }

    if (!settle(database_.run(query, QString::fromUtf8(recentMisses), {hardestSinceMs})))
        return false;
    QHash<QString, HardSum> classSums;
    while (query.next()) {
        const QString question = query.value(1).toString();
        ChildOverview *child = childOf(query.value(0));
        if (!child || !isSum(question))
            continue;
        const HardSum sum{question, std::max(0, query.value(2).toInt()), std::max(0, query.value(3).toInt())};
        child->hardest.push_back(sum);
        HardSum &total = classSums[question];
        total.question = question;
        total.tries += sum.tries;
        total.misses += sum.misses;
    }
    for (ChildOverview &child : overview->children)
        keepHardest(&child.hardest, ChildOverview::hardestCount);
    overview->classHardest.assign(classSums.cbegin(), classSums.cend());
    keepHardest(&overview->classHardest, ClassOverview::classHardestCount);
    return true;
}

} // namespace pelorin
