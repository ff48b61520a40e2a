#pragma once

#include <vector>

namespace pelorin::tools {

struct SoundSamples {
    int sampleRate;
    std::vector<double> samples; // in [-1, 1]
};

SoundSamples crashSound();       // 101: a rumbling boom that dies away
SoundSamples wrongAnswerSound(); // 103: a soft, low "uh-oh"
SoundSamples rightAnswerSound(); // 104: a bright rising chime
SoundSamples highScoreTune();    // 105: a short happy tune

// The number of samples in a sound of the given length, rounded.
int sampleCount(double seconds, int sampleRate);

} // namespace pelorin::tools
