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
    void encodingOfAFile_data();
    void encodingOfAFile();
};

namespace {
// Builds a list with names "0" to "9" and scores 100 down to 91. Any shift by one place then shows
// in the names. The insertion test calls this again to get the unchanged list to compare against,
// rather than keeping a copy.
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

    // Together the rows show the rule. Entries from newRank down move one place lower and the last
    // one drops off. Rank 9 only overwrites the tenth entry. A rank of -1, or one past the end,
    // leaves the whole list as it was.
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

    // The score 7 is below every score in numbered() (91 to 100). So the result shows that
    // withNewEntry puts the entry at the rank it is given. It does not sort by score.
    const HighScoreList saved = withNewEntry(numbered(), newRank, QStringLiteral("new"), 7);
    QCOMPARE(QStringList(saved.topName.begin(), saved.topName.end()), expectedNames);
    // The score is checked only for a rank in range. Otherwise the whole list, scores included,
    // must compare equal to a freshly numbered list.
    if (newRank >= 0 && newRank < HighScoreList::entries)
        QCOMPARE(saved.topScore[newRank], 7);
    else
        QCOMPARE(saved, numbered());
}

void HighScoreListTest::bytesAreTenCrLfLines()
{
    HighScoreList list = HighScoreList::fresh();
    list.topName[0] = QStringLiteral("王");
    // -32769 lies just below the 16-bit range. The round trip at the end of this test needs it to
    // come back from parsing unchanged.
    list.topScore[0] = -32769;
    const QByteArray bytes = highScoreBytes(list);
    // Each entry is written as the name's UTF-8 bytes, a comma, the score in decimal and CR LF.
    // The fresh rows that follow are written as "0,0".
    QVERIFY(bytes.startsWith("\xe7\x8e\x8b,-32769\r\n0,0\r\n"));
    // Exactly ten line ends: the edited first row plus nine fresh rows, with nothing after the
    // last CR LF.
    QCOMPARE(bytes.count("\r\n"), 10);
    QVERIFY(bytes.endsWith("0,0\r\n"));
    QCOMPARE(parseHighScores(bytes), list);
}

void HighScoreListTest::encodingOfAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Names in GBK that are also valid UTF-8 (the bytes as iconv gives them).
    QTest::newRow("小英 in GBK, UTF-8 would be СӢ") << QByteArray("\xd0\xa1\xd3\xa2,900\r\n") << u"小英,900\r\n"_qs;
    QTest::newRow("一平 in GBK, UTF-8 would be һƽ") << QByteArray("\xd2\xbb\xc6\xbd,800\r\n") << u"一平,800\r\n"_qs;
    QTest::newRow("强伟 in GBK, UTF-8 would be ǿΰ") << QByteArray("\xc7\xbf\xce\xb0,700\r\n") << u"强伟,700\r\n"_qs;
    QTest::newRow("叶毛 in GBK, UTF-8 would be Ҷë") << QByteArray("\xd2\xb6\xc3\xab,600\r\n") << u"叶毛,600\r\n"_qs;
    QTest::newRow("毛毛 in GBK, UTF-8 would be ëë") << QByteArray("\xc3\xab\xc3\xab,5\r\n") << u"毛毛,5\r\n"_qs;
    QTest::newRow("小谢 in GBK, UTF-8 would be Сл") << QByteArray("\xd0\xa1\xd0\xbb,5\r\n") << u"小谢,5\r\n"_qs;
    // A whole list decodes as one piece. ASCII names and "0,0" rows sit between the GBK names and
    // must not change which encoding is picked.
    QTest::newRow("a GBK list of them with ASCII names and zeros")
        << QByteArray("\xd0\xa1\xd3\xa2,900\r\nTom,850\r\n\xd2\xbb\xc6\xbd,800\r\n\xc7\xbf\xce\xb0,700\r\n"
                      "\xd2\xb6\xc3\xab,600\r\n0,0\r\n")
        << u"小英,900\r\nTom,850\r\n一平,800\r\n强伟,700\r\n叶毛,600\r\n0,0\r\n"_qs;
    // These bytes are not valid UTF-8 at all, so this is the plain GBK case.
    QTest::newRow("GBK that is not UTF-8: 张三") << QByteArray("\xd5\xc5\xc8\xfd,120\r\n") << u"张三,120\r\n"_qs;

    // Genuine UTF-8 lists stay UTF-8, although most of them are valid GBK too.
    QTest::newRow("Chinese in UTF-8") << QByteArray("\xe5\xb0\x8f\xe8\x8b\xb1,900\r\n") << u"小英,900\r\n"_qs;
    QTest::newRow("accented Latin: José, Zoë, Müller")
        << QByteArray("Jos\xc3\xa9,3\r\nZo\xc3\xab,2\r\nM\xc3\xbcller,1\r\n") << u"José,3\r\nZoë,2\r\nMüller,1\r\n"_qs;
    QTest::newRow("more Latin: Ørjan, Şule, Łukasz")
        << QByteArray("\xc3\x98rjan,3\r\n\xc5\x9eule,2\r\n\xc5\x81ukasz,1\r\n") << u"Ørjan,3\r\nŞule,2\r\nŁukasz,1\r\n"_qs;
    QTest::newRow("Cyrillic: Иван, Наташа")
        << QByteArray("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd,2\r\n\xd0\x9d\xd0\xb0\xd1\x82\xd0\xb0\xd1\x88\xd0\xb0,1\r\n")
        << u"Иван,2\r\nНаташа,1\r\n"_qs;
    QTest::newRow("Greek: Ολγα") << QByteArray("\xce\x9f\xce\xbb\xce\xb3\xce\xb1,1\r\n") << u"Ολγα,1\r\n"_qs;
    QTest::newRow("mixed UTF-8: Chinese, Latin, Cyrillic")
        << QByteArray("\xe5\xbc\xa0\xe4\xb8\x89,3\r\nJos\xc3\xa9,2\r\n\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd,1\r\n")
        << u"张三,3\r\nJosé,2\r\nИван,1\r\n"_qs;
    // Pure ASCII reads the same either way.
    QTest::newRow("ASCII only") << QByteArray("Tom,1\r\n") << u"Tom,1\r\n"_qs;
}

void HighScoreListTest::encodingOfAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeListText(bytes), text);
    // And what the next save writes keeps the names.
    const HighScoreList list = parseHighScores(bytes);
    // Saving writes UTF-8, as bytesAreTenCrLfLines shows. Parsing that back must give the same
    // names, so a list loaded from GBK keeps its names after the next save.
    QCOMPARE(parseHighScores(highScoreBytes(list)), list);
    // The first name is the decoded text up to the first comma. This ties parseHighScores to the
    // same encoding choice as decodeListText.
    QCOMPARE(list.topName[0], text.left(text.indexOf(u',')));
}

QTEST_APPLESS_MAIN(HighScoreListTest)
#include "HighScoreListTest.moc"
