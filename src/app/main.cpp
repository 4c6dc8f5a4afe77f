#include "app/MainWindow.h"
#include "app/SettingsNavigation.h"
#include "catalogue/RandomSource.h"
#include "catalogue/SentenceDraw.h"
#include "catalogue/SpellingStore.h"
#include "game/Beeper.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quorave::installFontSubstitutes();

    quorave::SystemBeeper beeper;
    quorave::TimeOfDayRandom random;
    quorave::FixedCourse course;
    quorave::SpellingStore spellings;
    quorave::MainWindow window({beeper, random, course, spellings});
    quorave::SettingsNavigation settings(window, spellings);
    window.show();
    return app.exec();
}
