// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace pelorin::tools {

// The application icon: the plane, centred on a transparent square.
QImage planeIcon(int size);
QByteArray planeIconSvg();

} // namespace pelorin::tools
