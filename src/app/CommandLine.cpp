#include "app/CommandLine.h"

namespace quorave {

SoundBeeper::Mode soundModeFromArguments(const QStringList &arguments)
{
    return arguments.mid(1).contains(QStringLiteral("--mute")) ? SoundBeeper::Mode::Muted
                                                                : SoundBeeper::Mode::Audible;
}

} // namespace quorave
