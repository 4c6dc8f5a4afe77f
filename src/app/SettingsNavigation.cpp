#include "app/SettingsNavigation.h"

#include "app/MainWindow.h"
#include "app/WindowRestore.h"
#include "settings/SettingsWindow.h"
#include "speech/ChoiceSpeech.h"

namespace quorave {

SettingsNavigation::SettingsNavigation(MainWindow &main, SpellingStore &spellings)
    : m_main(main)
    , m_spellings(spellings)
{
    connect(&m_main, &MainWindow::settingsRequested, this, &SettingsNavigation::open);
}

SettingsNavigation::~SettingsNavigation() = default;

void SettingsNavigation::open()
{
    if (!m_settings) {
        // A window of its own, not a child of the main window, which would
        // disable it along with itself.
        m_settings = std::make_unique<SettingsWindow>(m_spellings);
        new SettingsSpeech(*m_settings);
        connect(m_settings.get(), &SettingsWindow::closeRequested, this, &SettingsNavigation::close);
        m_main.keepInFront(*m_settings);
        keepFromMinimising(*m_settings);
    }
    m_settings->setEnabled(true);
    m_settings->show();
    m_settings->activateWindow();
    m_main.suspendInput(*m_settings);
}

void SettingsNavigation::close()
{
    m_main.resumeInput();
    m_settings->hide();
}

} // namespace quorave
