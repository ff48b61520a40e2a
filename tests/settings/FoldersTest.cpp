// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's files go: beside a copy run from a folder of its own, in
// the player's data folder for an installed game, and under the account's
// home folder when HOME is unset.
#include "settings/Folders.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace pelorin;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class FoldersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsAndRecordGoTogether();
    void anUnsetHomeIsTheAccountsHome();
};

void FoldersTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
    QStandardPaths::setTestModeEnabled(true);
}

void FoldersTest::listsAndRecordGoTogether()
{
    const auto both = [](const QString &programFolder) {
        const QString lists = listFolder(programFolder);
        return lists == recordFolder(programFolder) ? lists : QStringLiteral("(apart)");
    };
    QTemporaryDir folder;
    QCOMPARE(both(folder.path()), folder.path());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()); // probe gone

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!dataFolder.isEmpty());
    QVERIFY(dataFolder != folder.path());
    QVERIFY(writeFile(folder.filePath("plain"), "x"));
    QCOMPARE(both(folder.filePath("plain")), dataFolder);
    QCOMPARE(both(folder.filePath("missing")), dataFolder);

    // An installed tree, even a writable one (root, or a staging DESTDIR).
    QVERIFY(QDir().mkpath(folder.filePath("usr/bin")));
    QVERIFY(QDir().mkpath(folder.filePath("usr/share/applications")));
    QVERIFY(writeFile(folder.filePath("usr/share/applications/org.pelorin.Pelorin.desktop"), "[Desktop Entry]\n"));
    QCOMPARE(both(folder.filePath("usr/bin")), dataFolder);

    if (geteuid() != 0) {
        const QString readOnly = folder.filePath("installed");
        QVERIFY(QDir().mkdir(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QCOMPARE(both(readOnly), dataFolder);
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}

void FoldersTest::anUnsetHomeIsTheAccountsHome()
{
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const passwd *account = getpwuid(getuid());
    QVERIFY(account);
    const QString accountHome = QString::fromLocal8Bit(account->pw_dir);

    useAccountHomeWhenHomeIsUnset();

    QCOMPARE(Settings::filePath(), accountHome + QStringLiteral("/.config/pelorin/pelorin.conf"));
    QCOMPARE(listFolder(QString()), accountHome + QStringLiteral("/.local/share/pelorin"));
    // Set, even to another folder, HOME is the player's choice.
    qputenv("HOME", "/tmp/elsewhere");
    useAccountHomeWhenHomeIsUnset();
    QCOMPARE(Settings::filePath(), QStringLiteral("/tmp/elsewhere/.config/pelorin/pelorin.conf"));
    qputenv("HOME", home);
}

QTEST_GUILESS_MAIN(FoldersTest)
#include "FoldersTest.moc"
