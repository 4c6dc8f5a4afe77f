#include "game/KeyRelay.h"

#include "game/KeyCaps.h"
#include "game/KeyListener.h"

#include <QKeyEvent>
#include <QTimer>

namespace quorave {

namespace {

// Without a scan code a key is known by the Qt key it types unshifted, as
// its cap is: Shift may come up before the key.
KeyStroke strokeOf(const QKeyEvent &event)
{
    return KeyStroke{event.type() == QEvent::KeyPress, event.nativeScanCode(), unshiftedQtKey(event.key()),
                     event.timestamp(), event.isAutoRepeat()};
}

} // namespace

KeyRelay::KeyRelay(QObject *parent, KeyListener &last)
    : QObject(parent)
    , m_listeners{&last}
    , m_wait(new QTimer(this))
{
    setObjectName(QStringLiteral("keyRelay"));
    m_wait->setObjectName(QStringLiteral("releaseWait"));
    m_wait->setSingleShot(true);
    m_wait->setInterval(releaseWait);
    connect(m_wait, &QTimer::timeout, this, &KeyRelay::settle);
}

KeyRelay::~KeyRelay() = default;

void KeyRelay::addListener(KeyListener *listener)
{
    // The constructor stores `last` first, so the list is not empty here and `last` stays at the
    // back.
    m_listeners.insert(m_listeners.end() - 1, listener);
}

void KeyRelay::take(const QKeyEvent &event)
{
    const RepeatPairing::Verdict verdict = m_pairing.take(strokeOf(event));
    if (verdict.heldRelease) {
        m_wait->stop();
        // Moved out before the listeners run, so the member is already empty if one of them calls
        // back.
        const std::unique_ptr<QKeyEvent> held = std::move(m_heldRelease);
        if (*verdict.heldRelease == RepeatPairing::Act::Now)
            released(*held);
    }
    switch (verdict.event) {
    case RepeatPairing::Act::Now:
        if (event.type() == QEvent::KeyPress)
            pressed(event);
        else
            released(event);
        break;
    case RepeatPairing::Act::Hold:
        // Cloned because the caller's event need not outlive this call.
        m_heldRelease.reset(event.clone());
        m_wait->start();
        break;
    case RepeatPairing::Act::Drop:
        break;
    }
}

void KeyRelay::settle()
{
    if (!m_pairing.holdsRelease())
        return;
    m_pairing.settleHeld();
    m_wait->stop();
    const std::unique_ptr<QKeyEvent> held = std::move(m_heldRelease);
    released(*held);
}

void KeyRelay::keyboardLost()
{
    settle();
    m_down.clear();
    for (KeyListener *listener : m_listeners)
        listener->keyboardLost();
}

void KeyRelay::pressed(const QKeyEvent &event)
{
    m_down.pressed(strokeOf(event));
    for (KeyListener *listener : m_listeners)
        listener->keyPressed(event);
}

void KeyRelay::released(const QKeyEvent &event)
{
    if (!m_down.released(strokeOf(event)))
        return;
    for (KeyListener *listener : m_listeners)
        listener->keyReleased(event);
}

} // namespace quorave
