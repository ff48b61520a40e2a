#include "BmpFile.h"

#include <QtEndian>

namespace pelorin::tools {
namespace {

void appendUint16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendUint32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray encodeBmp24(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 fileHeaderSize = 14;
    const quint32 infoHeaderSize = 40;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
    const quint32 pixelsPerMetre = 2835; // 72 dots per inch

    QByteArray out;
    out.reserve(int(fileHeaderSize + infoHeaderSize + pixelBytes));
    out.append("BM", 2);
    appendUint32(out, fileHeaderSize + infoHeaderSize + pixelBytes);
    appendUint32(out, 0);
    appendUint32(out, fileHeaderSize + infoHeaderSize);

    appendUint32(out, infoHeaderSize);
    appendUint32(out, quint32(width));
    appendUint32(out, quint32(height));
    appendUint16(out, 1);  // planes
    appendUint16(out, 24); // bits per pixel
    appendUint32(out, 0);  // no compression
    appendUint32(out, pixelBytes);
    appendUint32(out, pixelsPerMetre);
    appendUint32(out, pixelsPerMetre);
    appendUint32(out, 0);
    appendUint32(out, 0);

    for (int y = height - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int written = 0;
        for (int x = 0; x < width; ++x) {
            const char bgr[3] = {char(qBlue(line[x])), char(qGreen(line[x])), char(qRed(line[x]))};
            out.append(bgr, 3);
            written += 3;
        }
        for (; written < rowBytes; ++written)
            out.append('\0');
    }
    return out;
}

} // namespace pelorin::tools
