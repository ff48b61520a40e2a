// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: what is read from it, when it is written, and that what
// a save reports is what happened to the file.
#include "settings/Settings.h"
#include "ScratchConfigFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using pelorin::Settings;

namespace {

// Returns the settings file's bytes, or the marker "(no file)" when it cannot be opened, so one
// QCOMPARE can tell a missing file from a present one.
QByteArray contents()
{
    QFile file(Settings::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Writes the given bytes as the whole settings file, making its folder first because cleanup
// removes that folder after every test; returns false if the open fails or fewer bytes are written
// than given.
bool write(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    QFile file(Settings::filePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Every case works on a settings file inside the scratch folder held by configFolder, and cleanup
// deletes the pelorin entry there after each case, so no case inherits a file left by the one
// before.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void whatIsRead_data();
    void whatIsRead();
    void anUnreadableFileIsNeverWritten_data();
    void anUnreadableFileIsNeverWritten();
    void theFileIsWrittenOnlyWhenASettingChanges();
    void aFailedWriteIsSaid();
    void thePlayersNameReadsBackAsItWas_data();
    void thePlayersNameReadsBackAsItWas();

private:
    ScratchConfigFolder configFolder;
};

void SettingsTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
    // Confirms before any case writes that the settings path resolves inside the scratch folder,
    // so every later write lands there.
    QCOMPARE(Settings::filePath(), configFolder.path() + QStringLiteral("/pelorin/pelorin.conf"));
}

void SettingsTest::cleanup()
{
    QDir(configFolder.path() + QStringLiteral("/pelorin")).removeRecursively();
    // The plain remove covers a pelorin entry that is a file rather than a folder, as
    // aFailedWriteIsSaid leaves it; removeRecursively alone would leave that file for the next
    // case.
    QFile::remove(configFolder.path() + QStringLiteral("/pelorin"));
}

void SettingsTest::whatIsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("sizeInAWindow");
    // A null QByteArray means no file at all: whatIsRead skips writing it and expects "(no file)"
    // afterwards, whereas an empty non-null array would be written as an empty file.
    QTest::newRow("no file") << QByteArray() << true << QString() << QString();
    QTest::newRow("both") << QByteArray("[window]\nsize=fullScreen\nsizeInAWindow=double\n") << true
                          << "fullScreen" << "double";
    QTest::newRow("one, a comment, a key of another version")
        << QByteArray("; kept by hand\r\n[window]\r\nsize=oneAndAHalf\r\n[sound]\r\non=false\r\n") << true
        << "oneAndAHalf" << QString();
    // Not a name the window sizes know: theirs to fall back from.
    QTest::newRow("a value of another version") << QByteArray("[window]\nsize=enormous\n") << true << "enormous"
                                                << QString();
    // These last rows expect fileReadable() false and both sizes empty, even where a well-formed
    // size line follows: content that cannot be parsed yields no values rather than a partial
    // read.
    QTest::newRow("not text") << QByteArrayLiteral("\x00\xff\xfe\x01 size=double\n") << false << QString() << QString();
    QTest::newRow("not UTF-8") << QByteArray("[window]\nsize=\xb4\xf3\n") << false << QString() << QString();
    QTest::newRow("broken lines") << QByteArray("[[[\n=\nsize\n") << false << QString() << QString();
    QTest::newRow("unclosed section") << QByteArray("[window\nsize=double\n") << false << QString() << QString();
    QTest::newRow("a comment QSettings does not know")
        << QByteArray("# double\n[window]\nsize=double\n") << false << QString() << QString();
}

void SettingsTest::whatIsRead()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readable);
    QFETCH(QString, size);
    QFETCH(QString, sizeInAWindow);
    if (!file.isNull())
        QVERIFY(write(file));

    const Settings settings;

    QCOMPARE(settings.fileReadable(), readable);
    QCOMPARE(settings.windowSize(), size);
    QCOMPARE(settings.windowSizeInAWindow(), sizeInAWindow);
    // Reading never writes.
    QCOMPARE(contents(), file.isNull() ? QByteArray("(no file)") : file);
}

void SettingsTest::anUnreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("not text") << QByteArrayLiteral("\x00\xff\xfe\x01 size=double\n");
    QTest::newRow("broken lines") << QByteArray("[[[\n=\nsize\n");
    QTest::newRow("unclosed section") << QByteArray("[window\nsize=double\n");
}

void SettingsTest::anUnreadableFileIsNeverWritten()
{
    QFETCH(QByteArray, file);
    QVERIFY(write(file));
    Settings settings;
    QCOMPARE(settings.setWindowSize("double", "double"), Settings::SaveOutcome::FileUnreadable);
    QCOMPARE(contents(), file);

    // Put right meanwhile: the next change is saved.
    QVERIFY(write("[window]\nsize=standard\n"));
    // The same object that met the unreadable file now saves, so setWindowSize judges the file as
    // it is at the moment of the call, not as it was when the object was built.
    QCOMPARE(settings.setWindowSize("double", "double"), Settings::SaveOutcome::Saved);
    QCOMPARE(Settings().windowSize(), QStringLiteral("double"));
    QVERIFY(Settings().fileReadable());

    // Spoiled meanwhile: left alone.
    QVERIFY(write(file));
    QCOMPARE(settings.setWindowSize("standard", "standard"), Settings::SaveOutcome::FileUnreadable);
    QCOMPARE(contents(), file);

    // A folder in the file's place.
    QVERIFY(QFile::remove(Settings::filePath()));
    QVERIFY(QDir().mkdir(Settings::filePath()));
    // A folder at the file's path is also FileUnreadable, and the check after it shows the folder
    // is not removed to make room.
    QCOMPARE(Settings().setWindowSize("double", "double"), Settings::SaveOutcome::FileUnreadable);
    QVERIFY(QFileInfo(Settings::filePath()).isDir());
}

void SettingsTest::theFileIsWrittenOnlyWhenASettingChanges()
{
    // No file is made by reading, nor by keeping the defaults' absence.
    QVERIFY(Settings().fileReadable());
    QVERIFY(!QFileInfo::exists(Settings::filePath()));

    // No file exists yet, so this first change creates one; the write after it replaces it with a
    // known layout that includes a [sound] section.
    QCOMPARE(Settings().setWindowSize("double", "double"), Settings::SaveOutcome::Saved);
    QVERIFY(write("[sound]\non=false\n\n[window]\nsize=double\nsizeInAWindow=double\n"));
    const QDateTime written = QFileInfo(Settings::filePath()).lastModified();
    // The pause lets a later rewrite show up as a new modification time; without it, a needless
    // write within the timestamp's granularity could go unseen.
    QTest::qWait(20);

    Settings settings;
    QCOMPARE(settings.setWindowSize("double", "double"), Settings::SaveOutcome::Saved);
    // Storing the values already held still reports Saved, yet the unchanged modification time
    // shows the file was not rewritten.
    QCOMPARE(QFileInfo(Settings::filePath()).lastModified(), written);

    QCOMPARE(settings.setWindowSize("fullScreen", "double"), Settings::SaveOutcome::Saved);
    const Settings reread;
    QCOMPARE(reread.windowSize(), QStringLiteral("fullScreen"));
    QCOMPARE(reread.windowSizeInAWindow(), QStringLiteral("double"));
    // What another version keeps stays.
    QVERIFY(contents().contains("[sound]\non=false\n"));
}

void SettingsTest::aFailedWriteIsSaid()
{
    // A file where the program's folder should be: no folder, no file.
    const QString folder = QFileInfo(Settings::filePath()).path();
    {
        // The blocker is closed at the end of the block, leaving an empty file where the settings
        // folder belongs; the settings still read as readable because no settings file exists, and
        // the save must report WriteFailed without replacing the blocker.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Settings settings;
    QVERIFY(settings.fileReadable());
    QCOMPARE(settings.setWindowSize("double", "double"), Settings::SaveOutcome::WriteFailed);
    QVERIFY(QFileInfo(folder).isFile());
    QCOMPARE(QFileInfo(folder).size(), 0);
}

void SettingsTest::thePlayersNameReadsBackAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("chinese") << QStringLiteral("小明");
    // Characters the settings format gives meaning to, which must survive a write and a read
    // unchanged.
    QTest::newRow("signs the file uses") << QStringLiteral("a=b; [c] \\ \"d\" #e,f");
    // Exactly three code points: one outside the first plane, which QString holds as a surrogate
    // pair, then an ideographic space and x.
    QTest::newRow("outside the first plane") << QString::fromUcs4(U"\U0001F600\u3000x", 3);
    QTest::newRow("twenty") << QString(20, QChar(0x660E));
}

void SettingsTest::thePlayersNameReadsBackAsItWas()
{
    QFETCH(QString, name);
    // With cleanup removing the file after each row, player 0 is what an absent file gives; the
    // reset at the end also checks that an empty name saves and reads back as empty.
    QCOMPARE(Settings().player(), 0);
    QCOMPARE(Settings().setPlayer(12, name), Settings::SaveOutcome::Saved);
    const Settings reread;
    QVERIFY(reread.fileReadable());
    QCOMPARE(reread.player(), 12);
    QCOMPARE(reread.playerName(), name);
    QCOMPARE(Settings().setPlayer(0, QString()), Settings::SaveOutcome::Saved);
    QCOMPARE(Settings().playerName(), QString());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
