// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 玩家 menu and its dialogs over a real record file: names refused with a
// message and nothing saved, the player picked told to the recorder and
// remembered, removing with the question that says what goes, and the
// practice settings.
#include "players/ManagePlayersDialog.h"
#include "players/PlayerNameDialog.h"
#include "players/PlayersMenu.h"
#include "players/PlayerSetting.h"
#include "record/PracticeRecorder.h"
#include "ScratchConfigFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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

using namespace pelorin;

namespace {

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

private:
    std::unique_ptr<PracticeRecorder> makeRecorder(const QString &folder)
    {
        return std::make_unique<PracticeRecorder>([folder] { return folder; });
    }

    std::unique_ptr<ScratchConfigFolder> config;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PracticeRecorder> recorder;
};

void PlayersTest::init()
{
    config = std::make_unique<ScratchConfigFolder>();
    folder = std::make_unique<QTemporaryDir>();
    recorder = makeRecorder(folder->path());
}

void PlayersTest::cleanup()
{
    recorder.reset();
    folder.reset();
    config.reset();
}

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
    QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
    std::vector<PlayerRecord> players;
    QVERIFY(recorder->readPlayers(&players));
    int saves = 0;
    PlayerNameDialog dialog(nullptr, QStringLiteral("添加玩家"), QString(), players, 0, [&](const QString &) {
        ++saves;
        return QString();
    });
    dialog.show();
    dialog.nameEdit()->insert(typed);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.messageLabel()->text(), message);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(saves, 0);
    // Typing again clears the message.
    QTest::keyClick(dialog.nameEdit(), Qt::Key_X);
    QCOMPARE(dialog.messageLabel()->text(), QString());
}

void PlayersTest::aNameIsSavedTrimmed()
{
    QString saved;
    PlayerNameDialog dialog(nullptr, QStringLiteral("添加玩家"), QString(), {}, 0, [&](const QString &name) {
        saved = name;
        return QString();
    });
    dialog.show();
    dialog.nameEdit()->insert(QStringLiteral("  小红  "));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(saved, QStringLiteral("小红"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A save that fails is said, and the dialog stays.
    PlayerNameDialog failing(nullptr, QStringLiteral("添加玩家"), QString(), {}, 0,
                             [](const QString &) { return QStringLiteral("练习记录现在打不开，玩家没有保存。"); });
    failing.show();
    QTest::keyClicks(failing.nameEdit(), QStringLiteral("Lea"));
    QTest::mouseClick(failing.okButton(), Qt::LeftButton);
    QCOMPARE(failing.messageLabel()->text(), QStringLiteral("练习记录现在打不开，玩家没有保存。"));
    QVERIFY(failing.isVisible());
}

void PlayersTest::theMenuListsAndPicks()
{
    QMainWindow window;
    QMenu *record = window.menuBar()->addMenu(QStringLiteral("记录"));
    PlayersMenu menu(window.menuBar(), nullptr, *recorder, &window);
    window.menuBar()->addMenu(QStringLiteral("帮助"));
    QStringList bar;
    for (const QAction *action : window.menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{QStringLiteral("记录"), QStringLiteral("玩家"), QStringLiteral("帮助")}));
    Q_UNUSED(record);
    // No player: the two items only, and the record was not opened for them.
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    QVERIFY(!recorder->opened());
    QVERIFY(!menu.current());

    qint64 ming = 0;
    qint64 lea = 0;
    QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
    QVERIFY(recorder->addPlayer(QStringLiteral("Lea"), &lea));
    QSignalSpy changed(&menu, &PlayersMenu::playerChanged);
    QVERIFY(menu.refresh());
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("小明"), QStringLiteral("Lea"), QStringLiteral("-"),
                                                  QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
    menu.menu()->actions().at(1)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(menu.current()->name, QStringLiteral("Lea"));
    QCOMPARE(recorder->player(), lea);
    QVERIFY(menu.menu()->actions().at(1)->isChecked());
    QVERIFY(!menu.menu()->actions().at(0)->isChecked());

    // Renamed elsewhere: the menu and the player picked follow.
    QVERIFY(recorder->renamePlayer(lea, QStringLiteral("Lena")));
    QVERIFY(menu.refresh());
    QCOMPARE(menu.current()->name, QStringLiteral("Lena"));
    QCOMPARE(changed.count(), 2);
    // Removed: nobody is picked.
    QVERIFY(recorder->removePlayer(lea));
    QVERIFY(menu.refresh());
    QVERIFY(!menu.current());
    QCOMPARE(recorder->player(), 0);
}

void PlayersTest::thePlayerPickedIsRemembered()
{
    qint64 ming = 0;
    {
        QMainWindow window;
        PlayersMenu menu(window.menuBar(), nullptr, *recorder, &window);
        QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
        QVERIFY(menu.refresh());
        menu.pick(PlayerRecord{ming, QStringLiteral("小明")});
    }
    QCOMPARE(PlayerSetting::load(), ming);
    recorder = makeRecorder(folder->path());
    QMainWindow window;
    PlayersMenu menu(window.menuBar(), nullptr, *recorder, &window);
    menu.restore();
    QVERIFY(menu.current());
    QCOMPARE(menu.current()->name, QStringLiteral("小明"));
    QCOMPARE(recorder->player(), ming);

    // Nothing remembered: the record is not even opened.
    ScratchConfigFolder fresh;
    auto untouched = makeRecorder(folder->path());
    PlayersMenu other(window.menuBar(), nullptr, *untouched, &window);
    other.restore();
    QVERIFY(!other.current());
    QVERIFY(!untouched->opened());
}

void PlayersTest::removingAsksAndSaysWhatGoes()
{
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(recorder->addPlayer(QStringLiteral("Lea"), &lea));
    QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
    recorder->setPlayer(ming);
    recorder->gameStarted(2);
    recorder->planeLaunched("1+1", "2");
    recorder->rightAnswer(10);
    recorder->planeLaunched("1+2", "3");
    recorder->planeCrashed(1);
    recorder->gameOver(10);
    recorder->waitForWrites();

    std::vector<PlayerRecord> players;
    QVERIFY(recorder->readPlayers(&players));
    ManagePlayersDialog dialog(nullptr, *recorder, players);
    QSignalSpy changed(&dialog, &ManagePlayersDialog::playersChanged);
    QString asked;
    bool answer = false;
    dialog.confirm = [&](const QString &question) {
        asked = question;
        return answer;
    };
    dialog.list()->setCurrentRow(1);
    dialog.removeSelected();
    QCOMPARE(asked, QStringLiteral("删除玩家“小明”吗？TA 的 1 局游戏、2 道题的练习记录也会一起删除，不能恢复。"));
    QVERIFY(recorder->readPlayers(&players));
    QCOMPARE(players.size(), 2u); // answered no
    QCOMPARE(changed.count(), 0);

    answer = true;
    dialog.removeSelected();
    QVERIFY(recorder->readPlayers(&players));
    QCOMPARE(players.size(), 1u);
    QCOMPARE(players.front().name, QStringLiteral("Lea"));
    QCOMPARE(dialog.list()->count(), 1);
    QCOMPARE(changed.count(), 1);
}

void PlayersTest::practiceSettingsAreSavedPerPlayer()
{
    qint64 lea = 0;
    qint64 ming = 0;
    QVERIFY(recorder->addPlayer(QStringLiteral("Lea"), &lea));
    QVERIFY(recorder->addPlayer(QStringLiteral("小明"), &ming));
    std::vector<PlayerRecord> players;
    QVERIFY(recorder->readPlayers(&players));
    ManagePlayersDialog dialog(nullptr, *recorder, players);
    dialog.list()->setCurrentRow(1);
    QCOMPARE(dialog.thresholdBox()->currentData().toInt(), 6000);
    dialog.thresholdBox()->setCurrentIndex(2);
    dialog.setBox(2)->setChecked(false);
    dialog.setBox(4)->setChecked(false);
    QVERIFY(recorder->readPlayers(&players));
    QCOMPARE(players[1], (PlayerRecord{ming, QStringLiteral("小明"), 12000, 0b1010}));
    QCOMPARE(players[0], (PlayerRecord{lea, QStringLiteral("Lea"), 6000, 0b1111}));

    // Not one set left: refused, and said.
    dialog.setBox(3)->setChecked(false);
    dialog.setBox(5)->setChecked(false);
    QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("至少要选一种题。"));
    QVERIFY(recorder->readPlayers(&players));
    QCOMPARE(players[1].sets, 0b1000);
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
    QVERIFY(!recorder->addPlayer(QStringLiteral("小明"), &id));
    std::vector<PlayerRecord> players;
    QVERIFY(!recorder->readPlayers(&players));
    QMainWindow window;
    PlayersMenu menu(window.menuBar(), nullptr, *recorder, &window);
    QVERIFY(!menu.refresh());
    QCOMPARE(menuTexts(menu.menu()), (QStringList{QStringLiteral("添加玩家…"), QStringLiteral("管理玩家…")}));
}

QTEST_MAIN(PlayersTest)
#include "PlayersTest.moc"
