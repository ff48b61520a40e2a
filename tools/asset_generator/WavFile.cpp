// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavFile.h"

#include "LittleEndian.h"

#include <algorithm>
#include <cmath>

namespace pelorin::tools {

// Writes the header, then one unsigned byte per sample, so the data chunk holds exactly
// samples.size() bytes.
QByteArray encodeWav8(const std::vector<double> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size());
    const bool needsPad = dataBytes % 2 != 0; // chunks are word-aligned
    // Counts every byte after the RIFF size field: "WAVE" (4), the fmt chunk (8 + 16) and the data
    // chunk (8 + data + pad); three samples give 4 + 24 + 8 + 3 + 1 = 40.
    const quint32 riffSize = 4 + (8 + 16) + (8 + dataBytes + (needsPad ? 1 : 0));

    QByteArray out;
    out.append("RIFF", 4);
    appendLittleEndian<quint32>(out, riffSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLittleEndian<quint32>(out, 16);
    appendLittleEndian<quint16>(out, 1); // PCM
    appendLittleEndian<quint16>(out, 1); // mono
    appendLittleEndian<quint32>(out, quint32(sampleRate));
    appendLittleEndian<quint32>(out, quint32(sampleRate)); // bytes per second
    appendLittleEndian<quint16>(out, 1);                   // bytes per frame
    appendLittleEndian<quint16>(out, 8);                   // bits per sample
    out.append("data", 4);
    appendLittleEndian<quint32>(out, dataBytes);
    for (double sample : samples) {
        const double clamped = std::clamp(sample, -1.0, 1.0);
        // Maps -1 to 1, 0 to 128 and 1 to 255; lround rounds halves away from zero, so 0.5 gives
        // 63.5, then 64, then 192.
        out.append(char(128 + std::lround(clamped * 127.0)));
    }
    // The pad byte is counted in riffSize but not in dataBytes.
    if (needsPad)
        out.append('\0');
    return out;
}

} // namespace pelorin::tools
