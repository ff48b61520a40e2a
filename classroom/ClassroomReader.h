// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ClassroomServer.h"
#include "ClassroomSettings.h"
#include "record/PlayerRecords.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>
#include <vector>

namespace pelorin {

// What the children's computer reads from the classroom server: the class
// list for the 玩家 menu and a child's history for a practice round. The
// server may keep the caller waiting for seconds, so every read is done on a
// thread of the reader's own and answered later on the thread that made the
// reader; an answer still on its way when the reader goes is dropped.
class ClassroomReader : public QObject {
    Q_OBJECT
public:
    // recordFile is practice.sqlite, whose planes still waiting for the
    // server are part of the child's history.
    ClassroomReader(ClassroomConnection server, QString recordFile, QObject *parent = nullptr);
    ~ClassroomReader() override;

    // The class, or nothing with the one line that says why.
    using ClassRead = std::function<void(std::optional<std::vector<ClassPlayer>> children, QString problem)>;
    void readClass(ClassRead done);

    // The child's tries from the server with those still waiting on this
    // computer, oldest first, judged by the child's threshold on the
    // server; nothing, with the line that says why, when the server cannot
    // be read.
    using HistoryRead = std::function<void(std::optional<PracticeHistory> history, QString problem)>;
    void readHistory(const QString &childId, HistoryRead done);

private:
    class Worker;
    QThread thread_;
    Worker *worker_;
};

// The server's tries and the computer's planes still to be sent (some of
// which the server may have taken meanwhile: a plane is counted once), in
// the order they flew.
struct WaitingTry {
    QString question;
    qint64 launchedAtMs = 0;
    int wrongKeys = 0;
    std::optional<qint64> answerMs;
    bool crashed = false;
};
std::vector<PracticeTry> mergedTries(const std::vector<ClassroomTry> &server, const std::vector<WaitingTry> &waiting);

} // namespace pelorin
