// SPDX-FileCopyrightText: 2026 The Pelorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sounds.h"
#include "SynthMath.h"

#include <algorithm>
#include <cmath>

namespace pelorin::tools {
namespace {

using SynthMath::exponential;
using SynthMath::sineOfTurns;

constexpr double fadeSeconds = 0.006;

// Fades both ends so that the sound neither starts nor stops with a click,
// and scales it so that its loudest sample reaches the given peak.
void finish(std::vector<double> &samples, int sampleRate, double peak)
{
    double loudest = 0.0;
    for (double s : samples)
        loudest = std::max(loudest, std::fabs(s));
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    const int fade = std::max(1, int(fadeSeconds * sampleRate));
    const int count = int(samples.size());
    for (int i = 0; i < count; ++i) {
        double level = gain;
        if (i < fade)
            level *= double(i) / fade;
        if (count - 1 - i < fade)
            level *= double(count - 1 - i) / fade;
        samples[size_t(i)] *= level;
    }
}

// A note with a quick attack and an exponential decay, made of a few partials.
struct Note {
    double start;     // seconds
    double frequency; // Hz
    double decay;     // seconds for the level to fall to 1/e
    double loudness;
};

double bell(double t, double frequency, double decay)
{
    if (t < 0.0)
        return 0.0;
    const double attack = std::min(1.0, t / 0.004);
    const double level = attack * exponential(-t / decay);
    return level * (sineOfTurns(frequency * t) + 0.35 * sineOfTurns(2.0 * frequency * t) * exponential(-t / (decay * 0.4))
                    + 0.12 * sineOfTurns(3.0 * frequency * t) * exponential(-t / (decay * 0.25)));
}

} // namespace

int sampleCount(double seconds, int sampleRate)
{
    return int(std::lround(seconds * sampleRate));
}

SoundSamples crashSound()
{
    const int rate = 11025;
    const int count = sampleCount(2.135, rate);
    std::vector<double> samples(static_cast<size_t>(count));
    SynthMath::Noise noise(101u);
    // Noise through two one-pole low-passes: a deep rumble, plus a brighter
    // crack at the very start; under it a falling low thump.
    double rumble = 0.0;
    double rumble2 = 0.0;
    double crack = 0.0;
    double thumpPhase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double n = noise.next();
        rumble += 0.06 * (n - rumble);
        rumble2 += 0.06 * (rumble - rumble2);
        crack += 0.45 * (n - crack);
        const double thumpFrequency = 38.0 + 52.0 * exponential(-t / 0.18);
        thumpPhase += thumpFrequency / rate;
        const double wobble = 1.0 + 0.35 * sineOfTurns(7.0 * t) * exponential(-t / 0.8);
        const double body = 6.0 * rumble2 * wobble * exponential(-t / 0.8);
        const double hit = crack * exponential(-t / 0.05);
        const double thump = 0.9 * sineOfTurns(thumpPhase) * exponential(-t / 0.35);
        // Everything dies to nothing by the last sample.
        const double left = std::max(0.0, 1.0 - t / 2.135);
        const double tail = left * std::sqrt(left);
        samples[size_t(i)] = (body + 0.6 * hit + thump) * std::min(1.0, t / 0.003) * tail;
    }
    finish(samples, rate, 0.92);
    return {rate, samples};
}

SoundSamples wrongAnswerSound()
{
    const int rate = 22050;
    const int count = sampleCount(0.451, rate);
    std::vector<double> samples(static_cast<size_t>(count));
    // Two soft, round notes, the second lower and sagging: "uh-oh".
    struct Syllable {
        double start, length, from, to;
    } const syllables[] = {{0.0, 0.17, 330.0, 335.0}, {0.2, 0.245, 262.0, 233.0}};
    for (const Syllable &s : syllables) {
        double phase = 0.0;
        const int first = sampleCount(s.start, rate);
        const int length = sampleCount(s.length, rate);
        for (int i = 0; i < length && first + i < count; ++i) {
            const double u = double(i) / length; // 0 to 1 through the syllable
            const double frequency = s.from + (s.to - s.from) * u * u;
            phase += frequency / rate;
            // Rise quickly, fall smoothly to silence.
            const double envelope = std::min(1.0, u / 0.12) * (1.0 - u) * (1.0 - u) * (1.0 + 2.0 * u);
            const double tone = sineOfTurns(phase) + 0.25 * sineOfTurns(2.0 * phase) + 0.08 * sineOfTurns(3.0 * phase);
            samples[size_t(first + i)] += envelope * tone;
        }
    }
    finish(samples, rate, 0.6);
    return {rate, samples};
}

SoundSamples rightAnswerSound()
{
    const int rate = 11025;
    const int count = sampleCount(0.804, rate);
    std::vector<double> samples(static_cast<size_t>(count));
    // C6 E6 G6 C7 rising, each ringing on under the next.
    const Note notes[] = {{0.00, 1046.5, 0.22, 0.8}, {0.09, 1318.5, 0.22, 0.85}, {0.18, 1568.0, 0.25, 0.9},
                          {0.27, 2093.0, 0.30, 1.0}};
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double sum = 0.0;
        for (const Note &note : notes)
            sum += note.loudness * bell(t - note.start, note.frequency, note.decay);
        samples[size_t(i)] = sum;
    }
    finish(samples, rate, 0.85);
    return {rate, samples};
}

SoundSamples highScoreTune()
{
    const int rate = 11025;
    const int count = sampleCount(2.0, rate);
    std::vector<double> samples(static_cast<size_t>(count));
    // A bouncy fanfare: sol-do-mi-sol, mi-sol, then a long high do.
    const double g4 = 392.0, c5 = 523.25, e5 = 659.25, g5 = 783.99, c6 = 1046.5;
    const struct {
        double start, length, frequency;
    } melody[] = {{0.00, 0.14, g4}, {0.16, 0.14, c5}, {0.32, 0.14, e5}, {0.48, 0.26, g5},
                  {0.78, 0.12, e5}, {0.92, 0.26, g5}, {1.22, 0.70, c6}};
    for (const auto &m : melody) {
        const int first = sampleCount(m.start, rate);
        const int length = sampleCount(m.length, rate);
        for (int i = 0; i < length && first + i < count; ++i) {
            const double t = double(i) / rate;
            const double u = double(i) / length;
            const double envelope = std::min(1.0, t / 0.008) * exponential(-t / (0.25 + m.length)) * (1.0 - u * u * u);
            // A soft square-ish voice: odd partials, all below half the rate.
            double voice = 0.0;
            for (int k = 1; k <= 7; k += 2) {
                if (k * m.frequency < rate / 2 - 300)
                    voice += sineOfTurns(k * m.frequency * t) / (k * k * 0.6 + 0.4);
            }
            samples[size_t(first + i)] += envelope * voice;
        }
    }
    // A light chime on the beats underneath.
    for (double beat : {0.0, 0.48, 0.92, 1.22})
        for (int i = sampleCount(beat, rate); i < count; ++i)
            samples[size_t(i)] += 0.25 * bell(double(i) / rate - beat, 2 * c6, 0.12);
    finish(samples, rate, 0.8);
    return {rate, samples};
}

} // namespace pelorin::tools
