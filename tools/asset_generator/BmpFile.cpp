// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BmpFile.h"

#include "LittleEndian.h"

namespace pelorin::tools {

QByteArray encodeBmp24(const QImage &source)
{
    // Converting to RGB32 first lets every scan line be read as QRgb words whatever the source
    // format was; any alpha is ignored.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    // Each row holds three bytes per pixel, rounded up to a multiple of four; a width of 50 gives
    // 150 bytes, padded to 152.
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 fileHeaderSize = 14;
    const quint32 infoHeaderSize = 40;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
    const quint32 pixelsPerMetre = 2835; // 72 dots per inch

    QByteArray out;
    out.reserve(int(fileHeaderSize + infoHeaderSize + pixelBytes));
    out.append("BM", 2);
    appendLittleEndian<quint32>(out, fileHeaderSize + infoHeaderSize + pixelBytes);
    appendLittleEndian<quint32>(out, 0);
    // The pixel data starts right after the two headers, at byte 54.
    appendLittleEndian<quint32>(out, fileHeaderSize + infoHeaderSize);

    appendLittleEndian<quint32>(out, infoHeaderSize);
    appendLittleEndian<quint32>(out, quint32(width));
    // A positive height marks the rows as stored bottom-up, which is why the loop below starts at
    // the last scan line.
    appendLittleEndian<quint32>(out, quint32(height));
    appendLittleEndian<quint16>(out, 1);  // planes
    appendLittleEndian<quint16>(out, 24); // bits per pixel
    appendLittleEndian<quint32>(out, 0);  // no compression
    appendLittleEndian<quint32>(out, pixelBytes);
    appendLittleEndian<quint32>(out, pixelsPerMetre);
    appendLittleEndian<quint32>(out, pixelsPerMetre);
    // The palette-size and important-colour counts stay zero because a 24-bit image has no
    // palette.
    appendLittleEndian<quint32>(out, 0);
    appendLittleEndian<quint32>(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int written = 0;
        for (int x = 0; x < width; ++x) {
            // Each pixel is stored blue first, then green, then red.
            const char bgr[3] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x]))};
            out.append(bgr, 3);
            written += 3;
        }
        // Zero bytes fill the row out to rowBytes, so every row starts on a four-byte boundary.
        for (; written < rowBytes; ++written)
            out.append('\0');
    }
    return out;
}

} // namespace pelorin::tools
