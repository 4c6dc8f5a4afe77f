/*
 * Builds sound themes on disk for tests: an index.theme under a data folder, and sound files that
 * hold either a real tone or nothing. The writers create missing parent folders first and return
 * false when a file can't be opened. The theme and the sounds are written separately, so a test
 * must put its sounds in the folder the index names.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace quorave::testing {

// Writes a plain 16-bit PCM WAV file of a steady sine tone, with short
// fades at both ends.
inline bool writeToneWav(const QString &path, double seconds, double hertz = 660, int rate = 48000, int channels = 1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A part of a frame is dropped. Half a second at 48000 is 24000 frames, or 48000 bytes in
    // mono.
    const quint32 frames = quint32(seconds * rate);
    const quint32 dataBytes = frames * quint32(channels) * 2;
    QByteArray header;
    const auto add32 = [&header](quint32 v) {
        for (int i = 0; i < 4; ++i)
            header.append(char((v >> (8 * i)) & 0xff));
    };
    const auto add16 = [&header](quint16 v) {
        header.append(char(v & 0xff));
        header.append(char(v >> 8));
    };
    header.append("RIFF");
    // The RIFF size leaves out its own 8 bytes: 44 bytes of header less 8 is 36.
    add32(36 + dataBytes);
    header.append("WAVEfmt ");
    add32(16);
    add16(1);
    add16(quint16(channels));
    add32(quint32(rate));
    add32(quint32(rate * channels * 2));
    add16(quint16(channels * 2));
    add16(16);
    header.append("data");
    add32(dataBytes);
    QByteArray data;
    data.reserve(int(dataBytes));
    const double fade = 0.005 * rate;
    for (quint32 i = 0; i < frames; ++i) {
        // Rises from 0 over 5 ms (240 frames at 48000) and falls back to 0 on the last frame, so
        // the tone doesn't click.
        const double gain = std::min({1.0, i / fade, (frames - 1 - i) / fade});
        const auto value = qint16(std::lround(0.3 * 32767 * gain * std::sin(2 * std::numbers::pi * hertz * i / rate)));
        for (int c = 0; c < channels; ++c) {
            data.append(char(value & 0xff));
            data.append(char((value >> 8) & 0xff));
        }
    }
    return file.write(header) == header.size() && file.write(data) == data.size();
}

// Writes `dataDir`/sounds/`theme`/index.theme.
inline bool writeThemeIndex(const QString &dataDir, const QString &theme, const QString &text)
{
    const QString folder = dataDir + QStringLiteral("/sounds/") + theme;
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/index.theme"));
    // Compared in UTF-8 bytes, since a non-ASCII text has more bytes than characters.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A theme of one stereo folder, as most are.
inline bool writeStereoTheme(const QString &dataDir, const QString &theme, const QString &inherits = QString())
{
    QString text = QStringLiteral("[Sound Theme]\nName=%1\n").arg(theme);
    if (!inherits.isEmpty())
        text += QStringLiteral("Inherits=%1\n").arg(inherits);
    // Follows Inherits because a key belongs to the group above it.
    text += QStringLiteral("Directories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
    return writeThemeIndex(dataDir, theme, text);
}

// Leaves an empty file; one already there loses its contents.
inline bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace quorave::testing
