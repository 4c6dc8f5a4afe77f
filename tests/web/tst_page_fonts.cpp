// The page's fonts as the player gets them, after installFontSubstitutes()
// (the program's start-up, as the game's): text hinted vertically only, as
// a Linux desktop's fontconfig has it (hintslight), rather than the full
// hinting Qt gives a page; and the faces the windows ask for drawn with the
// page's own fonts.

#include "courses/CourseWindow.h"
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTest>

using namespace quorave;

class TestPageFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsHintedVertically();
    void facesResolve_data();
    void facesResolve();
    void drawnAsHintedVertically_data();
    void drawnAsHintedVertically();
};

namespace {

// A label of the given font drawn into an image, as a window shows it.
QImage drawnLabel(const QFont &font, const QString &text)
{
    QLabel label(text);
    label.setFont(font);
    label.resize(420, 60);
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

void TestPageFonts::windowsHintedVertically()
{
    QCOMPARE(QGuiApplication::font().hintingPreference(), QFont::PreferVerticalHinting);
    // Every widget of a window, whatever face it asks for.
    CourseWindow window;
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    QVERIFY(!widgets.isEmpty());
    for (const QWidget *widget : widgets) {
        QVERIFY2(widget->font().hintingPreference() == QFont::PreferVerticalHinting,
                 qPrintable(widget->objectName() + QStringLiteral(" in ") + widget->font().family()));
    }
}

void TestPageFonts::facesResolve_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("file");

    QTest::newRow("proportional gothic") << fonts::pGothic() << false << QStringLiteral("quorave-gothic.ttf");
    QTest::newRow("proportional gothic, bold") << fonts::pGothic() << true << QStringLiteral("quorave-gothic.ttf");
    QTest::newRow("heavy gothic") << fonts::gothicE() << false << QStringLiteral("quorave-gothic.ttf");
    QTest::newRow("Arial") << fonts::arial() << false << QStringLiteral("quorave-sans.ttf");
    QTest::newRow("Arial, bold") << fonts::arial() << true << QStringLiteral("quorave-sans-bold.ttf");
}

// Each face drawn with the page's file for it, its family as that file
// names it.
void TestPageFonts::facesResolve()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(QString, file);

    const QRawFont page(QStringLiteral("/fonts/") + file, 12);
    QVERIFY2(page.isValid(), qPrintable(file));
    const QFont font = namedFont(face, 12, bold);
    const QFontInfo info(font);
    QCOMPARE(info.family(), page.familyName());
    QCOMPARE(info.styleName(), page.styleName());
}

void TestPageFonts::drawnAsHintedVertically_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");

    const QString kana = QStringLiteral("タイピングゲーム あいうえお 0123456789");
    const QString latin = QStringLiteral("Typing game: ABCDEFG abcdefg 0123456789");
    QTest::newRow("proportional gothic 9 pt") << fonts::pGothic() << qreal(9) << false << kana;
    QTest::newRow("proportional gothic 12 pt, bold") << fonts::pGothic() << qreal(12) << true << kana;
    QTest::newRow("Arial 9 pt") << fonts::arial() << qreal(9) << false << latin;
    QTest::newRow("Arial 12 pt, bold") << fonts::arial() << qreal(12) << true << latin;
}

// In pixels: a window's text is what vertical hinting draws, and full
// hinting draws it otherwise (else this could not tell them apart).
void TestPageFonts::drawnAsHintedVertically()
{
    QFETCH(QString, face);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);

    const QFont font = namedFont(face, pointSize, bold);
    QFont vertical = font;
    vertical.setHintingPreference(QFont::PreferVerticalHinting);
    QFont full = font;
    full.setHintingPreference(QFont::PreferFullHinting);

    const QImage drawn = drawnLabel(font, text);
    const QImage hintedVertically = drawnLabel(vertical, text);
    const QImage hintedFully = drawnLabel(full, text);
    const int fromVertical = differingPixels(drawn, hintedVertically);
    const int fromFull = differingPixels(hintedVertically, hintedFully);
    QVERIFY2(fromFull > 0, "full hinting draws as vertical hinting does");
    QVERIFY2(fromVertical == 0,
             qPrintable(QStringLiteral("%1 pixels differ from vertical hinting (%2 from full)")
                            .arg(fromVertical)
                            .arg(differingPixels(drawn, hintedFully))));
}

QTEST_MAIN(TestPageFonts)
#include "tst_page_fonts.moc"
