// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which names a player may take, as a table: what is refused, what is kept.
#include "players/PlayerNames.h"

#include <QTest>

using namespace pelorin;

// Registers the problem enum with Qt's meta-type system, so it can be a column of the data table
// below and be compared by QCOMPARE.
Q_DECLARE_METATYPE(pelorin::PlayerNameProblem)

class PlayerNamesTest : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

// Each row gives what was typed, the id of the player being renamed (0 when adding), the problem
// expected and, for accepted rows only, the name kept after trimming.
void PlayerNamesTest::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("self");
    QTest::addColumn<PlayerNameProblem>("problem");
    QTest::addColumn<QString>("kept");

    // The character 明 twenty times over, which is the longest name that must still be accepted.
    const QString twentyChinese = QString(20, QChar(0x660E));
    // Twenty characters outside the first plane: forty UTF-16 units.
    QString twentyFaces;
    for (int i = 0; i < 20; ++i)
        twentyFaces += QString::fromUcs4(U"\U0001F600", 1);
    const qint64 none = 0;
    using P = PlayerNameProblem;
    QTest::newRow("chinese") << QStringLiteral("小红") << none << P::None << QStringLiteral("小红");
    QTest::newRow("spaces around") << QStringLiteral("  Lena ") << none << P::None << QStringLiteral("Lena");
    QTest::newRow("one character") << QStringLiteral("明") << none << P::None << QStringLiteral("明");
    QTest::newRow("empty") << QString() << none << P::Empty << QString();
    QTest::newRow("only spaces") << QStringLiteral(" \t ") << none << P::Empty << QString();
    // U+3000 is the ideographic space, so it must count as blank just like ASCII spaces and tabs.
    QTest::newRow("only ideographic spaces") << QStringLiteral("\u3000\u3000") << none << P::Empty << QString();
    QTest::newRow("twenty characters") << twentyChinese << none << P::None << twentyChinese;
    QTest::newRow("twenty with spaces around") << " " + twentyChinese + " " << none << P::None << twentyChinese;
    QTest::newRow("twenty-one") << twentyChinese + QStringLiteral("x") << none << P::TooLong << QString();
    // Forty UTF-16 units are still twenty characters, so the length limit must count code points
    // and not QString::size().
    QTest::newRow("twenty outside the first plane") << twentyFaces << none << P::None << twentyFaces;
    QTest::newRow("taken") << QStringLiteral("小明") << none << P::Taken << QString();
    // A name is compared after trimming, so spaces around 小明, including an ideographic one, do not
    // make it a new name.
    QTest::newRow("taken with spaces") << QStringLiteral(" 小明\u3000") << none << P::Taken << QString();
    // "LEA" clashes with "Lea", so names must be compared without regard to case.
    QTest::newRow("taken in other case") << QStringLiteral("LEA") << none << P::Taken << QString();
    // Passing 1, the id of 小明, leaves that player out of the clash check, so renaming someone to
    // their own name passes.
    QTest::newRow("own name when renaming") << QStringLiteral("小明") << qint64(1) << P::None << QStringLiteral("小明");
    QTest::newRow("another's name when renaming") << QStringLiteral("Lea") << qint64(1) << P::Taken << QString();
}

void PlayerNamesTest::names()
{
    QFETCH(QString, typed);
    QFETCH(qint64, self);
    QFETCH(PlayerNameProblem, problem);
    QFETCH(QString, kept);
    // The players every row is checked against: id 1 named 小明 and id 2 named Lea, each with
    // default practice settings.
    const std::vector<PlayerRecord> family{{1, QStringLiteral("小明"), {}}, {2, QStringLiteral("Lea"), {}}};
    QCOMPARE(checkPlayerName(typed, family, self), problem);
    // A message exists exactly when there is a problem: None must describe as empty, and every
    // other problem must describe as non-empty.
    QCOMPARE(describePlayerNameProblem(problem).isEmpty(), problem == PlayerNameProblem::None);
    // The kept name is checked only for accepted rows; refused rows carry an empty kept column.
    if (problem == PlayerNameProblem::None)
        QCOMPARE(playerName(typed), kept);
}

QTEST_GUILESS_MAIN(PlayerNamesTest)
#include "PlayerNamesTest.moc"
