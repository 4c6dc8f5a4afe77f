/*
 * Decodes the start of a sound file into 16-bit samples through libsndfile. The header is checked
 * first, then at most the requested length is read as floats and converted, and a sound that was
 * cut is faded out. Each failure gives an empty optional.
 */
#include "sound/SoundFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorave {

namespace {

constexpr int lowestRate = 8000;
constexpr int highestRate = 192000;
constexpr int mostChannels = 8;
constexpr double fadeSeconds = 0.02;

struct CloseSoundFile
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};

// A sound cut short ends with a fade rather than a click.
void fadeOut(Sample &sample)
{
    const qint64 frames = sample.frames();
    // At 48000 Hz the fade covers 960 frames; a shorter sound fades over its whole length.
    const qint64 fadeFrames = std::min<qint64>(frames, qint64(fadeSeconds * sample.rate));
    for (qint64 i = 0; i < fadeFrames; ++i) {
        // The gain falls from 959/960 to exactly 0 on the last frame, the same for all channels of
        // a frame.
        const double gain = double(fadeFrames - 1 - i) / double(fadeFrames);
        const qint64 frame = frames - fadeFrames + i;
        for (int c = 0; c < sample.channels; ++c) {
            qint16 &value = sample.samples[std::size_t(frame * sample.channels + c)];
            value = qint16(value * gain);
        }
    }
}

} // namespace

std::optional<Sample> readSoundFile(const QString &path, double longestSeconds)
{
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open(name.constData(), SFM_READ, &info));
    if (!file)
        return std::nullopt;
    // These checks come before the sizes below are computed from the header's values.
    if (info.samplerate < lowestRate || info.samplerate > highestRate || info.channels < 1
        || info.channels > mostChannels || info.frames <= 0)
        return std::nullopt;
    // For example, 0.9 seconds at 48000 Hz allows 43200 frames. A limit below one frame reads
    // nothing and ends in the empty result.
    const qint64 longest = qint64(longestSeconds * info.samplerate);
    const qint64 wanted = std::min<qint64>(info.frames, longest);
    // Read as floating point, whatever the file holds (libsndfile hands
    // out float files' own values unscaled when asked for integers), and
    // clipped where it overshoots.
    std::vector<float> decoded(std::size_t(wanted * info.channels));
    const sf_count_t read = sf_readf_float(file.get(), decoded.data(), wanted);
    if (read <= 0)
        return std::nullopt;
    Sample sample;
    sample.rate = info.samplerate;
    sample.channels = info.channels;
    // Sized by the frames really decoded, which can be fewer than wanted.
    sample.samples.resize(std::size_t(read * info.channels));
    std::transform(decoded.begin(), decoded.begin() + qsizetype(sample.samples.size()), sample.samples.begin(),
                   [](float value) { return qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767)); });
    // Also true when decoding stopped before the length the header gives.
    if (info.frames > read)
        fadeOut(sample);
    return sample;
}

} // namespace quorave
