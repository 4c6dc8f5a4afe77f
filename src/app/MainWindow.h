#pragma once

#include "game/GameController.h"
#include "game/KeyRelay.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace quorave {

class FrontWindow;
class SplitTimeTable;
class StopwatchDisplay;

// The main window "QUORAVE": the question panel, the stopwatch, the
// split-time table, the score and the keyboard panel. It sees every key
// before the focused widget does and hands it to its key listeners.
class MainWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(const GameServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    GameController &game() { return *m_game; }

    // The keyboard panel frame, which the key caps fill.
    QWidget *keyboardFrame() const { return m_keyboardFrame; }

    // While another window is open the main window takes no input; its
    // timers go on, and `inputWindow` stays in front of it. Coming back
    // shows the main window restored and active, with the focus where it
    // was, as disabling the window took it away.
    void suspendInput(QWidget &inputWindow);
    void resumeInput();

    // A window that opens over this one: it is kept in front of it.
    void keepInFront(QWidget &window);

    // Listeners see keys in the order added, the game last.
    void addKeyListener(KeyListener *listener);
    KeyRelay &keys() { return *m_keys; }

Q_SIGNALS:
    void settingsRequested(); // Command1, the input settings
    void coursesRequested();  // Command2, the course window
    void closed();            // closing the main window ends the program

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_keyboardFrame;
    std::unique_ptr<StopwatchDisplay> m_stopwatch;
    std::unique_ptr<SplitTimeTable> m_splitTimes;
    GameController *m_game;
    KeyRelay *m_keys;
    FrontWindow *m_front;
    QPointer<QWidget> m_focusBeforeSuspend;
};

} // namespace quorave
