/*
 * Moves the player between the course window, the main window and the settings by showing, hiding
 * and enabling windows as their signals arrive. start shows the course window; the first confirm
 * builds the main window and its settings navigation, and later ones only hand the input back to
 * it. One course window serves throughout, hidden and disabled between uses.
 */
#include "app/Navigator.h"

#include "app/MainWindow.h"
#include "app/MainWindowFonts.h"
#include "app/SettingsNavigation.h"
#include "app/WindowPlacement.h"
#include "app/WindowRestore.h"
#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "speech/ChoiceSpeech.h"
#include "speech/GameSpeech.h"

namespace quorave {

Navigator::Navigator(Beeper &beeper, RandomSource &random, SpellingStore &spellings)
    : m_beeper(beeper)
    , m_random(random)
    , m_spellings(spellings)
    , m_courseWindow(std::make_unique<CourseWindow>())
{
    connect(m_courseWindow.get(), &CourseWindow::confirmed, this, &Navigator::confirmCourse);
    connect(m_courseWindow.get(), &CourseWindow::closeRequested, this, &Navigator::courseWindowCloseRequested);
    keepFromMinimising(*m_courseWindow);
    new CourseSpeech(*m_courseWindow);
}

Navigator::~Navigator()
{
    // The settings navigation refers to the main window: it goes first.
    m_settings.reset();
}

void Navigator::start()
{
    m_courseWindow->setEnabled(true);
    showCentred(m_courseWindow.get());
    loadMainWindowFontsOnceShown(m_courseWindow.get());
}

// Runs on each confirm, and also when the course window is closed while a main window exists. The
// main window is shown or resumed before the course window hides, so the screen is not left
// without a window in between.
void Navigator::confirmCourse()
{
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<MainWindow>(GameServices{m_beeper, m_random, *m_courseWindow, m_spellings});
        new GameSpeech(*m_mainWindow, m_mainWindow->game());
        m_mainWindow->setEnabled(false);
        connect(m_mainWindow.get(), &MainWindow::coursesRequested, this, &Navigator::openCourseWindow);
        connect(m_mainWindow.get(), &MainWindow::closed, this, &Navigator::endProgram);
        m_settings = std::make_unique<SettingsNavigation>(*m_mainWindow, m_spellings);
        m_mainWindow->setEnabled(true);
        showCentred(m_mainWindow.get());
        m_mainWindow->keepInFront(*m_courseWindow);
    } else {
        m_mainWindow->resumeInput();
    }
    m_courseWindow->hide();
    m_courseWindow->setEnabled(false);
}

// Reached only by a signal of the main window, connected once that window is made, so m_mainWindow
// is not null here.
void Navigator::openCourseWindow()
{
    m_courseWindow->setEnabled(true);
    m_courseWindow->show();
    m_courseWindow->raise();
    m_courseWindow->activateWindow();
    m_mainWindow->suspendInput(*m_courseWindow);
}

void Navigator::courseWindowCloseRequested()
{
    // At start-up the course window is the only window: closing it ends the
    // program. Later, closing it must not strand a disabled main window, so
    // it confirms the course chosen.
    if (m_mainWindow)
        confirmCourse();
    else
        endProgram();
}

// The windows are hidden, not destroyed: closing the main window leads here from inside its own
// closeEvent.
void Navigator::endProgram()
{
    if (m_settings && m_settings->settingsWindow())
        m_settings->settingsWindow()->hide();
    if (m_mainWindow)
        m_mainWindow->hide();
    m_courseWindow->hide();
    Q_EMIT programEnded();
}

} // namespace quorave
