// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace pelorin::tools {

// An uncompressed 24-bit BMP (BITMAPINFOHEADER, rows bottom-up, padded to
// four bytes). Written by hand so that the bytes never depend on the
// image library's choices.
QByteArray encodeBmp24(const QImage &image);

} // namespace pelorin::tools
