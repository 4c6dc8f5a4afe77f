#include "app/MainWindowFonts.h"

#include "ui/AfterFirstPaint.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace quorave {

namespace {

// Each font of the main window with the characters it shows there before a
// game. Only these are loaded: a character a font lacks would load a
// fallback font the window never uses.
struct FontText {
    QString (*face)();
    qreal pointSize;
    bool bold;
    const char16_t *text;
};

const FontText fontTexts[] = {
    // The window's own: notes, hints, split times, most key caps.
    {fonts::pGothic, 9, false,
     u"問題.注意事項・答えは英数半角で打ち込んでください。水とかをかけないでｽﾍﾟｰｽｷｰでｽﾀｰﾄもう一度"
     u" SCORE：0123456789, 1st 2nd 3rd 4th 5th Final check QWERTYUIOPASDFGHJKLZXCVBNM-^¥@[;:],./_ Tab"
     u" Shift Ctrl Alt Enter BS"},
    // The sentence, empty until a game starts; each course sets its size.
    {fonts::pGothic, 12, true, u""},
    // OK and the small key caps.
    {fonts::pGothic, 8.25, false, u"OK 半角英数無変換カナ"},
    // The stopwatch: minutes and seconds, tenths, colons.
    {fonts::arial, 15.75, false, u"0123456789"},
    {fonts::arial, 8.25, true, u"0123456789"},
    {fonts::gothicE, 9.75, false, u"："},
    {fonts::gothicE, 8.25, true, u"："},
};

QFont fontOf(const FontText &entry)
{
    return namedFont(entry.face(), entry.pointSize, entry.bold);
}

// Sets each font's text off screen at the window's ratio: the fonts are
// loaded and their glyphs drawn into the glyph caches the window draws from.
void loadFonts(qreal ratio)
{
    QImage scratch(4, 4, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    QPainter painter(&scratch);
    for (const FontText &entry : fontTexts) {
        painter.setFont(fontOf(entry));
        painter.drawText(QPointF(0, 2), QString::fromUtf16(entry.text));
    }
    // A line edit lays its text out in the application's font while it is
    // being made, before it takes its window's.
    QFontMetricsF(QGuiApplication::font()).ascent();
}

} // namespace

QList<QFont> mainWindowFonts()
{
    QList<QFont> fonts;
    for (const FontText &entry : fontTexts)
        fonts.append(fontOf(entry));
    return fonts;
}

void loadMainWindowFontsOnceShown(QWidget *firstWindow)
{
    afterFirstPaint(firstWindow, [firstWindow] { loadFonts(firstWindow->devicePixelRatioF()); });
}

} // namespace quorave
