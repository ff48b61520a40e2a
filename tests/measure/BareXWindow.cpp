// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display's own floor for scripts/measure-startup: an Xlib window of the
// game's size, filled once it is exposed; then the start-up figures.
#include "StartupFigures.h"

#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 599, 481, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Empty");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = DefaultGC(display, screen);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XSetForeground(display, gc, 0x808080);
            XFillRectangle(display, window, gc, 0, 0, 599, 481);
            XSync(display, False);
            break;
        }
    }
    startup::report(nullptr);
    XCloseDisplay(display);
    return 0;
}
