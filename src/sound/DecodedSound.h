#pragma once

#include "sound/Sample.h"

#include <QtGlobal>

#include <optional>

namespace quorave {

// What a decoder says of a sound file before its frames are read.
struct DecodedFormat {
    qint64 frames = 0;
    int rate = 0;
    int channels = 0;
};

// Whether the game plays a sound of this format: a rate and a channel count
// every sound server takes, and at least one frame.
bool isPlayableFormat(DecodedFormat format);

// The frames to read of such a sound: all of it, or `longestSeconds` of it.
qint64 framesToPlay(DecodedFormat format, double longestSeconds);

// The sample from `readFrames` frames decoded as floating point (channels
// interleaved, nominally -1 to 1): clipped, converted to 16 bits, and faded
// out at its end where the file went on. Nothing where the format is not
// playable or no frame was read.
std::optional<Sample> sampleFromDecoded(DecodedFormat format, const float *decoded, qint64 readFrames,
                                        double longestSeconds);

} // namespace quorave
