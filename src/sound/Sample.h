#pragma once

#include <QtGlobal>

#include <vector>

namespace quorave {

// A short sound in memory: signed 16-bit frames, channels interleaved.
struct Sample {
    int rate = 0;
    int channels = 0;
    std::vector<qint16> samples;

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / rate : 0.0; }
    bool isEmpty() const { return frames() == 0; }
};

// No bell plays longer than this: a burst of beeps falls silent soon after
// the last one, whatever the sound theme holds.
constexpr double longestBellSeconds = 0.9;

} // namespace quorave
