#pragma once

#include <QObject>

#include <memory>

namespace quorave {

class MainWindow;
class SettingsWindow;
class SpellingStore;

// Takes the player from the main window to the input settings window and
// back. The settings window is created on its first opening and lives on,
// hidden, with its choices. While it is open the main window is disabled;
// its timers keep running, so a game under way goes on.
class SettingsNavigation final : public QObject
{
    Q_OBJECT
public:
    SettingsNavigation(MainWindow &main, SpellingStore &spellings);
    ~SettingsNavigation() override;

    // Null until the player first opens it.
    SettingsWindow *settingsWindow() const { return m_settings.get(); }

    void open();
    void close();

private:
    MainWindow &m_main;
    SpellingStore &m_spellings;
    std::unique_ptr<SettingsWindow> m_settings;
};

} // namespace quorave
