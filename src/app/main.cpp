#include "app/CommandLine.h"
#include "app/ConsoleOutput.h"
#include "app/GameIdentity.h"
#include "app/InputMethods.h"
#include "app/Navigator.h"
#include "app/Platform.h"
#include "catalogue/RandomSource.h"
#include "catalogue/SpellingStore.h"
#include "courses/CourseWindow.h"
#include "game/Beeper.h"
#include "sound/SoundBeeper.h"
#include "ui/AfterFirstPaint.h"
#include "ui/Fonts.h"
#include "ui/WidgetStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Help, the version and a wrong option need no window system: they are
    // answered before Qt looks for one.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto request = quorave::readCommandLine(quorave::withoutQtOptions(rawArguments));
        request.action != quorave::CommandLineRequest::Action::Play) {
        quorave::reachCallersConsole();
        return quorave::answerCommandLine(request);
    }

    // Before the window system is reached: what keeps an input method out
    // of the answer box is read when Qt connects.
    quorave::keepInputMethodsOut();
    QApplication app(argc, argv);
    // What Qt left of the arguments is the game's: an option Qt takes only
    // on some platforms (-title on X11) is refused on the others.
    const auto request = quorave::readCommandLine(QCoreApplication::arguments());
    if (request.action != quorave::CommandLineRequest::Action::Play) {
        quorave::reachCallersConsole();
        return quorave::answerCommandLine(request);
    }
    quorave::identifyGame();
    quorave::startPlatform();
    // The windows decide when the program ends: closing the main window, or
    // the course window before there is a main window.
    QApplication::setQuitOnLastWindowClosed(false);
    quorave::installFontSubstitutes();
    quorave::chooseWidgetStyle();

    // Beeps play the desktop's bell through the sound server, or ring the
    // window system's bell while no server takes them; --mute silences both.
    quorave::SystemBeeper systemBeeper;
    quorave::SoundBeeper beeper(systemBeeper, request.soundMode);
    quorave::TimeOfDayRandom random;
    quorave::SpellingStore spellings;
    quorave::Navigator navigator(beeper, random, spellings);
    QObject::connect(&navigator, &quorave::Navigator::programEnded, &app, &quorave::endProgram, Qt::QueuedConnection);
    navigator.start();
    // The sound server is reached once the first window is on screen.
    quorave::afterFirstPaint(&navigator.courseWindow(), [&beeper] { beeper.start(); });
    return app.exec();
}
