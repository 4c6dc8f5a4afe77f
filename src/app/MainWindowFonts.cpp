#include "app/MainWindowFonts.h"

#include "ui/Fonts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>

namespace quorave {

namespace {

// Every script the main window shows: kanji, kana, half-width kana, Latin
// letters, digits and punctuation, full-width forms.
const char16_t sampleText[] =
    u"問題.注意事項・答えは英数半角で打ち込んでください。ｽﾍﾟｰｽｷｰでもう一度 SCORE：0123456789, Final check ¥@[]";

void loadFonts()
{
    const QString sample = QString::fromUtf16(sampleText);
    for (const QFont &font : mainWindowFonts())
        QFontMetricsF(font).horizontalAdvance(sample);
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
                loadFonts();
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
