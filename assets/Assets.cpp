// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"

#include <QFile>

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
    // Loads the resource :/bitmaps/<name>.bmp as BMP only; a missing or unreadable file gives a
    // null image, which is returned as it is rather than converted.
    QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(fileName(picture)), "BMP");
    if (image.isNull())
        return {};
    // Converting to RGB32 gives every loaded picture one and the same pixel format, whatever depth
    // the bitmap was saved with.
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray sound(Sound sound)
{
    // The sound is read whole from :/sounds/<name>.wav; when the resource cannot be opened the
    // result is an empty byte array.
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(fileName(sound)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace pelorin::Assets
