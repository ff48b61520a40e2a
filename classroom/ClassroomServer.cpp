// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomServer.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace pelorin {

namespace {

// Lets tr() be called with the pelorin::ClassroomServer translation context.
struct ServerText {
    Q_DECLARE_TR_FUNCTIONS(pelorin::ClassroomServer)
};

bool isUuid(const QString &text)
{
    // Only the 36-character form without braces passes, and only when QUuid can parse it.
    return text.size() == 36 && !QUuid::fromString(text).isNull();
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Milliseconds since 1970, as a bound value the statements turn into a time.
constexpr auto epochMs = "(extract(epoch FROM %1) * 1000)::bigint";

} // namespace

// Drops control characters, trims, and keeps at most maxNameLength characters, counting a
// surrogate pair as one. For example, "  Ann\n " becomes "Ann". A name of emoji keeps
// maxNameLength emoji, which is twice as many UTF-16 units.
QString shownName(const QString &name)
{
    QString shown;
    for (QChar c : name) {
        if (c.category() != QChar::Other_Control)
            shown += c;
    }
    shown = shown.trimmed();
    // Cut by characters, not by halves of one.
    QString cut;
    int characters = 0;
    for (qsizetype i = 0; i < shown.size() && characters < ClassroomServer::maxNameLength; ++i, ++characters) {
        cut += shown[i];
        // A high surrogate at the very end with no partner is kept on its own.
        if (shown[i].isHighSurrogate() && i + 1 < shown.size())
            cut += shown[++i];
    }
    return cut;
}

// One or two digits, a plus or minus, then one or two digits. "7+5" and "12-3" pass; "100+1" and
// "3 + 4" do not.
bool isSum(const QString &question)
{
    static const QRegularExpression sum(QStringLiteral("^\\d{1,2}[+-]\\d{1,2}$"));
    return sum.match(question).hasMatch();
}

ClassroomServer::ClassroomServer(ClassroomConnection settings)
    : database_(std::move(settings))
{
    status_ = database_.status();
}

// An open connection is not checked again here; only a closed one is reopened.
const ClassroomStatus &ClassroomServer::connect()
{
    if (!database_.ready())
        database_.open();
    status_ = database_.status();
    return status_;
}

// After a failed statement, a connection still open reports that statement's failure. A closed one
// reports the status giving the reason it closed.
bool ClassroomServer::settle(bool ok)
{
    status_ = ok ? database_.status() : (database_.ready() ? database_.lastFailure() : database_.status());
    return ok;
}

std::optional<std::vector<ClassPlayer>> ClassroomServer::players()
{
    if (!connect().ready())
        return std::nullopt;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // At most maxPlayers rows, in name order and then id order to break ties.
    if (!settle(database_.run(query,
                              QStringLiteral("SELECT id::text, name, fluent_ms FROM pelorin.players ORDER BY name, id "
                                             "LIMIT ?"),
                              {maxPlayers})))
        return std::nullopt;
    std::vector<ClassPlayer> players;
    while (query.next()) {
        ClassPlayer player;
        player.id = query.value(0).toString();
        player.name = shownName(query.value(1).toString());
        const int fluentMs = query.value(2).toInt();
        // Any other value, including NULL read as 0, becomes 6000. Rows with an id that is not a
        // uuid or an empty shown name are skipped, so fewer players than rows may come back.
        player.fluentMs = fluentMs == 3000 || fluentMs == 12000 ? fluentMs : 6000;
        if (isUuid(player.id) && !player.name.isEmpty())
            players.push_back(std::move(player));
    }
    return players;
}

std::optional<std::vector<ClassroomTry>> ClassroomServer::history(const QString &playerId, int triesPerSum)
{
    // An id that is not a uuid returns nothing and leaves status_ as it was.
    if (!isUuid(playerId) || !connect().ready())
        return std::nullopt;
    QSqlQuery query(database_.connection());
    query.setForwardOnly(true);
    // The child's sums are found by skipping through planes_by_player, and
    // each sum's latest tries read from it: the cost follows the sums, not
    // the length of the child's record.
    const QString statement = QStringLiteral(R"(
WITH RECURSIVE sums AS (
  (SELECT question FROM pelorin.planes WHERE player_id = ?::uuid ORDER BY question LIMIT 1)
  UNION ALL
  SELECT next.question FROM sums,
    LATERAL (SELECT q.question FROM pelorin.planes q WHERE q.player_id = ?::uuid AND q.question > sums.question
             ORDER BY q.question LIMIT 1) next
)
SELECT t.question, %1, t.wrong_keys, t.answer_ms, t.crashed
FROM sums CROSS JOIN LATERAL (
  SELECT * FROM pelorin.planes p WHERE p.player_id = ?::uuid AND p.question = sums.question
  ORDER BY p.launched_at DESC LIMIT ?) t
LIMIT ?)")
                                  .arg(QString::fromLatin1(epochMs).arg(QStringLiteral("t.launched_at")));
    // playerId fills the three player placeholders. The final LIMIT stops at maxTries before
    // sorting, and sums are walked in question order, so it is the later questions that are left
    // out.
    if (!settle(database_.run(query, statement, {playerId, playerId, playerId, triesPerSum, maxTries})))
        return std::nullopt;
    std::vector<ClassroomTry> tries;
    while (query.next()) {
        ClassroomTry attempt;
        attempt.question = query.value(0).toString();
        bool ok = false;
        attempt.launchedAtMs = query.value(1).toLongLong(&ok);
        // Wrong keys are clamped to 0..1000. An answer time outside 0 ms to one day is left unset.
        // Rows with an unreadable launch time or a question that is not a sum are skipped.
        attempt.wrongKeys = std::clamp(query.value(2).toInt(), 0, 1000);
        const QVariant answerMs = query.value(3);
        const qint64 ms = answerMs.toLongLong();
        if (!answerMs.isNull() && ms >= 0 && ms <= 24 * 3600 * 1000)
            attempt.answerMs = static_cast<qint32>(ms);
        attempt.crashed = query.value(4).toBool();
        if (ok && isSum(attempt.question))
            tries.push_back(std::move(attempt));
    }
    std::sort(tries.begin(), tries.end(),
              [](const ClassroomTry &a, const ClassroomTry &b) { return a.launchedAtMs < b.launchedAtMs; });
    return tries;
}

// NotTeacher is set only while the connection is still open. If isTeacher() lost the connection,
// the database's status is kept instead.
bool ClassroomServer::teacher()
{
    if (!connect().ready())
        return false;
    if (database_.isTeacher())
        return true;
    if (database_.ready())
        status_ = {ClassroomStatus::State::NotTeacher, QStringLiteral("the account may not read pelorin.games")};
    else
        status_ = database_.status();
    return false;
}

QString ClassroomServer::nameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return ServerText::tr("名字不能是空的。");
    if (hasControlCharacter(name))
        return ServerText::tr("名字里有不能用的字符。");
    // The length is counted in code points on the untrimmed name, so spaces around it count
    // towards the limit even though they are trimmed before storing.
    if (name.toUcs4().size() > maxNameLength)
        return ServerText::tr("名字最多 20 个字。");
    return {};
}

QString ClassroomServer::nameRefused(const QString &name, bool added)
{
    // A failure whose detail names players_name_key is reported as a duplicate name in the class.
    if (database_.ready() && database_.lastFailure().detail.contains(QLatin1String("players_name_key")))
        return ServerText::tr("班上已经有叫“%1”的同学了。").arg(name);
    if (!database_.ready())
        return describe(database_.status());
    return added ? ServerText::tr("没能把这个名字加到班上。") : ServerText::tr("没能改这个名字。");
}

// The name is checked on the computer first, then the account's rights, then the trimmed name is
// inserted. A statement that succeeds without returning a row is treated as refused.
std::optional<QString> ClassroomServer::addPlayer(const QString &name, QString *problem)
{
    *problem = nameProblem(name);
    if (!problem->isEmpty())
        return std::nullopt;
    if (!teacher()) {
        *problem = describe(status_);
        return std::nullopt;
    }
    const QString trimmed = name.trimmed();
    QSqlQuery query(database_.connection());
    if (!settle(database_.run(query, QStringLiteral("INSERT INTO pelorin.players (name) VALUES (?) RETURNING id::text"),
                              {trimmed}))
        || !query.next()) {
        *problem = nameRefused(trimmed, true);
        return std::nullopt;
    }
    return query.value(0).toString();
}

bool ClassroomServer::renamePlayer(const QString &playerId, const QString &name, QString *problem)
{
    *problem = nameProblem(name);
    if (!problem->isEmpty())
        return false;
    if (!isUuid(playerId) || !teacher()) {
        *problem = describe(status_);
        return false;
    }
    const QString trimmed = name.trimmed();
    QSqlQuery query(database_.connection());
    // An id matching no player still counts as success, because only the statement's own result is
    // checked.
    if (!settle(database_.run(query, QStringLiteral("UPDATE pelorin.players SET name = ? WHERE id = ?::uuid"),
                              {trimmed, playerId}))) {
        *problem = nameRefused(trimmed, false);
        return false;
    }
    return true;
}

bool ClassroomServer::removePlayer(const QString &playerId)
{
    if (!isUuid(playerId) || !teacher())
        return false;
    QSqlQuery query(database_.connection());
    // No problem text is given here; on failure, status() says why.
    return settle(database_.run(query, QStringLiteral("DELETE FROM pelorin.players WHERE id = ?::uuid"), {playerId}));
}

std::optional<ClassOverview> ClassroomServer::overview(const QDateTime &now)
{
    if (!teacher())
        return std::nullopt;
    ClassOverview overview;
    QSqlQuery query(database_.connection());
    // One snapshot for all of it, and nothing written.
    if (!settle(database_.run(query, QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"))))
        return std::nullopt;
    const bool ok = readOverview(now, &overview);
    if (database_.ready())
        QSqlQuery(database_.connection()).exec(QStringLiteral("COMMIT"));
    if (!ok)
        return std::nullopt;
    return overview;
}

} // namespace pelorin
