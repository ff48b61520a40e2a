// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/ClassroomSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

// A PostgreSQL of the tests' own, from Debian's postgresql package: initdb in
// a temporary folder, owned and run by an unprivileged user when the tests
// run as root, listening only on a Unix socket in that folder. Logins need
// a password, which libpq finds in a password file of the tests' own.
class PostgresServer {
public:
    static constexpr int port = 5432; // names the socket; no TCP is opened
    static QString adminRole() { return QStringLiteral("pelorin_admin"); }
    static QString databaseName() { return QStringLiteral("pelorin"); }

    explicit PostgresServer(bool durable = false)
        : durable_(durable)
    {
        // To read the server's log after a failure.
        home_.setAutoRemove(qEnvironmentVariableIsEmpty("PELORIN_KEEP_TEST_SERVER"));
    }
    ~PostgresServer() { stop(); }

    // initdb, the password file, start, and a database with the classroom
    // schema; false with error() saying why.
    bool create(const QString &setupSql)
    {
        if (!home_.isValid() || !passwords_.isValid())
            return fail(QStringLiteral("no temporary folder"));
        bin_ = binFolder();
        if (bin_.isEmpty())
            return fail(QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql"));
        const QString adminPassword = QStringLiteral("admin-password");
        const QString pwFile = home_.filePath(QStringLiteral("admin.pw"));
        writeFile(pwFile, adminPassword.toUtf8());
        giveAway(home_.path());
        giveAway(pwFile);
        if (!runAsServer(QStringList{bin_ + QStringLiteral("/initdb"), QStringLiteral("-D"), dataFolder(),
                                     QStringLiteral("-U"), adminRole(), QStringLiteral("--pwfile=") + pwFile,
                                     QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-E"),
                                     QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
            return false;
        QFile::remove(pwFile);
        passwordFile_ = passwords_.filePath(QStringLiteral("pgpass"));
        addPassword(adminRole(), adminPassword);
        qputenv("PGPASSFILE", passwordFile_.toLocal8Bit());
        if (!start())
            return false;
        if (!admin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE ") + databaseName()))
            return false;
        return psqlFile(setupSql);
    }

    bool start()
    {
        QString options = QStringLiteral("-k %1 -c listen_addresses= -p %2 -c max_connections=200")
                              .arg(home_.path())
                              .arg(port);
        // Without fsync a killed server still keeps what it committed (the
        // system has it); only a machine that loses power would not. The
        // commits themselves must be waited for, as on a school's server:
        // the sender strikes a plane off once the server has said so.
        if (!durable_)
            options += QStringLiteral(" -c fsync=off -c full_page_writes=off");
        return runAsServer({bin_ + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dataFolder(), QStringLiteral("-l"),
                            home_.filePath(QStringLiteral("server.log")), QStringLiteral("-o"), options,
                            QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    }

    bool running() const
    {
        const pid_t pid = serverPid();
        return pid > 0 && alive(pid);
    }
    bool ensureRunning() { return running() || start(); }

    // A clean stop: sessions are ended and the server goes down.
    bool stop()
    {
        if (bin_.isEmpty() || !QFile::exists(dataFolder() + QStringLiteral("/postmaster.pid")))
            return true;
        return runAsServer({bin_ + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"),
                            QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    }

    // As if the machine lost power: the server and its sessions are killed.
    bool kill()
    {
        const pid_t postmaster = serverPid();
        if (postmaster <= 0)
            return fail(QStringLiteral("no server to kill"));
        const QList<pid_t> children = childrenOf(postmaster);
        ::kill(postmaster, SIGKILL);
        for (pid_t child : children)
            ::kill(child, SIGKILL);
        for (int i = 0; i < 200 && (alive(postmaster) || std::any_of(children.begin(), children.end(), alive)); ++i)
            QThread::msleep(25);
        // A killed server left unreaped (here nothing may reap it) still
        // answers to its PID, which the next start would take for a server
        // still running.
        QFile::remove(dataFolder() + QStringLiteral("/postmaster.pid"));
        QFile::remove(home_.filePath(QStringLiteral(".s.PGSQL.%1.lock").arg(port)));
        return true;
    }

    // A login role with a password the password file knows (or not).
    bool addLogin(const QString &role, const QString &memberOf, const QString &password, bool remembered = true)
    {
        if (remembered)
            addPassword(role, password);
        return admin(databaseName(), QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                                         .arg(role, password, memberOf));
    }
    void addPassword(const QString &role, const QString &password)
    {
        QFile file(passwordFile_);
        file.open(QIODevice::Append);
        file.write(QStringLiteral("*:*:*:%1:%2\n").arg(role, password).toUtf8());
        file.close();
        QFile::setPermissions(passwordFile_, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The settings a classroom computer would have, for a login role.
    pelorin::ClassroomConnection connectionFor(const QString &role) const
    {
        pelorin::ClassroomConnection connection;
        connection.host = home_.path();
        connection.port = port;
        connection.database = databaseName();
        connection.user = role;
        connection.connectTimeoutSeconds = 3;
        return connection;
    }

    // One statement as the administrator, on a connection of its own.
    bool admin(const QString &database, const QString &statement, QVariant *result = nullptr)
    {
        const QString name = QStringLiteral("pelorin-test-admin-%1").arg(++adminConnections_);
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(home_.path());
            db.setPort(port);
            db.setDatabaseName(database);
            db.setUserName(adminRole());
            ok = db.open();
            if (!ok) {
                error_ = db.lastError().text();
            } else {
                QSqlQuery query(db);
                ok = query.exec(statement);
                if (!ok)
                    error_ = statement + QStringLiteral(": ") + query.lastError().text();
                if (ok && result)
                    *result = query.next() ? query.value(0) : QVariant();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
    QVariant adminValue(const QString &statement)
    {
        QVariant value;
        return admin(databaseName(), statement, &value) ? value : QVariant();
    }

    bool psqlFile(const QString &file)
    {
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                                            home_.path(), QStringLiteral("-p"), QString::number(port),
                                            QStringLiteral("-U"), adminRole(), QStringLiteral("-d"), databaseName(),
                                            QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                            QStringLiteral("-f"), file});
        if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
            return fail(QString::fromLocal8Bit(psql.readAllStandardError()));
        return true;
    }

    QString socketFolder() const { return home_.path(); }
    QString error() const { return error_; }

private:
    QString dataFolder() const { return home_.filePath(QStringLiteral("data")); }

    static QString binFolder()
    {
        QDir lib(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &version : versions) {
            const QString bin = lib.filePath(version + QStringLiteral("/bin"));
            if (QFile::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        return {};
    }

    // PostgreSQL refuses to run as root: the tests' server runs as nobody.
    static void giveAway(const QString &path)
    {
        if (geteuid() != 0)
            return;
        if (const passwd *user = getpwnam("nobody"))
            (void)::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid);
    }

    bool runAsServer(QStringList command)
    {
        if (geteuid() == 0)
            command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"),
                                  QStringLiteral("--")}
                + command;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(home_.path());
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return fail(QString::fromLocal8Bit(process.readAll()) + readLog());
        return true;
    }

    QString readLog() const
    {
        QFile log(home_.filePath(QStringLiteral("server.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)) : QString();
    }

    pid_t serverPid() const
    {
        QFile file(dataFolder() + QStringLiteral("/postmaster.pid"));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return static_cast<pid_t>(file.readLine().trimmed().toInt());
    }

    static bool alive(pid_t pid) { return ::kill(pid, 0) == 0 && !isZombie(pid); }
    static bool isZombie(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && text.mid(close + 2, 1) == "Z";
    }

    static QList<pid_t> childrenOf(pid_t parent)
    {
        QList<pid_t> children;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &entry : entries) {
            bool ok = false;
            const pid_t pid = static_cast<pid_t>(entry.toInt(&ok));
            if (!ok)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toInt() == parent)
                children << pid;
        }
        return children;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    bool fail(const QString &error)
    {
        error_ = error;
        return false;
    }

    bool durable_;
    QTemporaryDir home_{QDir::tempPath() + QStringLiteral("/pelorin-pg-XXXXXX")};
    QTemporaryDir passwords_;
    QString bin_;
    QString passwordFile_;
    QString error_;
    int adminConnections_ = 0;
};
