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
    return QStringLiteral("%1 %2pt%3").arg(font.family()).arg(font.pointSizeF()).arg(font.bold() ? QStringLiteral(" bold") : QString());
}
} // namespace

void TestMainWindowFonts::everyFontOfTheWindowIsLoadedAhead()
{
    QStringList ahead;
    for (const QFont &font : mainWindowFonts())
        ahead << describe(font);

    GameWindowFixture f;
    QStringList used;
    for (QWidget *widget : f.form().findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QPushButton *>(widget) || qobject_cast<QLineEdit *>(widget))
            used << describe(widget->font());
    }
    used.removeDuplicates();
    QVERIFY(used.size() > 3);
    for (const QString &font : used)
        QVERIFY2(ahead.contains(font), qPrintable(font));
}

QTEST_MAIN(TestMainWindowFonts)
#include "tst_main_window_fonts.moc"
