// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSize.h"

#include <QCoreApplication>

namespace pelorin::WindowSizes {

double zoomOf(WindowSize size)
{
    // Standard and FullScreen both fall through to a zoom of 1, as does any value outside the
    // enum.
    switch (size) {
    case WindowSize::OneAndAHalf:
        return 1.5;
    case WindowSize::Double:
        return 2;
    case WindowSize::Standard:
    case WindowSize::FullScreen:
        break;
    }
    return 1;
}

QString captionOf(WindowSize size)
{
    switch (size) {
    case WindowSize::Standard:
        return QCoreApplication::translate("pelorin::WindowSizes", "标准大小");
    case WindowSize::OneAndAHalf:
        return QCoreApplication::translate("pelorin::WindowSizes", "1.5倍大小");
    case WindowSize::Double:
        return QCoreApplication::translate("pelorin::WindowSizes", "2倍大小");
    case WindowSize::FullScreen:
        return QCoreApplication::translate("pelorin::WindowSizes", "全屏");
    }
    // A value outside the enum has no caption.
    return {};
}

QString nameOf(WindowSize size)
{
    switch (size) {
    case WindowSize::Standard:
        return QStringLiteral("standard");
    case WindowSize::OneAndAHalf:
        return QStringLiteral("1.5x");
    case WindowSize::Double:
        return QStringLiteral("2x");
    case WindowSize::FullScreen:
        return QStringLiteral("full-screen");
    }
    return {};
}

WindowSize fromName(const QString &name)
{
    // Names are compared exactly, in the order of all; any other string falls back to Standard.
    for (WindowSize size : all) {
        if (nameOf(size) == name)
            return size;
    }
    return WindowSize::Standard;
}

WindowSize largestFitting(WindowSize wanted, const std::function<bool(WindowSize)> &fits)
{
    if (wanted == WindowSize::FullScreen)
        return wanted;
    // This relies on the enum's order: the index counts down from wanted to 1, so Standard is
    // never passed to fits and is the answer when nothing larger fits. For example, wanting Double
    // where only OneAndAHalf fits, index 2 fails and index 1 returns OneAndAHalf.
    for (int index = static_cast<int>(wanted); index > 0; --index) {
        const auto size = static_cast<WindowSize>(index);
        if (fits(size))
            return size;
    }
    return WindowSize::Standard;
}

} // namespace pelorin::WindowSizes
