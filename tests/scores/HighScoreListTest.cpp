// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inserting a name into a list and the bytes a list is written as.
#include "scores/HighScoreList.h"

#include <QTest>

using namespace pelorin;

class HighScoreListTest : public QObject {
    Q_OBJECT
private slots:
    void insertion_data();
    void insertion();
    void bytesAreTenCrLfLines();
};

namespace {
HighScoreList numbered()
{
    HighScoreList list;
    for (int i = 0; i < HighScoreList::entries; ++i) {
        list.topName[i] = QString::number(i);
        list.topScore[i] = 100 - i;
    }
    return list;
}
} // namespace

void HighScoreListTest::insertion_data()
{
    QTest::addColumn<int>("newRank");
    QTest::addColumn<QStringList>("expectedNames");

    QTest::newRow("first") << 0 << QStringList{"new", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("middle") << 4 << QStringList{"0", "1", "2", "3", "new", "4", "5", "6", "7", "8"};
    QTest::newRow("last replaces the tenth") << 9 << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "new"};
    QTest::newRow("no rank changes nothing") << -1 << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("rank past the end changes nothing")
        << 10 << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void HighScoreListTest::insertion()
{
    QFETCH(int, newRank);
    QFETCH(QStringList, expectedNames);

    const HighScoreList saved = withNewEntry(numbered(), newRank, QStringLiteral("new"), 7);
    QCOMPARE(QStringList(saved.topName.begin(), saved.topName.end()), expectedNames);
    if (newRank >= 0 && newRank < HighScoreList::entries)
        QCOMPARE(saved.topScore[newRank], 7);
    else
        QCOMPARE(saved, numbered());
}

void HighScoreListTest::bytesAreTenCrLfLines()
{
    HighScoreList list = HighScoreList::fresh();
    list.topName[0] = QStringLiteral("王");
    list.topScore[0] = -32769;
    const QByteArray bytes = highScoreBytes(list);
    QVERIFY(bytes.startsWith("\xe7\x8e\x8b,-32769\r\n0,0\r\n"));
    QCOMPARE(bytes.count("\r\n"), 10);
    QVERIFY(bytes.endsWith("0,0\r\n"));
    QCOMPARE(parseHighScores(bytes), list);
}

QTEST_APPLESS_MAIN(HighScoreListTest)
#include "HighScoreListTest.moc"
