// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace pelorin {

namespace {

// Below this the pages are few and the image may share them with others.
constexpr qsizetype worthAsking = 256 * 1024;

} // namespace

QImage wholeImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
#ifdef MADV_POPULATE_WRITE
    if (image.sizeInBytes() >= worthAsking) {
        const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(image.bits());
        const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
        const std::uintptr_t end = (begin + std::uintptr_t(image.sizeInBytes())) & ~(page - 1);
        // Refused by a kernel older than 5.14: the pages then come one by
        // one as before.
        if (end > first)
            madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
    }
#endif
    return image;
}

} // namespace pelorin
