// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom/FixedWindowSize.h"

#include <QTest>
#include <QWidget>

using namespace pelorin;

namespace {

const QSize dialogSize(423, 310);

// A window laid out for dialogSize, shown and kept to it.
void showKeptToItsSize(QWidget &window)
{
    window.resize(dialogSize);
    keepSizeWhenMaximised(&window, dialogSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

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
    showKeptToItsSize(window);

    window.showMaximized();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), dialogSize);
}

void FixedWindowSizeTest::fullScreenIsLeftToTheCompositor()
{
    QWidget window;
    showKeptToItsSize(window);

    window.showFullScreen();
    QTest::qWait(50);
    QVERIFY(window.isFullScreen());
}

QTEST_MAIN(FixedWindowSizeTest)
#include "FixedWindowSizeTest.moc"
