#pragma once

#include "sound/SoundBeeper.h"

#include <QString>
#include <QStringList>

namespace quorave {

// What the command line asks of the program.
struct CommandLineRequest {
    enum class Action {
        Play,        // start the game
        ShowHelp,    // print the help and end, successfully
        ShowVersion, // print the version and legal notice and end, successfully
        Refuse,      // print `problem` and the help and end with status 2
    };
    Action action = Action::Play;
    SoundBeeper::Mode soundMode = SoundBeeper::Mode::Audible;
    QString problem;
};

// Reads the arguments (the program's name first). The game's options are
// --mute, --help (-h) and --version; --help and --version win over anything
// else, and need no window system: they can be answered before Qt starts.
// Every other argument is refused: a request to play comes only once Qt has
// taken its own options (-platform ...) out, which are refused as well.
CommandLineRequest readCommandLine(const QStringList &arguments);

// The arguments less the options Qt itself takes (-platform NAME, -style=S,
// --display NAME ...), each with its value, so that the game's own can be
// judged before a window system is looked for: with none to be had, Qt
// would end the program before the game could name a wrong option.
QStringList withoutQtOptions(const QStringList &arguments);

// The texts printed for --help and --version, each ending in a new line.
QString helpText();
QString versionText();

// Does what a request other than Play asks: prints on standard output (help,
// version) or standard error (a refusal, then the help), and returns the
// program's exit status.
int answerCommandLine(const CommandLineRequest &request);

} // namespace quorave
