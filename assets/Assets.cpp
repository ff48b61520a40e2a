// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"

#include <QResource>
#include <QtEndian>

namespace pelorin::Assets {

QString fileName(Picture picture)
{
    switch (picture) {
    case Picture::House: return QStringLiteral("house");
    case Picture::ExplosionMask: return QStringLiteral("explosion-mask");
    case Picture::Explosion: return QStringLiteral("explosion");
    case Picture::PlaneMask: return QStringLiteral("plane-mask");
    case Picture::Plane: return QStringLiteral("plane");
    case Picture::Background: return QStringLiteral("background");
    case Picture::LifeBall: return QStringLiteral("life-ball");
    }
    return {};
}

QString fileName(Sound sound)
{
    switch (sound) {
    case Sound::Crash: return QStringLiteral("crash");
    case Sound::WrongAnswer: return QStringLiteral("wrong-answer");
    case Sound::RightAnswer: return QStringLiteral("right-answer");
    case Sound::HighScores: return QStringLiteral("high-scores");
    }
    return {};
}

QImage picture(Picture picture)
{
    // The width, the height, then the pixels in RGB32 (tools/picture_packer),
    // uncompressed: the image reads them where they lie in the program, and
    // whoever paints on it paints on a copy.
    const QResource resource(QStringLiteral(":/pictures/%1.rgb32").arg(fileName(picture)));
    const uchar *data = resource.data();
    constexpr qint64 header = 8;
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < header)
        return {};
    const auto width = qFromLittleEndian<quint32>(data);
    const auto height = qFromLittleEndian<quint32>(data + 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096
        || resource.size() != header + qint64(width) * height * 4)
        return {};
    const uchar *pixels = data + header;
    const QImage image(pixels, int(width), int(height), int(width) * 4, QImage::Format_RGB32);
    return reinterpret_cast<quintptr>(pixels) % alignof(QRgb) == 0 ? image : image.copy();
}

QByteArray sound(Sound sound)
{
    // Uncompressed: the bytes where they lie in the program, not a copy.
    const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(fileName(sound)));
    if (!resource.data() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

} // namespace pelorin::Assets
