// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a classroom's computer, against a PostgreSQL that the
// test starts: 玩家 lists the class and nothing to add or manage, a child
// picks their name, the server gone says so in the menu, and the caption of
// the record still to be sent comes and goes with the server.
#include "window/MainWindow.h"
#include "window/RecordWaiting.h"
#include "classroom/ClassroomStatus.h"
#include "players/PlayersMenu.h"
#include "scores/HighScoreWindow.h"
#include "settings/Settings.h"

#include "ClassroomFixtures.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace fixtures;

namespace {

// Separators are left out so that the comparison sees only the entries a child can read.
QStringList shownItems(QMenu *menu)
{
    QStringList items;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

// Every try the history learned from, and those of one sum.
int triesIn(const PracticeHistory &history)
{
    // Adds the tries of every fact id from 0 up to the number of facts, so each sum counts whether
    // or not it was ever asked.
    int tries = 0;
    for (learning::FactId fact = 0; fact < history.learned->facts().size(); ++fact)
        tries += history.learned->summary(fact).tries();
    return tries;
}

int triesOf(const PracticeHistory &history, std::string_view question)
{
    // Gives -1 when the question is not among the facts, so that a missing sum differs from one
    // with no tries.
    const auto fact = history.learned->facts().find(question);
    return fact ? history.learned->summary(*fact).tries() : -1;
}

} // namespace

// Qt Test runs the slots in declaration order, and later tests depend on earlier ones: the child
// picked in the first test is read back from the settings by the others, and the planes answered
// in the second are counted in the last.
class ClassroomWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aChildPicksTheirNameFromTheClass();
    void theRecordStillToBeSentIsShownUntilSent();
    void anUnreachableServerIsOneLineInTheMenu();
    void practiceFollowsTheChildFromTheServer();

private:
    // The spy exists before readClass() is called, so a classRead emitted during the call is not
    // missed; false after 15 seconds without it.
    bool readClass(MainWindow &window);
    std::optional<PracticeHistory> readHistory(MainWindow &window);
    void answerPlanes(MainWindow &window, int planes);

    // Members are built in declaration order, so XDG_CONFIG_HOME points at the scratch folder
    // before the server or any window exists.
    ScratchConfigFolder config_;
    QTemporaryDir systemConfig_;
    QTemporaryDir lists_;
    PostgresServer server_;
    // Holds the id that addChild returned for the first child; it names that child's menu action
    // and filters the server's planes.
    QString ming_;
};

void ClassroomWindowTest::initTestCase()
{
    // The class holds two children, and both must be added before any window reads it.
    QVERIFY2(prepareServer(server_), "PostgreSQL did not start");
    ming_ = addChild(server_, QStringLiteral("小明"));
    QVERIFY(!addChild(server_, QStringLiteral("小红")).isEmpty());
    const ClassroomConnection connection = server_.connectionFor(room());
    QVERIFY(QDir(systemConfig_.path()).mkpath(QStringLiteral("pelorin")));
    QFile conf(systemConfig_.filePath(QStringLiteral("pelorin/pelorin.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The final two-argument arg() fills %3 and %4 together, after host and port have taken %1 and
    // %2.
    conf.write(QStringLiteral("[classroom]\nhost=%1\nport=%2\ndatabase=%3\nuser=%4\n")
                   .arg(connection.host)
                   .arg(connection.port)
                   .arg(connection.database, connection.user)
                   .toUtf8());
    conf.close();
    // The window then finds the classroom server in this folder's pelorin/pelorin.conf, as it
    // would in a machine-wide settings folder; the application name set next matches that folder.
    qputenv("XDG_CONFIG_DIRS", systemConfig_.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("pelorin"));
}

bool ClassroomWindowTest::readClass(MainWindow &window)
{
    QSignalSpy read(&window.playersMenu(), &PlayersMenu::classRead);
    window.playersMenu().readClass();
    return read.wait(15000);
}

void ClassroomWindowTest::answerPlanes(MainWindow &window, int planes)
{
    for (int plane = 0; plane < planes; ++plane) {
        // An empty expected answer means that no plane is waiting to be answered yet.
        QVERIFY(QTest::qWaitFor([&] { return !window.rules().state().expectedAnswer.empty(); }, 10000));
        for (const char digit : window.rules().state().expectedAnswer)
            window.keyDown(digit);
        // The missile, the hit sequence, and the next plane's take-off.
        QTest::qWait(1500);
    }
}

void ClassroomWindowTest::aChildPicksTheirNameFromTheClass()
{
    MainWindow window;
    window.highScoreWindow().listFolder = lists_.path();
    QVERIFY(window.playersMenu().inClass());
    QVERIFY(readClass(window));
    QMenu *menu = window.playersMenu().menu();
    QCOMPARE(shownItems(menu), (QStringList{QStringLiteral("小明"), QStringLiteral("小红")}));
    QVERIFY(!menu->actions().contains(window.findChild<QAction *>(QStringLiteral("addPlayerAction"))));
    QVERIFY(!menu->actions().contains(window.findChild<QAction *>(QStringLiteral("managePlayersAction"))));

    // Picking goes through the action that is named after the child's id, the same path as a click
    // in the menu.
    window.findChild<QAction *>(QStringLiteral("childAction-") + ming_)->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelorin - 小明"));
    QCOMPARE(window.practiceRecord().classroomPlayer(), ming_);
    QVERIFY(window.practiceRecord().player() > 0);
    // A freshly built Settings shows that the pick was stored, not just held by the window.
    const Settings remembered;
    QCOMPARE(remembered.classroomPlayer(), ming_);
    QCOMPARE(remembered.playerName(), QStringLiteral("小明"));
    QCOMPARE(window.practiceRecorder().classroomPlayer(), ming_);
    // Never shown with nothing waiting.
    QVERIFY(!window.recordWaiting()->isVisible());
}

void ClassroomWindowTest::theRecordStillToBeSentIsShownUntilSent()
{
    // The child picked in the test before comes back from the settings.
    MainWindow window;
    window.highScoreWindow().listFolder = lists_.path();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelorin - 小明"));
    // With the server stopped before mode 2 starts, the two planes answered next cannot be sent
    // and stay waiting.
    QVERIFY(server_.stop());
    window.pickMode(2);
    answerPlanes(window, 2);
    RecordWaiting *caption = window.recordWaiting();
    // Two planes were answered, so at least two records wait, and the caption must show that
    // number.
    QTRY_VERIFY_WITH_TIMEOUT(caption->isVisible() && caption->waiting() >= 2, 10000);
    QVERIFY(caption->text().contains(QString::number(caption->waiting())));
    QVERIFY(!caption->toolTip().isEmpty());

    QVERIFY(server_.start());
    // The sender tries again after 1, 2, 4... seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!caption->isVisible(), 40000);
    QVERIFY(serverCount(server_) >= 2);
}

void ClassroomWindowTest::anUnreachableServerIsOneLineInTheMenu()
{
    MainWindow window;
    // The read the window began at its start, while the server was there.
    QSignalSpy startRead(&window.playersMenu(), &PlayersMenu::classRead);
    // Waiting for the window's own first read keeps it from being taken as the answer to the read
    // made once the server is stopped.
    QVERIFY(startRead.wait(15000));
    QVERIFY(server_.stop());
    // A read against a stopped server still ends with classRead, within 15 seconds.
    QVERIFY(readClass(window));
    QMenu *menu = window.playersMenu().menu();
    const QStringList items = shownItems(menu);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first(), describe(ClassroomStatus{ClassroomStatus::State::Unreachable, {}}));
    // The single entry is the description of the unreachable state, disabled so it cannot be
    // picked as a child.
    QVERIFY(!menu->actions().first()->isEnabled());
    // The child picked stays picked, and plays on.
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelorin - 小明"));
    // The server runs again for the test that follows.
    QVERIFY(server_.start());
}

std::optional<PracticeHistory> ClassroomWindowTest::readHistory(MainWindow &window)
{
    std::optional<PracticeHistory> read;
    // The flag tells an answer of no history apart from no answer at all; both end as nullopt, the
    // latter after 20 seconds.
    bool came = false;
    window.practiceRecord().record()->readPracticeHistory(window.practiceRecord().player(),
                                                          [&](std::optional<PracticeHistory> history) {
                                                              read = std::move(history);
                                                              came = true;
                                                          });
    if (!QTest::qWaitFor([&] { return came; }, 20000))
        return std::nullopt;
    return read;
}

void ClassroomWindowTest::practiceFollowsTheChildFromTheServer()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelorin - 小明"));
    const qint64 playedHere = serverCount(server_, QStringLiteral("count(*)"),
                                          QStringLiteral("pelorin.planes WHERE player_id = '%1'").arg(ming_));
    // At least the two planes answered in the earlier test reached the server for this child.
    QVERIFY(playedHere >= 2);
    // A plane the child answered on another computer, on the server only.
    const QString game = QStringLiteral("00000000-0000-4000-8000-000000000001");
    // The game and its plane belong to a computer named 'B', so they exist on the server but not
    // in this computer's record.
    QVERIFY(server_.admin(PostgresServer::databaseName(),
                          QStringLiteral("INSERT INTO pelorin.games (id, player_id, mode, started_at, computer) "
                                         "VALUES ('%1', '%2', 6, now(), 'B')")
                              .arg(game, ming_)));
    QVERIFY(server_.admin(PostgresServer::databaseName(),
                          QStringLiteral("INSERT INTO pelorin.planes (id, game_id, player_id, number, question, answer, "
                                         "launched_at, answer_ms, wrong_keys, crashed, game_ms) VALUES "
                                         "('00000000-0000-4000-8000-000000000002', '%1', '%2', 1, '9+8', '17', now(), "
                                         "2000, 0, false, 3000)")
                              .arg(game, ming_)));
    const qint64 onServer = playedHere + 1;
    const auto fromServer = readHistory(window);
    QVERIFY(fromServer);
    QVERIFY(fromServer->classroomProblem.isEmpty());
    // The planes answered here, as the server has them, and the other computer's.
    QVERIFY(fromServer->learned);
    // The server's history must hold the planes counted here plus the inserted one, less at most
    // one.
    QVERIFY(triesIn(*fromServer) >= onServer - 1);
    // Exactly one try at 9+8: the plane inserted above.
    QCOMPARE(triesOf(*fromServer, "9+8"), 1);

    // The server gone: this computer's record stands in, and says so.
    QVERIFY(server_.stop());
    const auto local = readHistory(window);
    QVERIFY(local);
    // Without the server, the history comes from this computer's record and reports the
    // unreachable state.
    QCOMPARE(local->classroomProblem, describe(ClassroomStatus{ClassroomStatus::State::Unreachable, {}}));
    QVERIFY(local->learned);
    QVERIFY(triesIn(*local) > 0);
    // Zero, not -1: 9+8 is among the facts, but its only try is on the server.
    QCOMPARE(triesOf(*local, "9+8"), 0);
    QVERIFY(server_.start());
}

QTEST_MAIN(ClassroomWindowTest)
#include "ClassroomWindowTest.moc"
