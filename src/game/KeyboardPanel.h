#pragma once

#include "game/KeyListener.h"

#include <QObject>

#include <array>

#include <QStringList>

class QColor;
class QFontMetrics;
class QLabel;
class QWidget;

namespace quorave {

class Beeper;

// The on-screen keyboard in the main window's keyboard frame: the caps of
// the digit, letter and action keys light up red with a beep while their
// key is held; the punctuation caps beep when their key comes up. Keys are
// told apart by where they are on the keyboard, not by what they type.
class KeyboardPanel final : public QObject, public KeyListener
{
    Q_OBJECT
public:
    KeyboardPanel(QWidget *frame, Beeper &beeper);

    void keyPressed(const QKeyEvent &event) override;
    void keyReleased(const QKeyEvent &event) override;
    // Every lit cap goes back to rest, silently: its key's release will
    // not come.
    void keyboardLost() override;

    // Label1 .. Label66.
    QLabel *cap(int number) const { return m_caps.at(size_t(number - 1)); }

    // The cap a key event stands for, or 0.
    static int capOf(const QKeyEvent &event);

private:
    void paint(int number, const QColor &color);

    Beeper &m_beeper;
    std::array<QLabel *, 66> m_caps{};
};

// The lines a cap shows its caption in: broken greedily after white space
// where the caption is wider than the cap, white space at a line's end
// dropped. A caption with no room to break stays on one line.
QStringList capLines(const QString &caption, const QFontMetrics &metrics, int width);

} // namespace quorave
