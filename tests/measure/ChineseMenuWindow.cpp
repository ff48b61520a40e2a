// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own floor for scripts/measure-startup: an empty window of the game's
// size with a one-item Chinese menu bar, what any Qt window with Chinese
// text pays for Widgets and its fonts.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()->addMenu(QStringLiteral("开始"));
    window.setFixedSize(599, 481);
    window.show();
    return QApplication::exec();
}
