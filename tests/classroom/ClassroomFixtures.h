// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PostgresServer.h"

#include "classroom/ClassroomSender.h"
#include "record/PracticeDatabase.h"
#include "record/PracticeRecorder.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <memory>

// The classroom tests' server: one per test program, with the schema, a
// classroom computer's login, a teacher's, and two that the server turns
// away.
namespace fixtures {

inline QString room() { return QStringLiteral("room_a"); }
inline QString teacher() { return QStringLiteral("teacher"); }

inline bool prepareServer(PostgresServer &server)
{
    return server.create(QStringLiteral(PELORIN_CLASSROOM_SETUP_SQL))
        && server.addLogin(room(), QStringLiteral("pelorin_classroom"), QStringLiteral("room-secret"))
        && server.addLogin(teacher(), QStringLiteral("pelorin_teacher"), QStringLiteral("teacher-secret"))
        && server.addLogin(QStringLiteral("room_forgotten"), QStringLiteral("pelorin_classroom"),
                           QStringLiteral("never-written-down"), false)
        && server.addLogin(QStringLiteral("room_mistyped"), QStringLiteral("pelorin_classroom"),
                           QStringLiteral("the-right-one"), false)
        && (server.addPassword(QStringLiteral("room_mistyped"), QStringLiteral("a-wrong-one")), true);
}

// Each case starts with an empty class at the schema this program knows.
inline bool emptyClass(PostgresServer &server)
{
    return server.admin(PostgresServer::databaseName(),
                        QStringLiteral("TRUNCATE pelorin.players, pelorin.games, pelorin.planes; "
                                       "UPDATE pelorin.schema_version SET version = 1"));
}

inline QString addChild(PostgresServer &server, const QString &name)
{
    return server.adminValue(QStringLiteral("INSERT INTO pelorin.players (name) VALUES ('%1') RETURNING id::text").arg(name))
        .toString();
}

inline qint64 serverCount(PostgresServer &server, const QString &what = QStringLiteral("count(*)"),
                          const QString &table = QStringLiteral("pelorin.planes"))
{
    return server.adminValue(QStringLiteral("SELECT %1 FROM %2").arg(what, table)).toLongLong();
}

// A classroom computer's record with planes written straight into it, each
// kept for the server.
class LocalRecord {
public:
    explicit LocalRecord(const QString &folder)
        : database_(pelorin::PracticeDatabase::fileIn(folder))
    {
        database_.open();
    }

    QString file() const { return database_.status().file; }

    // `count` planes of one new game; returns their ids.
    QStringList play(const QString &player, int count, qint64 startedAt = 1'765'000'000'000, int mode = 2)
    {
        pelorin::GameRecord game;
        game.mode = mode;
        game.startedAt = startedAt;
        game.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        game.classroomPlayer = player;
        qint64 row = 0;
        QStringList ids;
        for (int number = 1; number <= count; ++number) {
            pelorin::PlaneRecord plane;
            plane.number = number;
            plane.question = QStringLiteral("%1+%2").arg(number % 6).arg(number % 4);
            plane.answer = QString::number(number % 6 + number % 4);
            plane.launchedAt = startedAt + number * 2000;
            plane.answerMs = 1500;
            plane.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            game.durationMs = number * 2000;
            if (!database_.writePlane(&row, game, plane))
                return {};
            ids << plane.uuid;
        }
        return ids;
    }

    // Everything in the file itself, none in its log, so that a copy of
    // the file alone is the whole record.
    bool checkpoint()
    {
        QSqlQuery query(database_.connection());
        return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    qint64 waiting()
    {
        QSqlQuery query(database_.connection());
        return query.exec(QStringLiteral("SELECT count(*) FROM classroom_outbox")) && query.next()
            ? query.value(0).toLongLong()
            : -1;
    }

private:
    pelorin::PracticeDatabase database_;
};

inline pelorin::ClassroomSender::Timing quickRetries()
{
    return {50, 400, 50};
}

// The planes' ids on the server.
inline QSet<QString> serverPlaneIds(PostgresServer &server)
{
    QSet<QString> ids;
    const QString name = QStringLiteral("pelorin-test-ids");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.socketFolder());
        db.setPort(PostgresServer::port);
        db.setDatabaseName(PostgresServer::databaseName());
        db.setUserName(PostgresServer::adminRole());
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT id::text FROM pelorin.planes"));
            while (query.next())
                ids.insert(query.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ids;
}

} // namespace fixtures
