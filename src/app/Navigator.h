#pragma once

#include "catalogue/RandomSource.h"
#include "catalogue/SpellingStore.h"

#include <QObject>

#include <memory>

namespace quorave {

class Beeper;
class CourseWindow;
class MainWindow;
class SettingsNavigation;

// Which window exists, is shown and takes input when: the course window at
// start-up, the main window from the first confirm, and the secondary
// windows opened from the main window, which stays disabled until they are
// left. Exactly one shown window is enabled at any time.
class Navigator final : public QObject
{
    Q_OBJECT
public:
    Navigator(Beeper &beeper, RandomSource &random, SpellingStore &spellings);
    ~Navigator() override;

    // Shows the course window, centred on the screen.
    void start();

    CourseWindow &courseWindow() { return *m_courseWindow; }
    // Null until the first confirm.
    MainWindow *mainWindow() { return m_mainWindow.get(); }
    // Null until the first confirm.
    SettingsNavigation *settings() { return m_settings.get(); }

Q_SIGNALS:
    // The program is to end now: every window is already gone.
    void programEnded();

private:
    void confirmCourse();
    void openCourseWindow();
    void courseWindowCloseRequested();
    void endProgram();

    Beeper &m_beeper;
    RandomSource &m_random;
    SpellingStore &m_spellings;
    std::unique_ptr<CourseWindow> m_courseWindow;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<SettingsNavigation> m_settings;
};

} // namespace quorave
