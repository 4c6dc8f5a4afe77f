#pragma once

#include "sound/Sample.h"

#include <QString>

#include <optional>

namespace quorave {

// The sound in a file (Ogg Vorbis, WAV, FLAC ...), at most `longestSeconds`
// of it, faded out where it is cut. Nothing for a file that cannot be read,
// holds no sound, or has a rate or a channel count no sound server takes.
std::optional<Sample> readSoundFile(const QString &path, double longestSeconds = longestBellSeconds);

} // namespace quorave
