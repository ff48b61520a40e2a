// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pelorin {

// An element that draws pictures and enlarges them itself, so that they stay
// crisp: it takes the zoom, and its size at that zoom, from the layout.
class Zoomable {
public:
    virtual ~Zoomable() = default;
    virtual void setZoom(double zoom) = 0;
};

} // namespace pelorin
