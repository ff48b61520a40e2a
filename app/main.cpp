// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (const auto status = pelorin::answerInformationOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    if (const auto status = pelorin::rejectUnknownArguments(QApplication::arguments()))
        return *status;
    // With no organization name the player's lists go to ~/.local/share/pelorin.
    QApplication::setApplicationName(QStringLiteral("pelorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelorin.Pelorin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelorin.png")));

    pelorin::MainWindow window;
    window.show();
    return QApplication::exec();
}
