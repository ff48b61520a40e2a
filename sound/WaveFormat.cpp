// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveFormat.h"

namespace pelorin {

// Worked out here, as the server would, since play() checks a sound before
// the library is loaded.
std::optional<pa_sample_spec> sampleSpecOf(const WaveData &wave)
{
    pa_sample_spec spec{};
    if (wave.bitsPerSample == 8)
        spec.format = PA_SAMPLE_U8;
    else if (wave.bitsPerSample == 16)
        spec.format = PA_SAMPLE_S16LE;
    else
        return std::nullopt;
    if (wave.sampleRate <= 0 || unsigned(wave.sampleRate) > PA_RATE_MAX || wave.channels <= 0
        || unsigned(wave.channels) > PA_CHANNELS_MAX)
        return std::nullopt;
    spec.rate = static_cast<uint32_t>(wave.sampleRate);
    spec.channels = static_cast<uint8_t>(wave.channels);
    return spec;
}

double bytesPerSecond(const pa_sample_spec &spec)
{
    return double(spec.rate) * spec.channels * (spec.format == PA_SAMPLE_U8 ? 1 : 2);
}

std::chrono::steady_clock::duration lengthOf(const WaveData &wave, const pa_sample_spec &spec)
{
    const double seconds = double(wave.samples.size()) / bytesPerSecond(spec);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace pelorin
