#pragma once

#include <QByteArray>
#include <QImage>

namespace pelorin {

// The numbered pictures and sounds, embedded in the executable.
// A number with no asset, or one that cannot be read, gives a null image or
// an empty byte array; callers skip it.
namespace Assets {

// Bitmaps 103 to 109.
QImage bitmap(int number);
// Complete RIFF WAVE files 101, 103, 104, 105.
QByteArray sound(int number);

} // namespace Assets
} // namespace pelorin
