// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveData.h"

#include <QtEndian>

namespace pelorin {
namespace {

// A little-endian number at `at`, or 0 where the file is too short for one.
// The parser checks its ranges first; the reads check again, so that no
// later change can read past the end (and the compiler can see it cannot).
template <typename Number>
Number readNumber(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(Number)))
        return 0;
    return qFromLittleEndian<Number>(bytes.constData() + at);
}

quint32 readUint32(const QByteArray &bytes, qsizetype at)
{
    return readNumber<quint32>(bytes, at);
}

quint16 readUint16(const QByteArray &bytes, qsizetype at)
{
    return readNumber<quint16>(bytes, at);
}

} // namespace

std::optional<WaveData> parseWave(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    WaveData wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 declared = readUint32(file, at + 4);
        const qsizetype start = at + 8;
        const qsizetype available = file.size() - start;
        if (id == "fmt ") {
            if (declared < 16 || available < 16)
                return std::nullopt;
            const quint16 encoding = readUint16(file, start);
            wave.channels = readUint16(file, start + 2);
            wave.sampleRate = int(readUint32(file, start + 4));
            wave.bitsPerSample = readUint16(file, start + 14);
            if (encoding != 1 || wave.channels < 1 || wave.channels > 2 || wave.sampleRate <= 0
                || (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            // A data chunk cut short still plays as far as it goes.
            const qsizetype length = qMin<qsizetype>(qsizetype(declared), available);
            const int frameBytes = wave.channels * wave.bitsPerSample / 8;
            wave.samples = file.mid(start, length - length % frameBytes);
            return wave;
        }
        if (qsizetype(declared) > available)
            return std::nullopt;
        at = start + qsizetype(declared) + (declared % 2); // chunks are word-aligned
    }
    return std::nullopt;
}

} // namespace pelorin
