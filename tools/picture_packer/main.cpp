// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: turns a BMP picture into the form the game embeds, so that
// loading it costs nothing beyond mapping the program.
//   picture_packer IN.bmp OUT.rgb32
// OUT is the width and the height (32-bit little-endian), then the pixels
// row by row as 32-bit 0xffRRGGBB words in the machine's order: the
// playfield's own pixel format (QImage::Format_RGB32).
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_packer IN.bmp OUT.rgb32\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "BMP").convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "picture_packer: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picture_packer: cannot write %s\n", argv[2]);
        return 1;
    }
    const quint32 size[2] = {qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height()))};
    bool written = out.write(reinterpret_cast<const char *>(size), sizeof size) == sizeof size;
    for (int row = 0; row < image.height() && written; ++row) {
        const qint64 length = qint64(image.width()) * 4;
        written = out.write(reinterpret_cast<const char *>(image.constScanLine(row)), length) == length;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "picture_packer: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
