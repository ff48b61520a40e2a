// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child's sums follow them to another computer of the class. The test
// starts a PostgreSQL of its own with one child in the class and names it in
// the system settings (XDG_CONFIG_DIRS). Computer A, the real program with a
// record and settings of its own: the child picks their name from 玩家 with
// real keys and answers a practice round's first planes, and A is closed
// with Alt+F4 once the server has them. Computer B, another copy with
// another record: the same child picked, B's practice round knows what A
// taught: it opens with a sum A asked, which the child knows, and its new sums
// are not A's.
#include "ClassroomFixtures.h"
#include "RecordFile.h"
#include "TopBarQuestion.h"
#include "XDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

namespace {

using e2e::sqlite;

// One of the class's computers: a copy of the game in a folder of its own,
// which keeps its record beside itself, and a home of its own.
class Computer {
public:
    bool start(const QString &game, const QString &systemSettings, QString *failure)
    {
        const QString copy = folder_.filePath(QStringLiteral("pelorin"));
        if (!QFile::copy(game, copy)) {
            *failure = QStringLiteral("the game could not be copied");
            return false;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("home/.config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder_.filePath(QStringLiteral("home/.local/share")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemSettings);
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(copy, {});
        window_ = process_.waitForStarted() ? e2e::findWindow(QStringLiteral("^Pelorin")) : QString();
        if (window_.isEmpty()) {
            *failure = QStringLiteral("the game's window did not appear");
            return false;
        }
        e2e::xdotool({"windowfocus", "--sync", window_});
        origin_ = e2e::clientOrigin(window_);
        return !origin_.isNull();
    }

    ~Computer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    QString record() const { return folder_.filePath(QStringLiteral("practice.sqlite")); }
    QImage client() const
    {
        return e2e::grab(QRect(origin_, QSize(e2e::questionGrabWidth, e2e::questionGrabHeight)));
    }

    void openStartMenu() const
    {
        const QPoint startMenu = origin_ - QPoint(-20, 10);
        e2e::xdotool({"mousemove", QString::number(startMenu.x()), QString::number(startMenu.y()), "click", "1"});
        QTest::qWait(500);
    }

    // 玩家 is the fourth menu; the class's only child its first item.
    // The list may still be on its way from the server when the menu first
    // opens (it then says it is being read): the child tries again.
    bool pickTheChild(const QString &name) const
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            e2e::xdotool({"windowfocus", "--sync", window_});
            openStartMenu();
            for (int menu = 0; menu < 3; ++menu) {
                e2e::pressKey("Right");
                QTest::qWait(300);
            }
            QTest::qWait(1000);
            e2e::pressKey("Down");
            e2e::pressKey("Return");
            if (!e2e::findWindow(QStringLiteral("^Pelorin - %1$").arg(name), 5).isEmpty())
                return true;
            e2e::pressKey("Escape");
            e2e::pressKey("Escape");
            QTest::qWait(500);
        }
        return false;
    }

    // "开始" › "练难题", then the first planes answered right at once; the
    // sums asked, as "7+8=15".
    QStringList answerPracticePlanes(int planes) const
    {
        openStartMenu();
        for (int item = 0; item < 6; ++item)
            e2e::pressKey("Down");
        e2e::pressKey("Return");
        e2e::xdotool({"mousemove", QString::number(origin_.x() + 300), QString::number(origin_.y() + 250)});
        QStringList asked;
        for (int plane = 0; plane < planes; ++plane) {
            QString shown;
            const bool inTheAir = QTest::qWaitFor(
                [&] {
                    const QImage now = client();
                    shown = e2e::sumShown(now);
                    return !shown.isEmpty() && !e2e::practicePanelShown(now);
                },
                20000);
            if (!inTheAir)
                break;
            asked << shown;
            for (const QChar digit : shown.section('=', 1))
                e2e::pressKey(QString(digit));
            // The missile and the hit's two waits; the question stays in
            // the top bar until the next plane's replaces it.
            QTest::qWait(900);
        }
        return asked;
    }

    // Closed as a child closes it; the program ends by itself.
    bool closeWithKeys()
    {
        e2e::xdotool({"windowfocus", "--sync", window_});
        e2e::pressKey("alt+F4");
        return process_.waitForFinished(20000) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString window_;
    QPoint origin_;
};

} // namespace

class ClassroomPlayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aChildsSumsFollowThemToAnotherComputer();

private:
    PostgresServer server_;
    QTemporaryDir systemSettings_;
    QString game_;
    QString child_;
};

void ClassroomPlayTest::initTestCase()
{
    game_ = qEnvironmentVariable("PELORIN_GAME");
    QVERIFY2(!game_.isEmpty(), "run through in-xvfb");
    // Never skipped: without its server the test has nothing to show.
    QVERIFY2(prepareServer(server_), "PostgreSQL did not start: see the lines above");
    child_ = addChild(server_, QStringLiteral("小明"));
    QVERIFY(!child_.isEmpty());
    const pelorin::ClassroomConnection connection = server_.connectionFor(room());
    QVERIFY(QDir(systemSettings_.path()).mkpath(QStringLiteral("pelorin")));
    QFile settings(systemSettings_.filePath(QStringLiteral("pelorin/pelorin.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[classroom]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n")
                       .arg(connection.host)
                       .arg(connection.port)
                       .arg(connection.database, connection.user)
                       .toUtf8());
}

void ClassroomPlayTest::aChildsSumsFollowThemToAnotherComputer()
{
    const QString name = QStringLiteral("小明");
    QString failure;
    Computer a;
    QVERIFY2(a.start(game_, systemSettings_.path(), &failure), qPrintable(failure));
    QVERIFY2(a.pickTheChild(name), "computer A: the title did not name the child picked from 玩家");
    // A child new to the record: the first planes are sums never asked.
    const QStringList onA = a.answerPracticePlanes(6);
    qInfo("computer A asked: %s", qPrintable(onA.join(QStringLiteral(", "))));
    QCOMPARE(onA.size(), 6);
    const QString first = onA.first().section('=', 0, 0);
    // A's record: the first sum answered right without a wrong key.
    QTRY_COMPARE_WITH_TIMEOUT(
        sqlite(a.record(),
               QStringLiteral("SELECT COUNT(*) FROM planes WHERE question = '%1' AND wrong_keys = 0 "
                              "AND answer_ms IS NOT NULL")
                   .arg(first)),
        QStringLiteral("1"), 10000);
    const qint64 answeredOnA = sqlite(a.record(), QStringLiteral("SELECT COUNT(*) FROM planes WHERE answer_ms IS NOT NULL"))
                                   .toLongLong();
    QVERIFY(answeredOnA >= 6);
    // The server has them, the child's, before the computer is closed.
    QTRY_VERIFY_WITH_TIMEOUT(serverCount(server_, QStringLiteral("count(*)"),
                                         QStringLiteral("pelorin.planes WHERE answer_ms IS NOT NULL AND player_id = '%1'")
                                             .arg(child_))
                                 == answeredOnA,
                             30000);
    QVERIFY2(a.closeWithKeys(), "computer A did not end cleanly");

    Computer b;
    QVERIFY2(b.start(game_, systemSettings_.path(), &failure), qPrintable(failure));
    QVERIFY2(b.pickTheChild(name), "computer B: the title did not name the child picked from 玩家");
    const QStringList onB = b.answerPracticePlanes(3);
    qInfo("computer B asked: %s", qPrintable(onB.join(QStringLiteral(", "))));
    QCOMPARE(onB.size(), 3);
    // A child new to B's record would begin with A's first sums, all new;
    // this one knows them, so B's round opens with one of them, a sum the
    // child knows, and takes on sums A never asked.
    QVERIFY2(onA.contains(onB.first()), "computer B's round did not open with a sum the child knows from A");
    QVERIFY2(!onA.contains(onB.at(1)), "computer B's round started again on the sums computer A asked");
    QCOMPARE(sqlite(b.record(), QStringLiteral("SELECT COUNT(*) FROM players WHERE name = '小明'")),
             QStringLiteral("1"));
    QVERIFY(b.closeWithKeys());
}

QTEST_MAIN(ClassroomPlayTest)
#include "ClassroomPlayTest.moc"
