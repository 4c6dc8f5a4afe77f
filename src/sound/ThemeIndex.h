#pragma once

#include <QByteArray>
#include <QStringList>

namespace quorave {

// The parts of a sound theme's index.theme the search needs.
struct ThemeIndex {
    // The themes it inherits, in its order (`mostListed` at most).
    QStringList parents;
    // Its folders for the stereo output profile, in its order, each a plain
    // path inside the theme (`mostListed` at most).
    QStringList directories;
};

// No index is longer: what follows is not read.
inline constexpr qint64 largestIndexFile = qint64(64) * 1024;
// No theme has more parents or folders: the rest are not read.
inline constexpr qsizetype mostListed = 64;

// Reads an index.theme's text (desktop-entry style groups of key=value
// lines), whatever bytes it holds.
ThemeIndex parseThemeIndex(const QByteArray &text);

} // namespace quorave
