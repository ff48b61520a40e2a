// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom/FixedWindowSize.h"

#include <QTest>
#include <QWidget>

using namespace pelorin;

class FixedWindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void maximisedGoesBackToItsSize();
    void fullScreenIsLeftToTheCompositor();
};

// Where the compositor sets sizes, a dialog laid out for one size is offered
// a maximise all the same: it goes back to its size rather than fill the
// screen with its background.
void FixedWindowSizeTest::maximisedGoesBackToItsSize()
{
    QWidget window;
    const QSize size(423, 310);
    window.resize(size);
    keepSizeWhenMaximised(&window, size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.showMaximized();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), size);
}

void FixedWindowSizeTest::fullScreenIsLeftToTheCompositor()
{
    QWidget window;
    const QSize size(423, 310);
    window.resize(size);
    keepSizeWhenMaximised(&window, size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.showFullScreen();
    QTest::qWait(50);
    QVERIFY(window.isFullScreen());
}

QTEST_MAIN(FixedWindowSizeTest)
#include "FixedWindowSizeTest.moc"
