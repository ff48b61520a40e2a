// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 玩家 menu and its dialogs over a real record file, reached through the
// record library's interface: names refused with a message and nothing
// saved, the player picked remembered with their name, removing with the
// question that says what goes, and the practice settings.
#include "learning/PracticeFacts.h"
#include "players/ManagePlayersDialog.h"
#include "players/PlayerNameDialog.h"
#include "players/PlayersMenu.h"
#include "record/PracticeRecordLibrary.h"
#include "record/PracticeRecorder.h"
#include "settings/Settings.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The record library's factory, declared with C linkage. It takes a function that yields the
// folder for the record's file. makeRecord wraps the returned record in a unique_ptr, so the test
// owns it.
extern "C" pelorin::PracticeRecord *pelorinMakePracticeRecord(std::function<QString()> folder);

using namespace pelorin;

namespace {

// Flattens a menu into its item texts, with each separator written as "-", so that a whole menu
// can be checked in one QCOMPARE.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

class PlayersTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void namesRefusedSaveNothing_data();
    void namesRefusedSaveNothing();
    void aNameIsSavedTrimmed();
    void theMenuListsAndPicks();
    void thePlayerPickedIsRemembered();
    void removingAsksAndSaysWhatGoes();
    void practiceSettingsAreSavedPerPlayer();
    void withoutARecordNothingIsAdded();
    void historyComesBackOnThisThread();

private:
    // The folder path is captured by value. Each record therefore keeps pointing at the folder
    // that was current when it was made.
    std::unique_ptr<PracticeRecord> makeRecord()
    {
        const QString path = folder->path();
        return std::unique_ptr<PracticeRecord>(pelorinMakePracticeRecord([path] { return path; }));
    }
    // Gives the menu a function instead of the record itself, and counts every call in
    // recordAsked. Tests can then show the menu did not ask for the record when it had no need to.
    // The function reads the record member at each call, so a record made later is the one handed
    // out.
    std::function<PracticeRecord *()> recordGiver()
    {
        return [this] {
            ++recordAsked;
            return record.get();
        };
    }

    std::unique_ptr<ScratchConfigFolder> config;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PracticeRecord> record;
    int recordAsked = 0;
};

// Each test gets its own config folder, record folder and record, so no test sees another's
// players or settings. The record is made after the folder because makeRecord reads the folder's
// path.
void PlayersTest::init()
{
    config = std::make_unique<ScratchConfigFolder>();
    folder = std::make_unique<QTemporaryDir>();
    record = makeRecord();
    recordAsked = 0;
}

// Teardown runs in reverse order, so the record goes before the folder that holds its file.
void PlayersTest::cleanup()
{
    record.reset();
    folder.reset();
    config.reset();
}

// Each row is a name the add dialog must refuse, together with the exact message it must show.
void PlayersTest::namesRefusedSaveNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString() << QStringLiteral("请写上名字。");
    QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("请写上名字。");
    QTest::newRow("taken") << QStringLiteral(" 小明 ") << QStringLiteral("已经有叫这个名字的玩家了，请换一个。");
    QTest::newRow("too long") << QString(21, QChar(0x660E)) << QStringLiteral("名字太长了：最多 20 个字。");
}

void PlayersTest::namesRefusedSaveNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    qint64 ming = 0;
    // 小明 is added first so that the "taken" row clashes with it, and so that the count after the
    // click can be shown to stay at one.
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    std::vector<PlayerRecord> players;
    QVERIFY(record->readPlayers(&players));
    // The arguments are the parent, the title, the starting text, the existing players, and own id
    // 0 because this is an add. The last is a save function that returns an empty string on
    // success or a message on failure.
    PlayerNameDialog dialog(nullptr, QStringLiteral("添加玩家"), QString(), players, 0,
                            [&](const QString &name) {
                                qint64 id = 0;
                                return record->addPlayer(name, &id) ? QString() : QStringLiteral("failed");
                            });
    dialog.show();
    // insert() is used instead of key clicks so that the empty row types nothing at all.
    dialog.nameEdit()->insert(typed);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.messageLabel()->text(), message);
    QVERIFY(dialog.isVisible());
    // A result of 0 means the dialog was not accepted; it stays open for another try.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(record->readPlayers(&players));
    // The refused name added no player: only 小明 is in the record.
    QCOMPARE(players.size(), 1u);
    // Typing again clears the message.
    QTest::keyClick(dialog.nameEdit(), Qt::Key_X);
    QCOMPARE(dialog.messageLabel()->text(), QString());
}

void PlayersTest::aNameIsSavedTrimmed()
{
    QString saved;
    // With no players given, nothing can clash. The save function keeps the name it is handed and
    // reports success with an empty string.
    PlayerNameDialog dialog(nullptr, QStringLiteral("添加玩家"), QString(), {}, 0, [&](const QString &name) {
        saved = name;
        return QString();
    });
    dialog.show();
    dialog.nameEdit()->insert(QStringLiteral("  小红  "));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // The save function receives the trimmed name, not the text as typed.
    QCOMPARE(saved, QStringLiteral("小红"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A save that fails is said, and the dialog stays.
    PlayerNameDialog failing(nullptr, QStringLiteral("添加玩家"), QString(), {}, 0,
                             [](const QString &) { return QStringLiteral("练习记录现在打不开，玩家没有保存。"); });
    failing.show();
    // keyClicks types one key at a time, as a user would.
    QTest::keyClicks(failing.nameEdit(), QStringLiteral("Lea"));
    QTest::mouseClick(failing.okButton(), Qt::LeftButton);
    // The message returned by the save function is shown exactly as it was returned.
    QCOMPARE(failing.messageLabel()->text(), QStringLiteral("练习记录现在打不开，玩家没有保存。"));
    QVERIFY(failing.isVisible());
}

void PlayersTest::theMenuListsAndPicks()
{
    QMainWindow window;
    // Menus are added on both sides so the test can see where the players menu places itself in
    // the bar.
    window.menuBar()->addMenu(QStringLiteral("记录"));
    PlayersMenu menu(window.menuBar(), recordGiver(), &window);
    window.menuBar()->addMenu(QStringLiteral("帮助"));
    QStringList bar;
    for (const QAction *action : window.menuBar()->actions())
        bar << action->text();
    // The players menu is titled 玩家 and sits after 记录, the menu that was in the bar when it was
    // built.
    QCOMPARE(bar, (QStringList{QStringLiteral("记录"), QStringLiteral("玩家"), QStringLiteral("帮助")}));
    // No player: the two items only, and the record was not asked for them.
    menu.restore();
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    QCOMPARE(recordAsked, 0);
    // restore() did not open the record's recorder.
    QVERIFY(!record->recorder().opened());
    QVERIFY(!menu.current());
    // Opened before any game: no players, and no record file made for it.
    emit menu.menu()->aboutToShow();
    QCOMPARE(recordAsked, 1);
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    // Reading the players with no players in the record created nothing in the record's folder.
    QVERIFY(QDir(folder->path()).isEmpty());

    qint64 ming = 0;
    qint64 lea = 0;
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    QVERIFY(record->addPlayer(QStringLiteral("Lea"), &lea));
    // From here on, the pick and the two refreshes below raise the count of playerChanged to 1, 2
    // and 3.
    QSignalSpy changed(&menu, &PlayersMenu::playerChanged);
    // Opening the menu reads the players.
    emit menu.menu()->aboutToShow();
    // The players come first, in the order they were added, then a separator, then the two fixed
    // items.
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("小明"), QStringLiteral("Lea"), QStringLiteral("-"),
                                                  QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    // Index 1 is Lea. Triggering her item picks her, checks her item and unchecks 小明's.
    menu.menu()->actions().at(1)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(menu.current()->name, QStringLiteral("Lea"));
    QVERIFY(menu.menu()->actions().at(1)->isChecked());
    QVERIFY(!menu.menu()->actions().at(0)->isChecked());

    // Renamed elsewhere: the menu and the player picked follow.
    QVERIFY(record->renamePlayer(lea, QStringLiteral("Lena")));
    // refresh() reads the players again and returns whether it could. The picked player's new name
    // is taken up, signalled, and written to Settings.
    QVERIFY(menu.refresh());
    QCOMPARE(menu.current()->name, QStringLiteral("Lena"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Settings().playerName(), QStringLiteral("Lena"));
    // Removed: nobody is picked.
    QVERIFY(record->removePlayer(lea));
    QVERIFY(menu.refresh());
    QVERIFY(!menu.current());
    QCOMPARE(changed.count(), 3);
    // With nobody picked, Settings holds 0 as the player.
    QCOMPARE(Settings().player(), 0);
}

void PlayersTest::thePlayerPickedIsRemembered()
{
    // The first window and menu are destroyed at the end of the block. Settings read afterwards
    // therefore shows what outlives them.
    qint64 ming = 0;
    {
        QMainWindow window;
        PlayersMenu menu(window.menuBar(), recordGiver(), &window);
        QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
        QVERIFY(menu.refresh());
        // pick() takes a whole PlayerRecord: the id, the name and the practice settings.
        menu.pick(PlayerRecord{ming, QStringLiteral("小明"), {}});
    }
    QCOMPARE(Settings().player(), ming);
    QCOMPARE(Settings().playerName(), QStringLiteral("小明"));

    // The next run shows them at once, without the record.
    record = makeRecord();
    recordAsked = 0;
    QMainWindow window;
    PlayersMenu menu(window.menuBar(), recordGiver(), &window);
    // restore() builds the menu from Settings alone: the remembered player is shown with the fixed
    // items, the record is never asked for, and its recorder stays closed.
    menu.restore();
    QVERIFY(menu.current());
    QCOMPARE(menu.current()->id, ming);
    QCOMPARE(menu.current()->name, QStringLiteral("小明"));
    QCOMPARE(recordAsked, 0);
    QVERIFY(!record->recorder().opened());
    QCOMPARE(menuTexts(menu.menu()),
             (QStringList{QStringLiteral("小明"), QStringLiteral("-"), QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));

    // A settings file that cannot be read is left alone, and that the pick
    // is not remembered is said.
    QFile settingsFile(Settings::filePath());
    // The settings file is overwritten with bytes that Settings cannot read.
    QVERIFY(settingsFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settingsFile.write("\x01 not settings\n");
    settingsFile.close();
    // The unpick cannot be saved. The menu adds a child named playerNotRemembered to the window,
    // and the file keeps the bytes written above.
    menu.pick(std::nullopt);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("playerNotRemembered")));
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QCOMPARE(settingsFile.readAll(), QByteArray("\x01 not settings\n"));
}

void PlayersTest::removingAsksAndSaysWhatGoes()
{
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(record->addPlayer(QStringLiteral("Lea"), &lea));
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    // Makes 小明 the player whose listener events are recorded.
    record->setPlayer(ming);
    PracticeListener &listener = record->listener();
    // One game with two planes: 1+1 is answered and 1+2 crashes. That gives the one game and two
    // questions named in the removal question.
    listener.gameStarted(2);
    listener.planeLaunched("1+1", "2");
    listener.rightAnswer(10);
    listener.planeLaunched("1+2", "3");
    listener.planeCrashed(1);
    listener.gameOver(10);

    std::vector<PlayerRecord> players;
    QVERIFY(record->readPlayers(&players));
    // The dialog works on the record directly, starting from the players read just before.
    ManagePlayersDialog dialog(nullptr, *record, players);
    QSignalSpy changed(&dialog, &ManagePlayersDialog::playersChanged);
    QString asked;
    bool answer = false;
    // confirm is replaced by a function that captures the question and returns the answer the test
    // sets.
    dialog.confirm = [&](const QString &question) {
        asked = question;
        return answer;
    };
    // Row 1 is 小明, the second player added.
    dialog.list()->setCurrentRow(1);
    dialog.removeSelected();
    QCOMPARE(asked, QStringLiteral("删除玩家“小明”吗？TA 的 1 局游戏、2 道题的练习记录也会一起删除，不能恢复。"));
    QVERIFY(record->readPlayers(&players));
    QCOMPARE(players.size(), 2u); // answered no
    // A refused removal emits no playersChanged.
    QCOMPARE(changed.count(), 0);

    answer = true;
    dialog.removeSelected();
    QVERIFY(record->readPlayers(&players));
    QCOMPARE(players.size(), 1u);
    QCOMPARE(players.front().name, QStringLiteral("Lea"));
    QCOMPARE(dialog.list()->count(), 1);
    QCOMPARE(changed.count(), 1);
    PlayerShare share;
    // The removed player's practice went with them: their share now counts no games.
    QVERIFY(record->readPlayerShare(ming, &share));
    QCOMPARE(share.games, 0);
}

void PlayersTest::practiceSettingsAreSavedPerPlayer()
{
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(record->addPlayer(QStringLiteral("Lea"), &lea));
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    std::vector<PlayerRecord> players;
    QVERIFY(record->readPlayers(&players));
    ManagePlayersDialog dialog(nullptr, *record, players);
    dialog.list()->setCurrentRow(1);
    // Three thresholds are offered, and a new player starts on 6000.
    QCOMPARE(dialog.thresholdBox()->count(), 3);
    QCOMPARE(dialog.thresholdBox()->currentData().toInt(), 6000);
    // The set boxes are numbered from 2: boxes 2 to 5 stand for bits 0 to 3 of sets.
    QCOMPARE(dialog.setBox(2)->text(), QStringLiteral("10以内加法"));
    QCOMPARE(dialog.setBox(5)->text(), QStringLiteral("20以内减法"));
    dialog.thresholdBox()->setCurrentIndex(2);
    dialog.setBox(2)->setChecked(false);
    dialog.setBox(4)->setChecked(false);
    // Every change is saved at once, with no OK button. Index 2 gives 12000, and unchecking boxes
    // 2 and 4 clears bits 0 and 2 of 0b1111, leaving 0b1010.
    QVERIFY(record->readPlayers(&players));
    QCOMPARE(players[1], (PlayerRecord{ming, QStringLiteral("小明"), {12000, 0b1010}}));
    // Lea was not selected, so she keeps the defaults of 6000 and 0b1111.
    QCOMPARE(players[0], (PlayerRecord{lea, QStringLiteral("Lea"), {6000, 0b1111}}));

    // Not one set left: refused, and said.
    dialog.setBox(3)->setChecked(false);
    // Box 3 clears bit 1, leaving 0b1000. Unchecking box 5 would clear the last bit, so it is
    // refused: sets stay 0b1000 and the box is checked again.
    dialog.setBox(5)->setChecked(false);
    QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("至少要选一种题。"));
    QVERIFY(record->readPlayers(&players));
    QCOMPARE(players[1].practice.sets, 0b1000);
    QVERIFY(dialog.setBox(5)->isChecked());

    // The other player's settings show when picked.
    dialog.list()->setCurrentRow(0);
    QCOMPARE(dialog.thresholdBox()->currentData().toInt(), 6000);
    QVERIFY(dialog.setBox(2)->isChecked());
}

void PlayersTest::withoutARecordNothingIsAdded()
{
    // A folder where the record's file should be: it cannot be opened.
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("practice.sqlite")));
    qint64 id = 0;
    // When the record's file cannot be opened, both adding and reading report failure.
    QVERIFY(!record->addPlayer(QStringLiteral("小明"), &id));
    std::vector<PlayerRecord> players;
    QVERIFY(!record->readPlayers(&players));
    QMainWindow window;
    PlayersMenu menu(window.menuBar(), recordGiver(), &window);
    // refresh() returns false and leaves the menu with only its two fixed items.
    QVERIFY(!menu.refresh());
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    // Nor without the library.
    PlayersMenu none(window.menuBar(), [] { return static_cast<PracticeRecord *>(nullptr); }, &window);
    // A giver that returns null makes refresh() report false as well.
    QVERIFY(!none.refresh());
}

void PlayersTest::historyComesBackOnThisThread()
{
    qint64 ming = 0;
    QVERIFY(record->addPlayer(QStringLiteral("小明"), &ming));
    record->setPlayer(ming);
    PracticeListener &listener = record->listener();
    // One game: 7+8 is met by a wrong key, then 9+9 is answered.
    listener.gameStarted(4);
    listener.planeLaunched("7+8", "15");
    listener.wrongKey("1");
    listener.planeLaunched("9+9", "18");
    listener.rightAnswer(10);
    listener.gameOver(10);

    std::optional<PracticeHistory> read;
    bool called = false;
    QThread *thread = nullptr;
    // The history comes back through a callback that may run later. The test waits with
    // QTRY_VERIFY and keeps the thread the callback ran on.
    record->readPracticeHistory(ming, [&](std::optional<PracticeHistory> history) {
        called = true;
        read = std::move(history);
        thread = QThread::currentThread();
    });
    QTRY_VERIFY(called);
    // The callback runs on the thread that asked for the history.
    QCOMPARE(thread, QThread::currentThread());
    QVERIFY(read);
    QVERIFY(read->learned);
    const auto &facts = learning::PracticeFacts::game();
    // 7+8 missed by its wrong key; 9+9 answered right.
    const learning::FactSummary &missed = read->learned->summary(*facts.find("7+8"));
    QCOMPARE(missed.tries(), 1);
    QCOMPARE(missed.misses(), 1);
    // The missed fact has no answer time, and the answered one has one.
    QVERIFY(!missed.lastAnswerMs());
    const learning::FactSummary &answered = read->learned->summary(*facts.find("9+9"));
    QCOMPARE(answered.tries(), 1);
    QCOMPARE(answered.misses(), 0);
    QVERIFY(answered.lastAnswerMs().has_value());
    // No practice settings were changed, so the history carries the default PlayerPractice.
    QCOMPARE(read->practice, PlayerPractice{});

    // A record that cannot be read says so; a reply on its way when the
    // record goes is dropped.
    called = false;
    // No player has this id. The callback still comes, but with an empty optional.
    record->readPracticeHistory(ming + 1, [&](std::optional<PracticeHistory> history) {
        called = true;
        read = std::move(history);
    });
    QTRY_VERIFY(called);
    QVERIFY(!read);
    called = false;
    // The record is destroyed before its reply arrives. After 50 ms of event processing the
    // callback has not run, so its references to this test's locals are never used.
    record->readPracticeHistory(ming, [&](std::optional<PracticeHistory>) { called = true; });
    record.reset();
    QTest::qWait(50);
    QVERIFY(!called);
}

QTEST_MAIN(PlayersTest)
#include "PlayersTest.moc"
