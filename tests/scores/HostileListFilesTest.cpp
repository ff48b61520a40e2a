// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The top-ten window over list files that a hostile or broken world leaves:
// a full file system, a FIFO, links, a huge line, a save that never finished.
// Each case shows what the player sees, and that no byte of a file the game
// must not touch changed.
#include "scores/HighScoreWindow.h"

#include "FixtureFiles.h"
#include "FullFileSystem.h"
#include "HangRelease.h"
#include "scores/ListFileSaving.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using namespace pelorin;

namespace {

const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");
const QString listTitle = QStringLiteral("排行榜");
const QString readFailed = QStringLiteral("排行榜读取失败。");
const QString saveFailed = QStringLiteral("保存失败，名字没有记上。");
const QString readOnly = QStringLiteral("排行榜只能看，名字不能保存。");
const QString writeProtected = QStringLiteral("排行榜文件设成了只读，名字不会保存。");

QByteArray descendingList()
{
    QByteArray bytes;
    for (int score = 900; score >= 0; score -= 100)
        bytes += "p" + QByteArray::number(score) + "," + QByteArray::number(score) + "\r\n";
    return bytes;
}

QStringList descendingNames()
{
    QStringList names;
    for (int score = 900; score >= 0; score -= 100)
        names << QStringLiteral("p%1").arg(score);
    return names;
}

// What a path is: its type, where a link points, and the bytes of a file.
struct Snapshot {
    QString type;
    QString linkTarget;
    QByteArray bytes;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const QString &path)
{
    Snapshot taken;
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {QStringLiteral("missing"), {}, {}};
    if (S_ISLNK(status.st_mode)) {
        taken.type = QStringLiteral("link");
        taken.linkTarget = QFileInfo(path).symLinkTarget();
    } else if (S_ISFIFO(status.st_mode)) {
        taken.type = QStringLiteral("fifo");
    } else if (S_ISDIR(status.st_mode)) {
        taken.type = QStringLiteral("folder");
    } else {
        taken.type = QStringLiteral("file");
        taken.bytes = readAll(path);
    }
    return taken;
}

char *toString(const Snapshot &taken)
{
    return QTest::toString(QStringLiteral("%1 %2 (%3 bytes)")
                               .arg(taken.type, taken.linkTarget)
                               .arg(taken.bytes.size()));
}

// Opens the write end of a FIFO if the window has not come back from its
// load after a while: a window that waits on the FIFO is let go, and the
// test fails instead of hanging.
class FifoRelease : public HangRelease {
public:
    explicit FifoRelease(const QString &fifo)
        : HangRelease(std::chrono::seconds(5), [path = QFile::encodeName(fifo)] {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
};

struct Fixture {
    QWidget mainWindow;
    QTemporaryDir scratch;
    QString folder;
    HighScoreWindow *window;

    Fixture() : folder(scratch.filePath(QStringLiteral("game"))), window(new HighScoreWindow(&mainWindow, {}))
    {
        QDir().mkpath(folder);
        window->listFolder = folder;
        mainWindow.show();
    }
    QString path(const QString &name) const { return QDir(folder).filePath(name); }
    QString listFile() const { return path(QStringLiteral("qtvax1.tmp")); }
    void open(qint32 newScore)
    {
        window->mode = 1;
        window->newScore = newScore;
        window->open();
    }
    void enterName(const QString &name)
    {
        QTest::keyClicks(window->nameEdit(), name);
        QTest::keyClick(window->nameEdit(), Qt::Key_Return);
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int i = 0; i < HighScoreList::entries; ++i)
            names << window->nameLabel(i)->text();
        return names;
    }
    // Everything in the folder but the entries given and the list's lock
    // file, an empty file of ours that stays.
    QStringList otherEntries(const QStringList &known) const
    {
        QStringList others;
        for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                           | QDir::NoDotAndDotDot)) {
            if (!known.contains(entry) && entry != QLatin1String(".pelorin-lock-qtvax1.tmp"))
                others << entry;
        }
        return others;
    }
};

void makeOld(const QString &path)
{
    const struct timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimes(QFile::encodeName(path).constData(), times);
}

} // namespace

class HostileListFilesTest : public QObject {
    Q_OBJECT
private slots:
    void fullFileSystemKeepsTheOldList();
    void fullFileSystemWithNoListYet();
    void fifoIsShownUnreadableAndLeftAlone();
    void linkOutOfTheFolderIsReadOnly();
    void linkWithinTheFolderIsSavedThrough();
    void hugeLineIsShownCut();
    void staleTemporaryFileIsRemovedAtTheNextSave();
    void writeProtectedListIsLeftAlone();
    void nameBoxTakesWhatALineHolds();
};

void HostileListFilesTest::fullFileSystemKeepsTheOldList()
{
    Fixture fixture;
    FullFolder full(fixture.folder);
    QVERIFY(writeFile(fixture.listFile(), descendingList()));
    QVERIFY(full.fill());
    qInfo("a full file system made by %s", qPrintable(full.how()));

    fixture.open(950);
    QVERIFY(fixture.window->nameEdit()->isVisible());
    fixture.enterName(QStringLiteral("Tom"));
    full.makeRoom();

    // The player is told, and the window stays open with the name to try again.
    QVERIFY(fixture.window->isVisible());
    QCOMPARE(fixture.window->titleLabel()->text(), saveFailed);
    QCOMPARE(fixture.window->nameEdit()->text(), QStringLiteral("Tom"));
    QCOMPARE(readAll(fixture.listFile()), descendingList());
    QCOMPARE(fixture.otherEntries({"qtvax1.tmp", "filler"}), QStringList());
}

void HostileListFilesTest::fullFileSystemWithNoListYet()
{
    Fixture fixture;
    FullFolder full(fixture.folder);
    QVERIFY(full.fill());

    fixture.open(0);
    QCOMPARE(fixture.window->titleLabel()->text(), congratulation);
    fixture.enterName(QStringLiteral("Tom"));
    full.makeRoom();

    QVERIFY(fixture.window->isVisible());
    QCOMPARE(fixture.window->titleLabel()->text(), saveFailed);
    // No empty list left behind to show ten zeros next time.
    QCOMPARE(snapshot(fixture.listFile()).type, QStringLiteral("missing"));
    QCOMPARE(fixture.otherEntries({"filler"}), QStringList());
}

void HostileListFilesTest::fifoIsShownUnreadableAndLeftAlone()
{
    Fixture fixture;
    QCOMPARE(mkfifo(QFile::encodeName(fixture.listFile()).constData(), 0644), 0);

    FifoRelease release(fixture.listFile());
    fixture.open(950);
    release.finish();
    QVERIFY2(!release.released(), "opening the window waited on the FIFO");

    QCOMPARE(fixture.window->titleLabel()->text(), readFailed);
    QVERIFY(!fixture.window->nameEdit()->isVisible());
    QVERIFY(!fixture.window->okButton()->isVisible());
    QCOMPARE(fixture.shownNames(), QStringList(HighScoreList::entries, QString()));
    QCOMPARE(snapshot(fixture.listFile()).type, QStringLiteral("fifo"));
    QCOMPARE(fixture.otherEntries({"qtvax1.tmp"}), QStringList());
}

void HostileListFilesTest::linkOutOfTheFolderIsReadOnly()
{
    Fixture fixture;
    const QString outside = fixture.scratch.filePath(QStringLiteral("someone-elses.txt"));
    QVERIFY(writeFile(outside, descendingList() + "a line that is not a list's\r\n"));
    QVERIFY(QFile::link(outside, fixture.listFile()));
    const Snapshot link = snapshot(fixture.listFile());
    const Snapshot target = snapshot(outside);

    fixture.open(950);
    // The list is read and shown, but no name is taken.
    QCOMPARE(fixture.shownNames(), descendingNames());
    QCOMPARE(fixture.window->titleLabel()->text(), readOnly);
    QVERIFY(!fixture.window->nameEdit()->isVisible());
    QVERIFY(!fixture.window->okButton()->isVisible());
    fixture.window->confirmName();

    QCOMPARE(snapshot(fixture.listFile()), link);
    QCOMPARE(snapshot(outside), target);
    QCOMPARE(fixture.otherEntries({"qtvax1.tmp"}), QStringList());
}

void HostileListFilesTest::linkWithinTheFolderIsSavedThrough()
{
    Fixture fixture;
    const QString mine = fixture.path(QStringLiteral("my-list.txt"));
    QVERIFY(writeFile(mine, descendingList()));
    QVERIFY(QFile::link(QStringLiteral("my-list.txt"), fixture.listFile()));

    fixture.open(950);
    QCOMPARE(fixture.window->titleLabel()->text(), congratulation);
    fixture.enterName(QStringLiteral("Tom"));

    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(snapshot(fixture.listFile()).type, QStringLiteral("link"));
    QCOMPARE(QFileInfo(fixture.listFile()).symLinkTarget(), QFileInfo(mine).absoluteFilePath());
    QVERIFY(readAll(mine).startsWith("Tom,950\r\np900,900\r\n"));
    QCOMPARE(fixture.otherEntries({"qtvax1.tmp", "my-list.txt"}), QStringList());
}

void HostileListFilesTest::hugeLineIsShownCut()
{
    Fixture fixture;
    // A score that goes on for 50 MB, then an ordinary line.
    QByteArray bytes = "ann,";
    bytes += QByteArray(50 * 1024 * 1024, 'a');
    bytes += ",7\r\nbob,3\r\n";
    QVERIFY(writeFile(fixture.listFile(), bytes));
    bytes.clear();
    const QByteArray before = readAll(fixture.listFile());

    fixture.open(-5);
    for (const QString &name : fixture.shownNames())
        QVERIFY2(name.toUtf8().size() <= HighScoreList::maxLineBytes, qPrintable(QString::number(name.size())));
    QCOMPARE(fixture.shownNames().first(), QStringLiteral("ann"));
    QVERIFY(readAll(fixture.listFile()) == before); // opening never rewrites
}

void HostileListFilesTest::staleTemporaryFileIsRemovedAtTheNextSave()
{
    Fixture fixture;
    QVERIFY(writeFile(fixture.listFile(), descendingList()));
    // What a save cut short left: half a list beside the list.
    const QString stale = fixture.path(QStringLiteral(".pelorin-saving-qtvax1.tmp.Xy12Zq"));
    QVERIFY(writeFile(stale, "Tom,9"));
    makeOld(stale);
    // Not ours, or not what a save leaves: kept, a parent's backup among them.
    const QStringList kept{"qtvax1.tmp.backup", "qtvax1.tmp.Xy12Zq", "qtvax1.tmp.notes",
                           ".pelorin-saving-qtvax1.tmp.Xy12Zq7", ".pelorin-saving-qtvax10.tmp.Ab12Cd", "notes.txt"};
    for (const QString &name : kept) {
        QVERIFY(writeFile(fixture.path(name), name.toUtf8()));
        makeOld(fixture.path(name));
    }

    fixture.open(950);
    // Opening alone removes nothing.
    QCOMPARE(snapshot(stale).type, QStringLiteral("file"));
    fixture.enterName(QStringLiteral("Tom"));

    QVERIFY(!fixture.window->isVisible());
    for (const QString &name : kept)
        QCOMPARE(readAll(fixture.path(name)), name.toUtf8());
    QCOMPARE(snapshot(stale).type, QStringLiteral("missing"));
    QVERIFY(readAll(fixture.listFile()).startsWith("Tom,950\r\n"));
    QCOMPARE(fixture.otherEntries(kept + QStringList{"qtvax1.tmp"}), QStringList());
}

void HostileListFilesTest::writeProtectedListIsLeftAlone()
{
    Fixture fixture;
    QVERIFY(writeFile(fixture.listFile(), descendingList()));
    // Made read-only by a parent. The tests may run as root, who could write
    // it all the same: the game must not.
    QVERIFY(QFile::setPermissions(fixture.listFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Snapshot before = snapshot(fixture.listFile());

    fixture.open(950);
    QCOMPARE(fixture.shownNames(), descendingNames());
    QCOMPARE(fixture.window->titleLabel()->text(), writeProtected);
    QVERIFY(!fixture.window->nameEdit()->isVisible());
    QVERIFY(!fixture.window->okButton()->isVisible());
    fixture.window->nameEdit()->setText(QStringLiteral("Tom"));
    fixture.window->confirmName();

    QCOMPARE(snapshot(fixture.listFile()), before);
    QCOMPARE(QFileInfo(fixture.listFile()).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(fixture.otherEntries({"qtvax1.tmp"}), QStringList());
    // And the saving itself refuses it, whoever asks.
    QCOMPARE(replaceListFile(fixture.listFile(), "x,1\r\n"), SaveOutcome::Refused);
    QCOMPARE(snapshot(fixture.listFile()), before);
}

void HostileListFilesTest::nameBoxTakesWhatALineHolds()
{
    Fixture fixture;
    fixture.open(-32768);
    QLineEdit *nameEdit = fixture.window->nameEdit();
    QCOMPARE(nameEdit->maxLength(), HighScoreList::maxNameLength);

    // The widest characters a name can hold: three bytes each in the file.
    const QString longest(HighScoreList::maxNameLength + 10, QChar(0x5b57));
    nameEdit->setText(longest);
    QCOMPARE(nameEdit->text().size(), HighScoreList::maxNameLength);
    fixture.window->confirmName();
    QVERIFY(!fixture.window->isVisible());

    const QByteArray saved = readAll(fixture.listFile());
    const QByteArray firstLine = saved.left(saved.indexOf("\r\n"));
    QVERIFY(firstLine.size() <= HighScoreList::maxLineBytes);
    QVERIFY(firstLine.endsWith(",-32768"));
    fixture.open(-40000);
    QCOMPARE(fixture.window->nameLabel(0)->text(), longest.left(HighScoreList::maxNameLength));
}

int main(int argc, char **argv)
{
    // Before any thread starts: a mount namespace for the full file system.
    FullFileSystem::enterPrivateMounts();
    QApplication app(argc, argv);
    HostileListFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostileListFilesTest.moc"
