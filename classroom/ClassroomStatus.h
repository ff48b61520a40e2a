// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pelorin {

// Where things stand with the classroom server, as one line a person reads.
struct ClassroomStatus {
    enum class State {
        NotConfigured,  // no server in the system settings: the family game
        NotYet,         // configured, not tried yet
        Ready,          // connected to a schema we know
        WrongPassword,  // the server turned the account or its password away
        UnknownHost,    // the server's name is not known on this network
        Unreachable,    // no answer: the network, or the server is down
        NoDatabase,     // the database or the account does not exist
        NoSchema,       // the database has no classroom record yet
        NotOurs,        // a schema of that name that another program made
        OlderSchema,    // made by an older version: left alone until upgraded
        NewerSchema,    // made by a newer version: left alone
        NotAllowed,     // the account lacks the classroom role's rights
        NotTeacher,     // the teacher's overview asked with a classroom account
        Failed,         // anything else the server said
    };
    State state = State::NotConfigured;
    // What libpq or the server said, for the log; never a password, and
    // never shown on screen.
    QString detail;

    bool ready() const { return state == State::Ready; }
};

// The one line for the window, in the player's language; empty when ready or
// when no server is configured.
QString describe(const ClassroomStatus &status);

} // namespace pelorin
