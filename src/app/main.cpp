#include "app/Navigator.h"
#include "catalogue/RandomSource.h"
#include "catalogue/SpellingStore.h"
#include "game/Beeper.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The windows decide when the program ends: closing the main window, or
    // the course window before there is a main window.
    QApplication::setQuitOnLastWindowClosed(false);
    quorave::installFontSubstitutes();

    quorave::SystemBeeper beeper;
    quorave::TimeOfDayRandom random;
    quorave::SpellingStore spellings;
    quorave::Navigator navigator(beeper, random, spellings);
    QObject::connect(&navigator, &quorave::Navigator::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    navigator.start();
    return app.exec();
}
