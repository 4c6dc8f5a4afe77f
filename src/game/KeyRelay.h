#pragma once

#include "game/PressedKeys.h"
#include "game/RepeatPairing.h"

#include <QObject>

#include <memory>
#include <vector>

class QKeyEvent;
class QTimer;

namespace quorave {

class KeyListener;

// Hands a window's key events to its listeners: a held key as one press,
// then repeated presses, then one release, even where the platform fails
// to mark the repeats. A release waits a moment for the press that would
// make it part of a repeat (see RepeatPairing); the next key event or a
// short timer settles it. A release whose press this window did not see
// (see PressedKeys) reaches no listener.
class KeyRelay final : public QObject
{
    Q_OBJECT
public:
    // How long a release waits for its repeat's press, in milliseconds.
    static constexpr int releaseWait = 40;

    // `last` sees every key after the other listeners.
    KeyRelay(QObject *parent, KeyListener &last);
    ~KeyRelay() override;

    // Listeners see keys in the order added, before `last`.
    void addListener(KeyListener *listener);

    void take(const QKeyEvent &event);

    // The waiting release, if any, acts now.
    void settle();
    // The window no longer has the keyboard. A release that came up here
    // still acts; the listeners learn that the rest never will, and a
    // release that comes here after all is one without its press.
    void keyboardLost();
    bool holdsRelease() const { return m_pairing.holdsRelease(); }
    QTimer *releaseTimer() const { return m_wait; }

private:
    void pressed(const QKeyEvent &event);
    void released(const QKeyEvent &event);

    std::vector<KeyListener *> m_listeners;
    RepeatPairing m_pairing;
    PressedKeys m_down;
    std::unique_ptr<QKeyEvent> m_heldRelease;
    QTimer *m_wait;
};

} // namespace quorave
