// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ClockRandom.h"

#include <QTest>

class ClockRandomTest : public QObject {
    Q_OBJECT
private slots:
    void reseedsWithinOneClockTickDoNotRepeat();
    void drawsStayInTheUnitInterval();
};

void ClockRandomTest::reseedsWithinOneClockTickDoNotRepeat()
{
    // The rules reseed before every pick; back-to-back reseeds must not give
    // the same problem to every plane.
    pelorin::ClockRandom random;
    QList<double> draws;
    for (int i = 0; i < 50; ++i) {
        random.reseedFromClock();
        draws.append(random.next());
    }
    for (int i = 1; i < draws.size(); ++i)
        QVERIFY2(draws[i] != draws[i - 1], qPrintable(QString("draw %1 repeats").arg(i)));
}

void ClockRandomTest::drawsStayInTheUnitInterval()
{
    pelorin::ClockRandom random;
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Spread over the interval: a pick of 12 columns reaches both ends.
    QVERIFY(int(lowest * 12) == 0);
    QVERIFY(int(highest * 12) == 11);
}

QTEST_GUILESS_MAIN(ClockRandomTest)
#include "ClockRandomTest.moc"
