#include "game/KeyboardPanel.h"

#include "game/Beeper.h"
#include "game/KeyCaps.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

namespace quorave {

namespace {

constexpr qreal smallFontSize = 8.25;

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

KeyboardPanel::KeyboardPanel(QWidget *frame, Beeper &beeper)
    : QObject(frame)
    , m_beeper(beeper)
{
    setObjectName(QStringLiteral("keyboardPanel"));
    LabelStyle style;
    style.text = QApplication::palette().color(QPalette::WindowText);
    style.alignment = Qt::AlignCenter;
    for (const KeyCap &key : keyCaps()) {
        style.back = bgr(key.back);
        style.font = key.smallFont ? std::optional<QFont>(namedFont(fonts::pGothic, smallFontSize)) : std::nullopt;
        QLabel *label = makeLabel(frame, QStringLiteral("Label%1").arg(key.number), key.caption,
                                  twipsRect(key.left, key.top, key.width, key.height), style);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        m_caps[size_t(key.number - 1)] = label;
    }
}

int KeyboardPanel::capOf(const QKeyEvent &event)
{
    // The scan code says which key it is whatever Shift or the layout do to
    // the character; without one, the Qt key has to do.
    if (event.nativeScanCode() != 0)
        return capForScanCode(event.nativeScanCode());
    return capForQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

void KeyboardPanel::keyPressed(const QKeyEvent &event)
{
    const int number = capOf(event);
    if (number == 0)
        return;
    const CapKind kind = keyCaps()[size_t(number - 1)].kind;
    if (kind == CapKind::Character || kind == CapKind::Action) {
        m_beeper.beep();
        paint(number, bgr(colors::red));
    }
}

void KeyboardPanel::keyReleased(const QKeyEvent &event)
{
    const int number = capOf(event);
    if (number == 0)
        return;
    if (keyCaps()[size_t(number - 1)].kind == CapKind::Punctuation)
        m_beeper.beep();
    paint(number, buttonFace());
}

void KeyboardPanel::paint(int number, const QColor &color)
{
    // A held key repeats its press many times a second: repaint only when
    // the colour changes.
    QLabel *label = cap(number);
    if (label->palette().color(QPalette::Window) != color)
        setBackColor(label, color);
}

} // namespace quorave
