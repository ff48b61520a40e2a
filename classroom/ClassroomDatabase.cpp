// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassroomDatabase.h"

#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace pelorin {

namespace {

// One counter shared by every instance, atomic so that each instance gets its own connection name
// even when they are built on different threads.
std::atomic<int> connectionsMade{0};

// True when any fragment appears anywhere in the text, ignoring case.
bool mentions(const QString &text, std::initializer_list<const char *> fragments)
{
    for (const char *fragment : fragments) {
        if (text.contains(QLatin1String(fragment), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

ClassroomDatabase::ClassroomDatabase(ClassroomConnection settings)
    : settings_(std::move(settings))
    , connectionName_(QStringLiteral("pelorin-classroom-%1").arg(++connectionsMade))
{
    // The status stays NotYet until open is called.
    status_.state = ClassroomStatus::State::NotYet;
}

ClassroomDatabase::~ClassroomDatabase()
{
    close();
}

QSqlDatabase ClassroomDatabase::connection() const
{
    // Passing false hands back the connection registered under this name without opening it.
    return QSqlDatabase::database(connectionName_, false);
}

void ClassroomDatabase::close()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        // The handle lives only in this block, because a connection still held is not removed by
        // removeDatabase.
        QSqlDatabase database = connection();
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    // Only a Ready status drops back to NotYet; a failure status is kept so the caller can still
    // see why.
    if (status_.ready())
        status_.state = ClassroomStatus::State::NotYet;
}

ClassroomStatus::State ClassroomDatabase::classify(const QSqlError &error)
{
    using State = ClassroomStatus::State;
    // For the PostgreSQL driver the native error code is the SQLSTATE; 57P01 to 57P03 cover a
    // server shutting down or not yet accepting connections.
    const QString code = error.nativeErrorCode();
    // SQLSTATE classes: 08 the connection, 28 the login, 3D/3F/42P01 what
    // does not exist, 42501 a right the account lacks.
    if (code.startsWith(QLatin1String("28")))
        return State::WrongPassword;
    if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
        || code == QLatin1String("57P03"))
        return State::Unreachable;
    if (code == QLatin1String("3D000"))
        return State::NoDatabase;
    if (code == QLatin1String("3F000") || code == QLatin1String("42P01"))
        return State::NoSchema;
    if (code == QLatin1String("42501"))
        return State::NotAllowed;
    // libpq gives no SQLSTATE for a connection that never began; its words
    // are all there is.
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    // The order of these tests matters: the last list holds the broad fragment "connection", which
    // would otherwise swallow the password and host messages.
    if (mentions(text, {"password authentication failed", "no password supplied", "authentication failed",
                        "certificate", "pg_hba.conf"}))
        return State::WrongPassword;
    if (mentions(text, {"could not translate host name", "Name or service not known", "nodename nor servname",
                        "Temporary failure in name resolution"}))
        return State::UnknownHost;
    if (mentions(text, {"does not exist"}))
        return State::NoDatabase;
    if (mentions(text, {"server closed the connection", "could not connect", "Connection refused", "timeout expired",
                        "No such file or directory", "no connection to the server", "terminating connection",
                        "could not receive data", "could not send data", "connection", "Unable to connect"}))
        return State::Unreachable;
    // Anything neither the code nor the words explain is Failed.
    return State::Failed;
}

void ClassroomDatabase::failed(const QSqlError &error)
{
    // The last failure is recorded every time, even when the status below is left as it was.
    lastFailure_ = {classify(error), error.text()};
    // A refused right or a refused value leaves the connection as it was;
    // anything else starts the next attempt from a new connection.
    if (lastFailure_.state == ClassroomStatus::State::NotAllowed || rejectedValue(error))
        return;
    // The status is set before close, and close leaves a status that is not ready untouched, so
    // this failure stays visible.
    status_ = lastFailure_;
    close();
}

bool ClassroomDatabase::rejectedValue(const QSqlError &error)
{
    // SQLSTATE classes 22 (data exception) and 23 (integrity constraint).
    const QString code = error.nativeErrorCode();
    // Example codes: 22P02 (text that is not a number) and 23505 (a duplicate key).
    return code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23"));
}

const ClassroomStatus &ClassroomDatabase::open()
{
    // Any earlier connection is dropped first, so every attempt starts from a new one.
    close();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
    if (!database.isValid()) {
        // addDatabase hands back an invalid connection when the driver cannot be loaded.
        status_ = {ClassroomStatus::State::Failed, QStringLiteral("the QPSQL driver is not installed")};
        database = QSqlDatabase();
        close();
        return status_;
    }
    database.setHostName(settings_.host);
    // A port of 0 or less leaves the driver's default port.
    if (settings_.port > 0)
        database.setPort(settings_.port);
    database.setDatabaseName(settings_.database);
    database.setUserName(settings_.user);
    database.setConnectOptions(settings_.connectOptions());
    if (!database.open()) {
        const QSqlError error = database.lastError();
        status_ = {classify(error), error.text()};
        // An open failure that classify cannot place is reported as Unreachable rather than
        // Failed.
        if (status_.state == ClassroomStatus::State::Failed)
            status_.state = ClassroomStatus::State::Unreachable;
        // Let go of the handle first: a connection still held is not removed.
        database = QSqlDatabase();
        close();
        return status_;
    }
    QString detail;
    const ClassroomStatus::State state = checkSchema(&detail);
    status_ = {state, detail};
    // A connection that opened but whose schema is not usable is closed too, so the connection
    // stays open only in the Ready state.
    if (state != ClassroomStatus::State::Ready) {
        database = QSqlDatabase();
        close();
    }
    return status_;
}

ClassroomStatus::State ClassroomDatabase::checkSchema(QString *detail)
{
    using State = ClassroomStatus::State;
    QSqlQuery query(connection());
    // A statement never holds a classroom computer for long.
    if (!query.exec(QStringLiteral("SET statement_timeout = 30000"))) {
        *detail = query.lastError().text();
        return classify(query.lastError());
    }
    if (!query.prepare(QStringLiteral("SELECT version FROM pelorin.schema_version WHERE application = ?"))) {
        *detail = query.lastError().text();
        return classify(query.lastError());
    }
    query.addBindValue(applicationName());
    if (!query.exec()) {
        *detail = query.lastError().text();
        return classify(query.lastError());
    }
    // No row for this application means the database belongs to something else.
    if (!query.next()) {
        *detail = QStringLiteral("pelorin.schema_version does not name %1").arg(applicationName());
        return State::NotOurs;
    }
    bool ok = false;
    const int version = query.value(0).toInt(&ok);
    *detail = QStringLiteral("schema version %1").arg(query.value(0).toString().left(20));
    // A version that is not an integer is treated like a missing row.
    if (!ok)
        return State::NotOurs;
    if (version < schemaVersion)
        return State::OlderSchema;
    if (version > schemaVersion)
        return State::NewerSchema;
    // Ready leaves the detail empty.
    detail->clear();
    return State::Ready;
}

bool ClassroomDatabase::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    // When not ready, nothing runs and the status is left untouched.
    if (!ready())
        return false;
    // Statements without values go as they are: some (BEGIN) cannot be
    // prepared.
    bool ok = values.isEmpty() ? query.exec(statement) : query.prepare(statement);
    // Values are bound in order to the statement's ? placeholders.
    if (ok && !values.isEmpty()) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    // Every failure goes through failed, which may close the connection and change the status.
    if (!ok)
        failed(query.lastError());
    return ok;
}

bool ClassroomDatabase::isTeacher()
{
    QSqlQuery query(connection());
    // Both rights must be held: reading games and adding players; a failed query or a missing row
    // counts as not a teacher.
    if (!run(query, QStringLiteral("SELECT has_table_privilege('pelorin.games', 'SELECT') "
                                   "AND has_table_privilege('pelorin.players', 'INSERT')"))
        || !query.next())
        return false;
    return query.value(0).toBool();
}

} // namespace pelorin
