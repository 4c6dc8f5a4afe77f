#pragma once

#include "sound/SoundBeeper.h"

#include <QStringList>

namespace quorave {

// The game's one option: --mute, no sound at all. Qt has taken its own
// options (-platform ...) out by the time the game reads its arguments;
// anything else is ignored.
SoundBeeper::Mode soundModeFromArguments(const QStringList &arguments);

} // namespace quorave
