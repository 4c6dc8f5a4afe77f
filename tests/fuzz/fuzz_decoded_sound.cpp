// The game's side of a sound file, past the decoder: whether its format is
// played, how much of it, and the sample made of the frames read (clipped,
// 16 bits, faded where cut short), fed the decoder's figures directly.
//
// Input, little-endian: frames (int64), rate (int32), channels (int32),
// longest seconds (float64), frames read (int64), a byte whose bit 0 hands
// over no buffer at all; then float32 samples, repeated to fill the buffer
// (zeros where there are none). Missing bytes are zeros. The frames read
// are cut to what a buffer of mostFloats() holds: the buffer is as large as
// they say, and not a float more.

#include "Expect.h"
#include "QuietQt.h"
#include "sound/DecodedSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace quorave;

namespace {

// Enough for the longest fade at any rate the game plays, and for one
// frame of a million channels; small enough to stay fast.
constexpr qint64 mostFloats(int channels)
{
    return channels <= 8 ? qint64(1) << 16 : qint64(1) << 20;
}

struct Reader {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;

    template<typename T>
    T next()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t available = at < size ? std::min(sizeof(T), size - at) : 0;
        std::memcpy(bytes, data + at, available);
        at += sizeof(T);
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
};

QString described(DecodedFormat format, double longestSeconds, qint64 readFrames)
{
    return QStringLiteral("frames %1 rate %2 channels %3 longest %4 s read %5")
        .arg(format.frames)
        .arg(format.rate)
        .arg(format.channels)
        .arg(longestSeconds)
        .arg(readFrames);
}

qint16 expectedValue(float value)
{
    if (std::isnan(value))
        return 0;
    return qint16(std::lround(double(std::clamp(value, -1.0f, 1.0f)) * 32767));
}

// The input's floats over and over; not traced, as the checks below.
__attribute__((no_sanitize("coverage"))) void fill(float *buffer, std::size_t floats, const std::uint8_t *given,
                                                   std::size_t givenFloats)
{
    for (std::size_t i = 0; givenFloats > 0 && i < floats; ++i)
        std::memcpy(buffer + i, given + sizeof(float) * (i % givenFloats), sizeof(float));
}

// Each value the decoded one at 16 bits, within full scale either way;
// nearer silence where faded, and silent at the very end. Not traced for
// coverage: the harness's own loop would only slow the search.
template<typename Shown>
__attribute__((no_sanitize("coverage"))) void checkValues(const Sample &sample, const float *decoded, bool cutShort,
                                                          const Shown &shown)
{
    for (std::size_t i = 0; i < sample.samples.size(); ++i) {
        const qint16 value = sample.samples[i];
        const qint16 unfaded = expectedValue(decoded[i]);
        const auto at = [&] {
            return QStringLiteral("sample %1: %2 for %3, ").arg(i).arg(value).arg(decoded[i]) + shown();
        };
        FUZZ_EXPECT(value >= -32767 && value <= 32767, at());
        // Rounded in float or in double, a value may differ by one.
        if (!cutShort)
            FUZZ_EXPECT(std::abs(value - unfaded) <= 1, at());
        else
            FUZZ_EXPECT(std::abs(value) <= std::abs(unfaded) + 1
                            && (value == 0 || unfaded == 0 || (value < 0) == (unfaded < 0)),
                        at());
    }
    if (cutShort) {
        for (int c = 0; c < sample.channels; ++c)
            FUZZ_EXPECT(sample.samples[std::size_t((sample.frames() - 1) * sample.channels + c)] == 0,
                        QStringLiteral("no fade at the end: ") + shown());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quorave::fuzzing::failOnQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader reader{data, size};
    DecodedFormat format;
    format.frames = reader.next<qint64>();
    format.rate = reader.next<qint32>();
    format.channels = reader.next<qint32>();
    const double longestSeconds = reader.next<double>();
    qint64 readFrames = reader.next<qint64>();
    const bool noBuffer = reader.next<std::uint8_t>() & 1;
    const auto shown = [&] { return described(format, longestSeconds, readFrames); };

    const bool playable = isPlayableFormat(format);
    // What every sound server takes.
    if (playable)
        FUZZ_EXPECT(format.rate >= 8000 && format.rate <= 192000 && format.channels >= 1 && format.channels <= 8
                        && format.frames > 0,
                    shown());
    const qint64 wanted = framesToPlay(format, longestSeconds);
    FUZZ_EXPECT(wanted >= 0 && wanted <= std::max<qint64>(format.frames, 0), shown());
    FUZZ_EXPECT(playable || wanted == 0, shown());
    FUZZ_EXPECT(wanted == 0 || longestSeconds > 0, shown());
    // No longer than asked, and all of a sound that short.
    if (wanted > 0)
        FUZZ_EXPECT(double(wanted) <= longestSeconds * format.rate, shown());
    if (playable && longestSeconds * format.rate >= double(format.frames))
        FUZZ_EXPECT(wanted == format.frames, shown());

    // The buffer the contract asks for: readFrames * channels floats, the
    // input's first, zeros after.
    if (format.channels > 0)
        readFrames = std::min(readFrames, mostFloats(format.channels) / format.channels);
    const qint64 floats = format.channels > 0 && readFrames > 0 ? readFrames * format.channels : 0;
    const std::unique_ptr<float, decltype(&std::free)> buffer(
        static_cast<float *>(std::calloc(std::size_t(floats), sizeof(float))), &std::free);
    fill(buffer.get(), std::size_t(std::min(floats, mostFloats(1))), data + std::min(size, reader.at),
         (size - std::min(size, reader.at)) / sizeof(float));

    const std::optional<Sample> sample =
        sampleFromDecoded(format, noBuffer ? nullptr : buffer.get(), readFrames, longestSeconds);
    const bool expected = wanted > 0 && readFrames > 0 && !noBuffer;
    FUZZ_EXPECT(sample.has_value() == expected, shown());
    if (!sample)
        return 0;

    const qint64 frames = std::min(readFrames, wanted);
    FUZZ_EXPECT(sample->rate == format.rate && sample->channels == format.channels, shown());
    FUZZ_EXPECT(sample->frames() == frames, shown());
    FUZZ_EXPECT(qint64(sample->samples.size()) == frames * format.channels, shown());
    FUZZ_EXPECT(!sample->isEmpty(), shown());
    FUZZ_EXPECT(sample->seconds() <= longestSeconds, QStringLiteral("longer than asked: ") + shown());

    checkValues(*sample, buffer.get(), format.frames > frames, shown);
    return 0;
}
