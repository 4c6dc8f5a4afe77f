#pragma once

class QKeyEvent;

namespace quorave {

// Something in the main window that reacts to keys. The main window hands
// every press (auto-repeated ones included) and every real release to its
// listeners in order, before the focused widget gets the key.
class KeyListener
{
public:
    KeyListener() = default;
    KeyListener(const KeyListener &) = delete;
    KeyListener &operator=(const KeyListener &) = delete;
    virtual ~KeyListener() = default;
    virtual void keyPressed(const QKeyEvent &event) = 0;
    virtual void keyReleased(const QKeyEvent &event) = 0;
    // The window has lost the keyboard: the releases of keys held now go
    // to another window, so they never come here.
    virtual void keyboardLost() {}
};

} // namespace quorave
