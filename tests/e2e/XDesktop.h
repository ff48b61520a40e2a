#pragma once

// What the end-to-end tests use to drive and read the X display: running
// xdotool and reading a window's place with xwininfo.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace xdesktop {

// The standard output of a command, trimmed; empty if it did not finish.
inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(15000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

inline void xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

// The first visible window whose title matches, waiting up to 10 s.
inline QString findWindow(const QString &titlePattern)
{
    return run(QStringLiteral("timeout"),
               {"10", "xdotool", "search", "--sync", "--onlyvisible", "--name", titlePattern})
        .section('\n', 0, 0);
}

// A window's client area on the screen, inside any frame a window manager
// puts around it.
inline QRect windowRect(const QString &window)
{
    QRect rect;
    for (QString line : run("xwininfo", {"-id", window}).split('\n')) {
        line = line.trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            rect.moveLeft(value);
        else if (line.startsWith("Absolute upper-left Y:"))
            rect.moveTop(value);
        else if (line.startsWith("Width:"))
            rect.setWidth(value);
        else if (line.startsWith("Height:"))
            rect.setHeight(value);
    }
    return rect;
}

} // namespace xdesktop
