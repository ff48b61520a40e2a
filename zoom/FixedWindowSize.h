// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace pelorin {

// Whether the compositor, not the program, has the last word on window
// sizes: on Wayland a window cannot hold itself to one size. Qt's own window
// decorations there offer a maximise button whatever the window says, and a
// compositor may maximise, tile or fill the screen with any window. A client
// that then keeps its own size commits a geometry the compositor rejects
// with a protocol error, which ends the program.
bool compositorSetsWindowSizes();

// Gives a window the size its content is laid out for. Where the window
// system lets a program keep that size, the window keeps it and offers no
// way to change it. Where the compositor sets sizes, the window opens at it
// and then takes whatever size it is given, its content keeping its own size
// and place inside, on the window's background; maximised, it goes back to
// its size.
void holdWindowSize(QWidget *window, QSize size);

// A window that is maximised goes back to size; full screen is left alone.
void keepSizeWhenMaximised(QWidget *window, QSize size);

} // namespace pelorin
