// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WaveData.h"

#include <pulse/sample.h>

#include <chrono>
#include <optional>

namespace pelorin {

// A sound file's samples as the sound server names their format: 8 or 16 bit,
// its rate and channels; nothing for a format the server cannot play.
std::optional<pa_sample_spec> sampleSpecOf(const WaveData &wave);

double bytesPerSecond(const pa_sample_spec &spec);

// How long the sound plays.
std::chrono::steady_clock::duration lengthOf(const WaveData &wave, const pa_sample_spec &spec);

} // namespace pelorin
