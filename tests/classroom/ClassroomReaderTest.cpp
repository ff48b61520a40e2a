// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child's history for a practice round on a classroom's computer: the
// server's tries with the planes still waiting here, each plane once, in the
// order they flew.
#include "classroom/ClassroomReader.h"

#include <QTest>

using namespace pelorin;

// Lets the two try vectors serve as QTest data columns.
Q_DECLARE_METATYPE(std::vector<pelorin::ClassroomTry>)
Q_DECLARE_METATYPE(std::vector<pelorin::WaitingTry>)

class ClassroomReaderTest : public QObject {
    Q_OBJECT
private slots:
    void triesAreMergedInOrderAndCountedOnce_data();
    void triesAreMergedInOrderAndCountedOnce();
};

// Each row gives the server's tries and the tries still waiting locally, and expects the merged
// list as "question@launch time". The tries are ordered by launch time, so waiting 3+1@30 falls
// between the server's 10 and 40. A waiting try the server already has, with the same question and
// time, appears once. Different sums launched at the same moment are both kept.
void ClassroomReaderTest::triesAreMergedInOrderAndCountedOnce_data()
{
    QTest::addColumn<std::vector<ClassroomTry>>("server");
    QTest::addColumn<std::vector<WaitingTry>>("waiting");
    QTest::addColumn<QStringList>("merged"); // question@launched

    QTest::newRow("nothing") << std::vector<ClassroomTry>{} << std::vector<WaitingTry>{} << QStringList{};
    QTest::newRow("the server's only")
        << std::vector<ClassroomTry>{{"1+1", 10, 0, 900, false}, {"2+1", 20, 1, std::nullopt, true}}
        << std::vector<WaitingTry>{} << QStringList{"1+1@10", "2+1@20"};
    QTest::newRow("what waits comes after what was sent")
        << std::vector<ClassroomTry>{{"1+1", 10, 0, 900, false}}
        << std::vector<WaitingTry>{{"3+1", 30, 0, 800, false}} << QStringList{"1+1@10", "3+1@30"};
    QTest::newRow("another computer's, played meanwhile, in its place")
        << std::vector<ClassroomTry>{{"1+1", 10, 0, 900, false}, {"5+1", 40, 0, 700, false}}
        << std::vector<WaitingTry>{{"3+1", 30, 0, 800, false}} << QStringList{"1+1@10", "3+1@30", "5+1@40"};
    QTest::newRow("a plane sent while read is counted once")
        << std::vector<ClassroomTry>{{"1+1", 10, 0, 900, false}, {"3+1", 30, 0, 800, false}}
        << std::vector<WaitingTry>{{"3+1", 30, 0, 800, false}} << QStringList{"1+1@10", "3+1@30"};
    QTest::newRow("two sums of one moment are both kept")
        << std::vector<ClassroomTry>{{"1+1", 10, 0, 900, false}}
        << std::vector<WaitingTry>{{"2+2", 10, 0, 800, false}} << QStringList{"1+1@10", "2+2@10"};
}

// Only the question and launch time of each merged try are compared, for example "3+1@30"; the
// other fields only have to be carried through.
void ClassroomReaderTest::triesAreMergedInOrderAndCountedOnce()
{
    QFETCH(std::vector<ClassroomTry>, server);
    QFETCH(std::vector<WaitingTry>, waiting);
    QFETCH(QStringList, merged);
    QStringList got;
    for (const PracticeTry &each : mergedTries(server, waiting))
        got << QStringLiteral("%1@%2").arg(QString::fromStdString(each.question)).arg(each.attempt.launchedAtMs);
    QCOMPARE(got, merged);
}

QTEST_MAIN(ClassroomReaderTest)
#include "ClassroomReaderTest.moc"
