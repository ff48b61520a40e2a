// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the end-to-end tests: the game's windows on a real X display,
// found and driven with xdotool and read from the screen's pixels.
#include <QImage>
#include <QList>
#include <QProcess>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace e2e {

// A command's standard output, trimmed; empty if it did not finish in 15 s.
QString run(const QString &program, const QStringList &arguments);
void xdotool(const QStringList &arguments);
void pressKey(const QString &key);

// The first visible window whose title matches the regular expression,
// waiting up to `seconds` for it; empty if none appeared.
QString findWindow(const QString &title, int seconds = 10);
bool windowShown(const QString &title);
// The window's client area on the screen.
QRect windowRect(const QString &window);

// The top-left of the game's client area below the menu bar, where the top
// bar's blue starts; a null point if it never showed.
QPoint clientOrigin(const QString &mainWindow);

bool isTopBarBlue(QRgb pixel);

// A click on the menu "开始" of the window whose client area starts at
// origin, and the wait until its menu covers the top bar; false if it never did.
bool openStartMenu(QPoint origin);
// Where the menu bar marks the open menu's title, from the client's left
// edge; -1 while none is marked.
int markedMenuTitle(QPoint origin);

// What the game's client area shows (as grabbed, at the window's zoom): a
// life ball in its square, the question in yellow in the top bar.
bool lifeBallShown(const QImage &client, int ball, int zoom = 1);
bool questionShown(const QImage &client);

// The plane label's top-left at each flight tick of any plane: (10k, 3k)
// while it crosses, then down its column's left edge.
QList<QPoint> planeLabelPath();

// What the screen shows in the rectangle.
QImage grab(const QRect &rect);

// The game named by PELORIN_GAME (set by in-xvfb), started on the display
// and ended with the test.
class Game {
public:
    ~Game();
    // Starts it and waits for its main window; the window's id, or an empty
    // string with the reason in *failure.
    QString start(QString *failure);

private:
    QProcess process_;
};

} // namespace e2e
