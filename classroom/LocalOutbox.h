// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelorin {

// A plane in the computer's own record that the server has not yet taken.
struct OutgoingPlane {
    qint64 localId = 0; // its row in the record, which keeps the order
    QString player;     // the child's id on the server
    QString gameUuid;
    int mode = 1;
    qint64 gameStartedAt = 0; // milliseconds since 1970 UTC
    qint64 gameMs = 0;        // the game's playing time so far
    QString planeUuid;
    int number = 1;
    QString question;
    QString answer;
    qint64 launchedAt = 0;
    std::optional<qint64> answerMs;
    bool crashed = false;
    QStringList wrongTyped;
};

// The planes of the record file (practice.sqlite) still to be sent, read and
// struck off through a connection of its own, on one thread. It touches only
// a record that the recorder has brought to the version it knows: it never
// makes, upgrades or moves the file.
class LocalOutbox {
public:
    explicit LocalOutbox(QString file, int busyTimeoutMs = 3000);
    ~LocalOutbox();
    LocalOutbox(const LocalOutbox &) = delete;
    LocalOutbox &operator=(const LocalOutbox &) = delete;

    bool open();
    bool isOpen() const { return open_; }
    void close();

    // The oldest planes waiting, at most `limit`; nothing on failure.
    std::optional<std::vector<OutgoingPlane>> oldest(int limit);
    // Strikes off planes the server has taken (or refused for good).
    bool remove(const std::vector<qint64> &localIds);
    // How many wait; -1 when the record cannot be read.
    int count();

    QString detail() const { return detail_; }

private:
    QString file_;
    int busyTimeoutMs_;
    QString connectionName_;
    bool open_ = false;
    QString detail_;
};

} // namespace pelorin
