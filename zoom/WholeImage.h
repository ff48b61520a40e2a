// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

namespace pelorin {

// A new image whose every pixel is about to be written, as an enlarged
// picture's is. Its memory is given to the program in one request: left to
// itself the system hands a fresh image over a page (4 KB) at a time, each
// at its first write, and on a virtual machine each of those is a trip to
// the host. A full-screen picture is 2,000 of them, 23 ms where the single
// request takes 2. Small images, or a system without the request, are made
// as any image is. The pixels are undefined until written.
QImage wholeImage(QSize size, QImage::Format format);

} // namespace pelorin
