#include "app/CommandLine.h"
#include "app/GameIdentity.h"
#include "app/Navigator.h"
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
    QApplication app(argc, argv);
    quorave::identifyGame();
    // The windows decide when the program ends: closing the main window, or
    // the course window before there is a main window.
    QApplication::setQuitOnLastWindowClosed(false);
    quorave::installFontSubstitutes();
    quorave::chooseWidgetStyle();

    // Beeps play the desktop's bell through the sound server, or ring the
    // window system's bell while no server takes them; --mute silences both.
    quorave::SystemBeeper systemBeeper;
    quorave::SoundBeeper beeper(systemBeeper, quorave::soundModeFromArguments(QCoreApplication::arguments()));
    quorave::TimeOfDayRandom random;
    quorave::SpellingStore spellings;
    quorave::Navigator navigator(beeper, random, spellings);
    QObject::connect(&navigator, &quorave::Navigator::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    navigator.start();
    // The sound server is reached once the first window is on screen.
    quorave::afterFirstPaint(&navigator.courseWindow(), [&beeper] { beeper.start(); });
    return app.exec();
}
