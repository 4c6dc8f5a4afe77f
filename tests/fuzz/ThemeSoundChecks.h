#pragma once

#include "sound/SoundTheme.h"

#include <QStringList>

namespace quorave::fuzzing {

// The names a search for these events tries, in its order: each id, then
// each without its last dash-separated part, each once.
QStringList triedNames(const QStringList &eventIds);

// What a theme search must have found, whatever the themes hold: a sound
// file inside one of the data folders' sounds/, one of the names tried,
// the first kind of file in its folder; nothing where no theme has one.
void checkThemeSound(const SoundThemeQuery &query, const ThemeSound &sound);

} // namespace quorave::fuzzing
