// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClassOverview.h"
#include "ClassroomDatabase.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace pelorin {

// A child of the class, as the server lists them.
struct ClassPlayer {
    QString id; // the server's UUID
    QString name;
    int fluentMs = 6000; // the child's threshold for a fluent answer
};

// One plane that carried a sum, from the child's history on the server.
struct ClassroomTry {
    QString question;
    qint64 launchedAtMs = 0; // since 1970 UTC
    int wrongKeys = 0;
    // From take-off to the right answer; empty when never answered.
    std::optional<qint32> answerMs;
    bool crashed = false;
};

// What the window and the players menu read from the classroom server, and
// the teacher's keeping of the class list. Each call waits for the server
// (at most the connection's timeout to connect, then the statement's), so
// the window calls it away from its own thread; one object belongs to one
// thread. Everything read is checked: names are cut to what a name may be,
// and rows that are not what this program writes are left out.
class ClassroomServer {
public:
    static constexpr int maxPlayers = 500;
    static constexpr int maxTries = 50000;
    static constexpr int maxNameLength = 20;

    explicit ClassroomServer(ClassroomConnection settings);

    // Connects when not connected; the status says how it went.
    const ClassroomStatus &connect();
    // How the last call went: the connection's state, or what refused it.
    const ClassroomStatus &status() const { return status_; }

    // The class list, by name.
    std::optional<std::vector<ClassPlayer>> players();
    // The child's latest tries of each sum they have met, oldest first; at
    // most maxTries in all. What fluency and the reviews need is in the last
    // few tries of each sum.
    static constexpr int defaultTriesPerSum = 20;
    std::optional<std::vector<ClassroomTry>> history(const QString &playerId, int triesPerSum = defaultTriesPerSum);

    // The teacher's: all fail with NotTeacher for a classroom account.
    std::optional<ClassOverview> overview(const QDateTime &now);
    // A name's problem in words for the dialog, or empty when it may be used.
    static QString nameProblem(const QString &name);
    // The new child's id; nothing, with *problem said, when refused.
    std::optional<QString> addPlayer(const QString &name, QString *problem);
    bool renamePlayer(const QString &playerId, const QString &name, QString *problem);
    // Removes the child with their games and planes.
    bool removePlayer(const QString &playerId);

private:
    bool teacher();
    bool readOverview(const QDateTime &now, ClassOverview *overview);
    bool settle(bool ok);
    QString nameRefused(const QString &name, bool added);

    ClassroomDatabase database_;
    ClassroomStatus status_;
};

// A name read from the server as it may be shown: no control characters,
// at most maxNameLength characters.
QString shownName(const QString &name);
// Whether text is a sum as the game asks it ("7+8", "15-9").
bool isSum(const QString &question);

} // namespace pelorin
