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
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace quorave {

namespace {

constexpr qreal smallFontSize = 8.25;

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// A key cap: a bordered label whose caption, if too wide, wraps after a
// space even where the space leads the caption, as the tall Enter cap's
// does ("Enter" below a blank first line).
class CapLabel final : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect();
        const QFontMetrics metrics = fontMetrics();
        const QStringList lines = capLines(text(), metrics, area.width());
        const int lineHeight = metrics.height();
        int top = area.top() + (area.height() - lineHeight * int(lines.size())) / 2;
        for (const QString &line : lines) {
            style()->drawItemText(&painter, QRect(area.left(), top, area.width(), lineHeight), Qt::AlignCenter,
                                  palette(), isEnabled(), line, foregroundRole());
            top += lineHeight;
        }
    }
};

QString withoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

QStringList capLines(const QString &caption, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    qsizetype start = 0;
    while (start < caption.size()) {
        // The next piece: a word and the white space after it.
        qsizetype end = start;
        while (end < caption.size() && !caption.at(end).isSpace())
            ++end;
        while (end < caption.size() && caption.at(end).isSpace())
            ++end;
        const QString piece = caption.mid(start, end - start);
        if (!line.isEmpty() && metrics.horizontalAdvance(withoutTrailingSpace(line + piece)) > width) {
            lines << withoutTrailingSpace(line);
            line = piece;
        } else {
            line += piece;
        }
        start = end;
    }
    lines << withoutTrailingSpace(line);
    return lines;
}

KeyboardPanel::KeyboardPanel(QWidget *frame, Beeper &beeper)
    : QObject(frame)
    , m_beeper(beeper)
{
    setObjectName(QStringLiteral("keyboardPanel"));
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QFont smallFont = namedFont(fonts::pGothic(), smallFontSize);
    for (const KeyCap &key : keyCaps()) {
        QLabel *label = new CapLabel(frame);
        label->setObjectName(QStringLiteral("Label%1").arg(key.number));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        if (key.smallFont)
            label->setFont(smallFont);
        setTextColor(label, windowText);
        setBackColor(label, bgr(key.back));
        label->setGeometry(twipsRect(key.left, key.top, key.width, key.height));
        setCaption(label, key.captionText());
        m_caps[size_t(key.number - 1)] = label;
    }
}

int KeyboardPanel::capOf(const QKeyEvent &event)
{
    // The scan code says which key it is whatever Shift or the layout do to
    // the character; without one, or where the window system's codes are
    // not known, the Qt key has to do.
    if (event.nativeScanCode() != 0 && !nativeScanCodes().empty())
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

void KeyboardPanel::keyboardLost()
{
    // What the release would have done to a lit cap, without its beep:
    // lit caps are character and action caps, which beep on the press only.
    const QColor lit = bgr(colors::red);
    for (int number = 1; number <= int(m_caps.size()); ++number) {
        if (cap(number)->palette().color(QPalette::Window) == lit)
            paint(number, buttonFace());
    }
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

#include "KeyboardPanel.moc"
