// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace pelorin {

// The school's server, as the system-wide settings name it, in the group
// [classroom] of pelorin/pelorin.conf (/etc/xdg, or the folders of
// XDG_CONFIG_DIRS):
//     service=pelorin          a service of pg_service.conf, or else
//     host=, port=, database=, sslmode=, and user= when the login's name
//     is not the computer account's
// Passwords are never read here: libpq finds them in ~/.pgpass, PGPASSFILE,
// a client certificate or the system's own login.
struct ClassroomConnection {
    QString service;
    QString host;
    int port = -1;
    QString database;
    QString user;
    QString sslmode;
    // How long a connection attempt may take.
    int connectTimeoutSeconds = 5;

    // The libpq options besides host, port, database and user, as the QPSQL
    // driver takes them.
    QString connectOptions() const;
};

// The system-wide settings file, or an empty string when there is none.
QString classroomSettingsFile();

// The server named in the settings; nothing when none is (the family game).
// Only reads a small file: no database library is loaded.
std::optional<ClassroomConnection> readClassroomConnection();
std::optional<ClassroomConnection> readClassroomConnection(const QString &settingsFile);

} // namespace pelorin
