#include "app/MainWindowFonts.h"
#include "support/GameWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace quorave;
using namespace quorave::testing;

// The fonts loaded ahead of the main window are the fonts it sets its text
// in: a font added to the window but not to the list would be loaded on
// confirm again, slowing the window's appearance.
class TestMainWindowFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyFontOfTheWindowIsLoadedAhead();
};

namespace {
QString describe(const QFont &font)
{
    return QStringLiteral("%1 %2pt%3")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral(" bold") : QString());
}
} // namespace

void TestMainWindowFonts::everyFontOfTheWindowIsLoadedAhead()
{
    QStringList ahead;
    const QList<QFont> fonts = mainWindowFonts();
    for (const QFont &font : fonts)
        ahead << describe(font);

    GameWindowFixture f;
    QStringList used;
    const QList<QWidget *> widgets = f.form().findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QPushButton *>(widget) || qobject_cast<QLineEdit *>(widget))
            used << describe(widget->font());
    }
    used.removeDuplicates();
    QVERIFY(used.size() > 3);
    for (const QString &font : std::as_const(used))
        QVERIFY2(ahead.contains(font), qPrintable(font));
}

QTEST_MAIN(TestMainWindowFonts)
#include "tst_main_window_fonts.moc"
