// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/ClassroomSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

namespace {

// /proc/self/maps lists every file mapped into this process, so "libpq" appears only once the
// PostgreSQL client library is loaded. This check works only on Linux.
bool libpqLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpq");
}

} // namespace

class ClassroomSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir first_;
    QTemporaryDir second_;

    // A QVERIFY failure here returns only from this helper, but it still fails the case that
    // called it.
    void write(const QTemporaryDir &dir, const QByteArray &text)
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pelorin")));
        QFile file(dir.filePath(QStringLiteral("pelorin/pelorin.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void init()
    {
        // first_ is listed before second_; both files are removed so each case starts with no
        // settings.
        qputenv("XDG_CONFIG_DIRS", (first_.path() + QLatin1Char(':') + second_.path()).toLocal8Bit());
        QFile::remove(first_.filePath(QStringLiteral("pelorin/pelorin.conf")));
        QFile::remove(second_.filePath(QStringLiteral("pelorin/pelorin.conf")));
    }

    // The family game: no settings, nothing read from them, no database
    // library loaded.
    void noServerLoadsNothing()
    {
        // A file with no [classroom] group counts as no server, and reading it must not load
        // libpq.
        write(second_, "[window]\nsize=3\n");
        QVERIFY(!readClassroomConnection());
        QVERIFY(!libpqLoaded());
    }

    void theFirstFolderWithTheFileIsRead()
    {
        write(second_, "[classroom]\nservice=elsewhere\n");
        // With only the second folder holding the file, that file is read.
        QCOMPARE(readClassroomConnection()->service, QStringLiteral("elsewhere"));
        // Once the first folder also has a file, its values win, not a merge of the two files.
        write(first_, "[classroom]\nservice=pelorin\nsslmode=verify-full\n");
        const auto connection = readClassroomConnection();
        QVERIFY(connection);
        QCOMPARE(connection->service, QStringLiteral("pelorin"));
        // Options are joined as key=value pairs ending in ";", service first.
        QVERIFY(connection->connectOptions().startsWith(QLatin1String("service=pelorin;sslmode=verify-full;")));
    }

    void valuesThatCouldChangeTheOptionsAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("options");
        QTest::newRow("plain") << QByteArray("host=db.school.example\nport=5433\ndatabase=pelorin\n")
                               << QStringLiteral("db.school.example") << 5433 << QString();
        // A quoted mode that carries a space and a second option is dropped entirely, not passed
        // along.
        QTest::newRow("an option smuggled into the mode")
            << QByteArray("host=db\nsslmode=\"disable password=x\"\n") << QStringLiteral("db") << -1 << QString();
        QTest::newRow("a password is never read") << QByteArray("host=db\npassword=secret\n") << QStringLiteral("db")
                                                  << -1 << QStringLiteral("secret");
        // 99999 is above 65535, so the port is dropped and -1 is kept.
        QTest::newRow("a port out of range") << QByteArray("host=db\nport=99999\n") << QStringLiteral("db") << -1
                                             << QString();
    }
    void valuesThatCouldChangeTheOptionsAreLeftOut()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, options);
        write(first_, "[classroom]\n" + settings);
        const auto connection = readClassroomConnection();
        QVERIFY(connection);
        QCOMPARE(connection->host, host);
        QCOMPARE(connection->port, port);
        // No row may put a password or the "disable" mode into the options, however the file was
        // written.
        QVERIFY(!connection->connectOptions().contains(QLatin1String("password")));
        QVERIFY(!connection->connectOptions().contains(QLatin1String("disable")));
        if (!options.isEmpty())
            QVERIFY(!connection->connectOptions().contains(options));
    }
};

QTEST_GUILESS_MAIN(ClassroomSettingsTest)
#include "ClassroomSettingsTest.moc"
