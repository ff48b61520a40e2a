/*
 * Loads numbered bitmaps and WAVE files from the Qt resources by number; a missing or unreadable
 * resource gives a null image or empty bytes.
 */
#include "Assets.h"

#include <QFile>

namespace pelorin::Assets {

QImage bitmap(int number)
{
    QImage picture(QStringLiteral(":/bitmaps/%1.bmp").arg(number), "BMP");
    if (picture.isNull())
        return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

QByteArray sound(int number)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace pelorin::Assets
