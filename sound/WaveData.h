// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <optional>

namespace pelorin {

// The samples and their layout, read from a complete RIFF WAVE file of
// uncompressed PCM.
struct WaveData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// Empty for anything that is not plain PCM in 8 or 16 bits, or that is cut
// short; never reads outside the bytes given.
std::optional<WaveData> parseWave(const QByteArray &file);

} // namespace pelorin
