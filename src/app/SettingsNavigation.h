#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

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
    // The widget that had the keyboard focus in the main window: disabling
    // the window takes the focus away, coming back gives it back.
    QPointer<QWidget> m_mainFocus;
};

} // namespace quorave
