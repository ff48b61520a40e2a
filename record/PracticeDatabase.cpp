// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PracticeDatabase.h"

#include "PracticeSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace pelorin {

namespace {

std::atomic<int> connectionsMade{0};

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// The files SQLite keeps beside a database while it is in use.
const char *const companionSuffixes[] = {"-wal", "-shm", "-journal"};

QString readPragma(QSqlQuery &query, const QString &pragma, bool *ok)
{
    *ok = query.exec(QStringLiteral("PRAGMA ") + pragma) && query.next();
    return *ok ? query.value(0).toString() : QString();
}

} // namespace

int schemaVersionOf(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    bool ok = false;
    const int version = readPragma(query, QStringLiteral("user_version"), &ok).toInt();
    return ok ? version : -1;
}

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

GameEnding endingFromName(const QString &name)
{
    for (GameEnding ending : {GameEnding::Over, GameEnding::NewGame, GameEnding::Closed}) {
        if (name == endingName(ending))
            return ending;
    }
    return GameEnding::StillPlaying;
}

PracticeDatabase::PracticeDatabase(QString file, int busyTimeoutMs)
    : file_(std::move(file))
    , busyTimeoutMs_(busyTimeoutMs)
    , connectionName_(QStringLiteral("pelorin-practice-%1").arg(++connectionsMade))
{
    status_.file = file_;
}

PracticeDatabase::~PracticeDatabase()
{
    close();
}

QString PracticeDatabase::fileIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("practice.sqlite"));
}

QSqlDatabase PracticeDatabase::connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

PracticeDatabase::Problem PracticeDatabase::classify(const QSqlError &error)
{
    // Primary result codes; the driver may report extended ones.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Problem::Busy;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Problem::Damaged;
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return Problem::CannotWrite;
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return Problem::NoPermission;
    }
    return Problem::Other;
}

bool PracticeDatabase::openConnection(Access access)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(file_);
    if (access == Access::ReadOnly) {
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    } else if (access == Access::Unchanging) {
        // SQLite reads a WAL record only where it may make the shared-memory
        // file, unless told that nobody can change the file.
        QUrl url = QUrl::fromLocalFile(file_);
        url.setQuery(QStringLiteral("immutable=1"));
        database.setDatabaseName(url.toString(QUrl::FullyEncoded));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    }
    return database.open();
}

void PracticeDatabase::dropConnection()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void PracticeDatabase::close()
{
    dropConnection();
    if (status_.canRead())
        status_.opening = PracticeStoreStatus::Opening::NotYet;
}

PracticeDatabase::Problem PracticeDatabase::attempt(Access access, QString *detail)
{
    dropConnection();
    if (!openConnection(access)) {
        const QSqlError error = connection().lastError();
        *detail = error.text();
        return classify(error);
    }
    return prepare(access != Access::ReadWrite, detail);
}

PracticeDatabase::Problem PracticeDatabase::prepare(bool readOnly, QString *detail)
{
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    auto failed = [&] {
        *detail = query.lastError().text();
        return classify(query.lastError());
    };
    bool ok = false;

    // Another copy of the game writing at the same moment is waited for.
    if (!query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs_)))
        return failed();
    const int version = readPragma(query, QStringLiteral("user_version"), &ok).toInt();
    if (!ok)
        return failed();
    if (version > PracticeSchema::currentVersion) {
        *detail = QStringLiteral("schema version %1").arg(version);
        return Problem::Newer;
    }
    const QString check = readPragma(query, QStringLiteral("quick_check"), &ok);
    if (!ok)
        return failed();
    if (check != QLatin1String("ok")) {
        *detail = check;
        return Problem::Damaged;
    }
    if (readOnly) {
        if (version < PracticeSchema::currentVersion) {
            *detail = QStringLiteral("schema version %1 cannot be brought up to date here").arg(version);
            return Problem::CannotWrite;
        }
        return Problem::None;
    }

    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failed();
    // Readers and a writer do not block each other; NORMAL syncs at
    // checkpoints only, which keeps a plane's commit cheap and still never
    // leaves the file damaged.
    if (readPragma(query, QStringLiteral("journal_mode = WAL"), &ok).compare(QLatin1String("wal"), Qt::CaseInsensitive)
        != 0)
        return ok ? Problem::CannotWrite : failed();
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return failed();
    if (version < PracticeSchema::currentVersion)
        return upgrade(detail);
    return Problem::None;
}

PracticeDatabase::Problem PracticeDatabase::upgrade(QString *detail)
{
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    // IMMEDIATE: a second copy of the game upgrading at the same time waits,
    // then finds the work done.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *detail = query.lastError().text();
        return classify(query.lastError());
    }
    const int version = schemaVersionOf(database);
    Problem problem = Problem::None;
    if (version < 0 || version > PracticeSchema::currentVersion) {
        problem = version < 0 ? Problem::Other : Problem::Newer;
        *detail = QStringLiteral("schema version %1").arg(version);
    } else if (!PracticeSchema::migrate(database, version, PracticeSchema::currentVersion, detail)) {
        problem = Problem::Other;
    } else if (!query.exec(QStringLiteral("COMMIT"))) {
        *detail = query.lastError().text();
        problem = classify(query.lastError());
    }
    if (problem != Problem::None)
        query.exec(QStringLiteral("ROLLBACK"));
    return problem;
}

bool PracticeDatabase::keepAside(QDate today)
{
    const QString base = file_ + QStringLiteral(".damaged-") + today.toString(Qt::ISODate);
    auto taken = [](const QString &name) {
        if (QFileInfo::exists(name))
            return true;
        for (const char *suffix : companionSuffixes) {
            if (QFileInfo::exists(name + QLatin1String(suffix)))
                return true;
        }
        return false;
    };
    QString target = base;
    for (int n = 2; taken(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);

    // The companions first: a journal left behind would be read into the
    // new record. If the file itself cannot move, they go back.
    QStringList moved;
    bool ok = true;
    for (const char *suffix : companionSuffixes) {
        const QString companion = file_ + QLatin1String(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        if (!QFile::rename(companion, target + QLatin1String(suffix))) {
            ok = false;
            break;
        }
        moved << QLatin1String(suffix);
    }
    if (ok)
        ok = QFile::rename(file_, target);
    if (!ok) {
        for (const QString &suffix : moved)
            QFile::rename(target + suffix, file_ + suffix);
        return false;
    }
    status_.keptAside = target;
    return true;
}

const PracticeStoreStatus &PracticeDatabase::open(QDate today)
{
    dropConnection();
    status_.file = file_;
    status_.detail.clear();
    auto settle = [this](PracticeStoreStatus::Opening opening, QString detail = {}) -> const PracticeStoreStatus & {
        status_.opening = opening;
        status_.detail = std::move(detail);
        if (!status_.canRead())
            dropConnection();
        return status_;
    };
    using Opening = PracticeStoreStatus::Opening;

    const QFileInfo info(file_);
    if (info.isDir())
        return settle(Opening::FolderInPlace);
    if (!QDir().mkpath(info.absolutePath()))
        return settle(Opening::CannotCreate, QStringLiteral("the folder cannot be made"));
    if (info.exists() && !info.isReadable())
        return settle(Opening::NoPermission);

    QString detail;
    Access access = info.exists() && !info.isWritable() ? Access::ReadOnly : Access::ReadWrite;
    Problem problem = attempt(access, &detail);
    if (problem == Problem::CannotWrite && access == Access::ReadWrite && QFileInfo::exists(file_)) {
        // Perhaps only the folder is read-only: the record can still be shown.
        access = Access::ReadOnly;
        problem = attempt(access, &detail);
    }
    if (problem == Problem::CannotWrite && access == Access::ReadOnly) {
        access = Access::Unchanging;
        problem = attempt(access, &detail);
    }
    // Read as unchanging, a file another program is writing may look
    // damaged: it is not moved for that.
    if (problem == Problem::Damaged && access != Access::Unchanging) {
        dropConnection();
        if (!keepAside(today))
            return settle(Opening::Damaged, detail);
        access = Access::ReadWrite;
        problem = attempt(access, &detail);
    }

    switch (problem) {
    case Problem::None:
        return settle(access == Access::ReadWrite ? Opening::Ready : Opening::ReadOnly);
    case Problem::Busy:
        return settle(Opening::Locked, detail);
    case Problem::Damaged:
        return settle(Opening::Damaged, detail);
    case Problem::Newer:
        return settle(Opening::NewerSchema, detail);
    case Problem::CannotWrite:
        return settle(QFileInfo::exists(file_) ? Opening::Unreadable : Opening::CannotCreate, detail);
    case Problem::NoPermission:
        return settle(Opening::NoPermission, detail);
    case Problem::Other:
        break;
    }
    return settle(Opening::Unreadable, detail);
}

bool PracticeDatabase::writePlane(qint64 *gameId, const GameRecord &game, const PlaneRecord &plane)
{
    if (!canWrite()) {
        status_.writeFailed = true;
        return false;
    }
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    qint64 id = *gameId;
    auto run = [&](const QString &statement, const QVariantList &values) {
        if (!query.prepare(statement))
            return false;
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec();
    };
    auto written = [&] {
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        const QString ending = endingName(game.ending);
        if (id > 0) {
            if (!run(QStringLiteral("UPDATE games SET duration_ms = ?, score = ?, right_answers = ?, wrong_keys = ?, "
                                    "houses_lost = ?, ending = ? WHERE id = ?"),
                     {game.durationMs, game.score, game.rightAnswers, game.wrongKeys, game.housesLost, ending, id}))
                return false;
            if (query.numRowsAffected() == 0)
                id = 0; // the record was cleared while the game went on
        }
        if (id == 0) {
            if (!run(QStringLiteral("INSERT INTO games (mode, started_at, duration_ms, score, right_answers, "
                                    "wrong_keys, houses_lost, ending, uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {game.mode, game.startedAt, game.durationMs, game.score, game.rightAnswers, game.wrongKeys,
                      game.housesLost, ending, orNull(game.uuid)}))
                return false;
            id = query.lastInsertId().toLongLong();
        }
        const QVariant answerMs = plane.answerMs ? QVariant(*plane.answerMs) : QVariant(QMetaType(QMetaType::LongLong));
        if (!run(QStringLiteral("INSERT INTO planes (game_id, number, question, answer, launched_at, answer_ms, "
                                "crashed, wrong_keys, uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, plane.number, plane.question, plane.answer, plane.launchedAt, answerMs, plane.crashed ? 1 : 0,
                  static_cast<int>(plane.wrongKeys.size()), orNull(plane.uuid)}))
            return false;
        const qint64 planeId = query.lastInsertId().toLongLong();
        if (!game.classroomPlayer.isEmpty()
            && !run(QStringLiteral("INSERT INTO classroom_outbox (plane_id, player) VALUES (?, ?)"),
                    {planeId, game.classroomPlayer}))
            return false;
        int number = 0;
        for (const WrongKeyRecord &key : plane.wrongKeys) {
            if (!run(QStringLiteral("INSERT INTO wrong_keys (plane_id, number, typed, after_ms) VALUES (?, ?, ?, ?)"),
                     {planeId, ++number, key.typed, key.afterMs}))
                return false;
        }
        return query.exec(QStringLiteral("COMMIT"));
    };
    if (!written()) {
        status_.detail = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        status_.writeFailed = true;
        return false;
    }
    *gameId = id;
    return true;
}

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
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

} // namespace pelorin
