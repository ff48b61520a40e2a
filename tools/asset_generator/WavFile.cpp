#include "WavFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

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

QByteArray encodeWav8(const std::vector<double> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size());
    const bool needsPad = dataBytes % 2 != 0; // chunks are word-aligned
    const quint32 riffSize = 4 + (8 + 16) + (8 + dataBytes + (needsPad ? 1 : 0));

    QByteArray out;
    out.append("RIFF", 4);
    appendUint32(out, riffSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendUint32(out, 16);
    appendUint16(out, 1); // PCM
    appendUint16(out, 1); // mono
    appendUint32(out, quint32(sampleRate));
    appendUint32(out, quint32(sampleRate)); // bytes per second
    appendUint16(out, 1);                   // bytes per frame
    appendUint16(out, 8);                   // bits per sample
    out.append("data", 4);
    appendUint32(out, dataBytes);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        out.append(char(128 + std::lround(clamped * 127.0)));
    }
    if (needsPad)
        out.append('\0');
    return out;
}

} // namespace pelorin::tools
