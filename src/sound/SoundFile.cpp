#include "sound/SoundFile.h"

#include "sound/DecodedSound.h"

#include <QFile>

#include <sndfile.h>

#include <memory>
#include <vector>

namespace quorave {

namespace {

struct CloseSoundFile {
    void operator()(SNDFILE *file) const { sf_close(file); }
};

} // namespace

std::optional<Sample> readSoundFile(const QString &path, double longestSeconds)
{
    SF_INFO info{};
    const QByteArray name = QFile::encodeName(path);
    const std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open(name.constData(), SFM_READ, &info));
    if (!file)
        return std::nullopt;
    const DecodedFormat format{info.frames, info.samplerate, info.channels};
    const qint64 wanted = framesToPlay(format, longestSeconds);
    if (wanted == 0)
        return std::nullopt;
    // Read as floating point, whatever the file holds (libsndfile hands
    // out float files' own values unscaled when asked for integers).
    std::vector<float> decoded(std::size_t(wanted * info.channels));
    const sf_count_t read = sf_readf_float(file.get(), decoded.data(), wanted);
    return sampleFromDecoded(format, decoded.data(), read, longestSeconds);
}

} // namespace quorave
