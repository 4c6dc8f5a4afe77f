#include "sound/BuiltInTone.h"

#include <cmath>
#include <numbers>

namespace quorave {

namespace {

constexpr int toneRate = 48000;
constexpr double toneSeconds = 0.15;
constexpr double attackSeconds = 0.002;
constexpr double releaseSeconds = 0.01;
// About -10 dBFS at its loudest, as loud as the common theme bells.
constexpr double peakLevel = 0.42;

struct Partial {
    double hertz;
    double level;
    double decaySeconds;
};

// A fundamental and its fifth an octave up, the upper one dying away first:
// a short ding rather than a buzz.
constexpr Partial partials[] = {
    {880.0, 0.75, 0.045},
    {2640.0, 0.25, 0.02},
};

} // namespace

Sample builtInTone()
{
    Sample tone;
    tone.rate = toneRate;
    tone.channels = 1;
    const int frames = int(toneSeconds * toneRate);
    tone.samples.resize(frames);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / toneRate;
        double value = 0;
        for (const Partial &partial : partials)
            value += partial.level * std::exp(-t / partial.decaySeconds)
                * std::sin(2 * std::numbers::pi * partial.hertz * t);
        // A quick rise and a short fade to nothing: no click at either end.
        const double rise = std::min(1.0, t / attackSeconds);
        const double fall = std::min(1.0, (toneSeconds - t) / releaseSeconds);
        tone.samples[i] = qint16(std::lround(value * rise * std::max(0.0, fall) * peakLevel * 32767));
    }
    return tone;
}

} // namespace quorave
