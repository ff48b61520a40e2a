// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <functional>

namespace pelorin {

// The sizes the "视图" menu offers: three zooms of the game in a window of
// that size, and full screen, where the game takes the largest zoom that fits.
enum class WindowSize { Standard, OneAndAHalf, Double, FullScreen };

namespace WindowSizes {

constexpr std::array<WindowSize, 4> all{WindowSize::Standard, WindowSize::OneAndAHalf, WindowSize::Double,
                                        WindowSize::FullScreen};

// The zoom of a size in a window; full screen has none of its own.
double zoomOf(WindowSize size);
// The menu item's caption.
QString captionOf(WindowSize size);
// The name the setting stores, and back; a name not known is the standard size.
QString nameOf(WindowSize size);
WindowSize fromName(const QString &name);

// The wanted size if it fits, else the largest smaller window size that does;
// the standard size when nothing fits. Full screen always fits.
WindowSize largestFitting(WindowSize wanted, const std::function<bool(WindowSize)> &fits);

} // namespace WindowSizes
} // namespace pelorin
