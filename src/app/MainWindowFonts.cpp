#include "app/MainWindowFonts.h"

#include "ui/Fonts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace quorave {

namespace {

// The characters the main window shows before a game: kanji, kana,
// half-width kana, Latin letters, digits and punctuation.
const char16_t sampleText[] =
    u"問題.注意事項・答えは英数半角で打ち込んでください。水とかをかけないでｽﾍﾟｰｽｷｰでｽﾀｰﾄもう一度 SCORE：0123456789,"
    u" 1st 2nd 3rd 4th 5th Final check QWERTYUIOPASDFGHJKLZXCVBNM-^¥\\@[;:],./_ 変換無変換カナ Tab Shift Ctrl Alt Enter BS OK";

// Sets the sample in each font, off screen at the window's ratio: the fonts
// are loaded and their glyphs drawn into the glyph caches the window draws
// from.
void loadFonts(qreal ratio)
{
    const QString sample = QString::fromUtf16(sampleText);
    QImage scratch(4, 4, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    QPainter painter(&scratch);
    QList<QFont> fonts = mainWindowFonts();
    // A line edit lays its text out in the application's font while it is
    // being made, before it takes its window's.
    fonts.append(QGuiApplication::font());
    for (const QFont &font : fonts) {
        painter.setFont(font);
        painter.drawText(QPointF(0, 2), sample);
    }
}

// Loads the fonts in the first idle moment after the window's first paint.
class AfterFirstPaint final : public QObject
{
public:
    explicit AfterFirstPaint(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                loadFonts(static_cast<QWidget *>(parent())->devicePixelRatioF());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

QList<QFont> mainWindowFonts()
{
    return {
        namedFont(fonts::pGothic, 9),          // the window's own: notes, split times, keys
        namedFont(fonts::pGothic, 12, true),   // the sentence before a course sets its size
        namedFont(fonts::pGothic, 8.25),       // OK and the small key caps
        namedFont(fonts::arial, 15.75),        // stopwatch minutes and seconds
        namedFont(fonts::arial, 8.25, true),   // stopwatch tenths
        namedFont(fonts::gothicE, 9.75),       // stopwatch colons
        namedFont(fonts::gothicE, 8.25, true),
    };
}

void loadMainWindowFontsOnceShown(QWidget *firstWindow)
{
    new AfterFirstPaint(firstWindow);
}

} // namespace quorave
