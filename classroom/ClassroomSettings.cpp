// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace pelorin {

namespace {

// libpq's own words for these settings; a value that is not one of them (or
// could change the meaning of the options) is left out.
bool plainValue(const QString &value)
{
    // The pattern is anchored and allows 1 to 200 letters, digits and the characters ._/:@- only,
    // so it has no space, '=', ';' or quote. A value therefore cannot add a second option to the
    // ';'-joined string, and an empty value fails.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._/:@-]{1,200}$"));
    return plain.match(value).hasMatch();
}

QString plain(const QSettings &settings, const char *key)
{
    // The value is trimmed before the check, so surrounding spaces pass; a refused value becomes
    // empty, just as if it were not set.
    const QString value = settings.value(QLatin1String(key)).toString().trimmed();
    return plainValue(value) ? value : QString();
}

} // namespace

QString ClassroomConnection::connectOptions() const
{
    QStringList options;
    // Service and sslmode are added only when set; otherwise libpq makes its own choice.
    if (!service.isEmpty())
        options << QStringLiteral("service=") + service;
    if (!sslmode.isEmpty())
        options << QStringLiteral("sslmode=") + sslmode;
    options << QStringLiteral("connect_timeout=%1").arg(connectTimeoutSeconds);
    options << QStringLiteral("application_name=pelorin");
    // A network that silently drops is noticed within about half a minute.
    options << QStringLiteral("keepalives=1") << QStringLiteral("keepalives_idle=10")
            << QStringLiteral("keepalives_interval=5") << QStringLiteral("keepalives_count=3");
    // The options are separated by ';', the form the QPSQL driver takes for connect options.
    return options.join(QLatin1Char(';'));
}

QString classroomSettingsFile()
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // An unset or empty XDG_CONFIG_DIRS falls back to /etc/xdg.
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    // The first folder in order that holds the file wins. For example, "/opt/etc:/etc/xdg" checks
    // /opt/etc/pelorin/pelorin.conf before /etc/xdg/pelorin/pelorin.conf.
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString file = QDir(dir).filePath(QStringLiteral("pelorin/pelorin.conf"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

std::optional<ClassroomConnection> readClassroomConnection()
{
    const QString file = classroomSettingsFile();
    if (file.isEmpty())
        return std::nullopt;
    return readClassroomConnection(file);
}

std::optional<ClassroomConnection> readClassroomConnection(const QString &settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("classroom"));
    ClassroomConnection connection;
    connection.service = plain(settings, "service");
    connection.host = plain(settings, "host");
    connection.database = plain(settings, "database");
    connection.user = plain(settings, "user");
    connection.sslmode = plain(settings, "sslmode");
    bool ok = false;
    const int port = settings.value(QStringLiteral("port")).toInt(&ok);
    // A port that is not a number or lies outside 1 to 65535 leaves port at -1.
    if (ok && port > 0 && port < 65536)
        connection.port = port;
    // Only service, host or database names a server; a file with just user, port or sslmode counts
    // as no server, the family game.
    if (connection.service.isEmpty() && connection.host.isEmpty() && connection.database.isEmpty())
        return std::nullopt;
    return connection;
}

} // namespace pelorin
