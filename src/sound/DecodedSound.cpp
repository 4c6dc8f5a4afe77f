#include "sound/DecodedSound.h"

#include <algorithm>
#include <cmath>

namespace quorave {

namespace {

constexpr int lowestRate = 8000;
constexpr int highestRate = 192000;
constexpr int mostChannels = 8;
constexpr double fadeSeconds = 0.02;

// A sound cut short ends with a fade rather than a click.
void fadeOut(Sample &sample)
{
    const qint64 frames = sample.frames();
    const qint64 fadeFrames = std::min<qint64>(frames, qint64(fadeSeconds * sample.rate));
    for (qint64 i = 0; i < fadeFrames; ++i) {
        const double gain = double(fadeFrames - 1 - i) / double(fadeFrames);
        const qint64 frame = frames - fadeFrames + i;
        for (int c = 0; c < sample.channels; ++c) {
            qint16 &value = sample.samples[std::size_t(frame * sample.channels + c)];
            value = qint16(value * gain);
        }
    }
}

// Full scale where a value overshoots; silence for what is no number.
qint16 toSixteenBits(float value)
{
    if (std::isnan(value))
        return 0;
    return qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767));
}

} // namespace

bool isPlayableFormat(DecodedFormat format)
{
    return format.rate >= lowestRate && format.rate <= highestRate && format.channels >= 1
        && format.channels <= mostChannels && format.frames > 0;
}

qint64 framesToPlay(DecodedFormat format, double longestSeconds)
{
    if (!isPlayableFormat(format) || !(longestSeconds > 0))
        return 0;
    const double longest = longestSeconds * format.rate;
    return longest >= double(format.frames) ? format.frames : qint64(longest);
}

std::optional<Sample> sampleFromDecoded(DecodedFormat format, const float *decoded, qint64 readFrames,
                                        double longestSeconds)
{
    const qint64 wanted = framesToPlay(format, longestSeconds);
    if (wanted == 0 || readFrames <= 0 || !decoded)
        return std::nullopt;
    const qint64 frames = std::min(readFrames, wanted);
    Sample sample;
    sample.rate = format.rate;
    sample.channels = format.channels;
    sample.samples.resize(std::size_t(frames * format.channels));
    std::transform(decoded, decoded + sample.samples.size(), sample.samples.begin(), toSixteenBits);
    if (format.frames > frames)
        fadeOut(sample);
    return sample;
}

} // namespace quorave
