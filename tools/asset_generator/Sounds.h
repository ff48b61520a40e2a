// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace pelorin::tools {

struct SoundSamples {
    int sampleRate;
    std::vector<double> samples; // in [-1, 1]
};

SoundSamples crashSound();       // a rumbling boom that dies away
SoundSamples wrongAnswerSound(); // a soft, low "uh-oh"
SoundSamples rightAnswerSound(); // a bright rising chime
SoundSamples highScoreTune();    // a short happy tune

// The number of samples in a sound of the given length, rounded.
int sampleCount(double seconds, int sampleRate);

} // namespace pelorin::tools
