#include "catalogue/Course.h"
#include "catalogue/SpellingStore.h"
#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "support/GameWindowFixture.h"
#include "ui/BundledFonts.h"
#include "ui/Fonts.h"
#include "ui/TextPicture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>

using namespace quorave;
using namespace quorave::testing;

// No tofu: every text the windows show is drawn by the family its font
// resolves to, with that family's own glyphs, never a box or a fallback
// font's glyph. The fonts are the game's own: installFontSubstitutes(), as
// at start-up; on Windows the free fonts in the fonts folder beside the
// test stand in for missing faces, as beside the game.
class TestFonts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windowTexts_data();
    void windowTexts();
    void sentences_data();
    void sentences();
    void pictureWords_data();
    void pictureWords();
    void bundledFontsStandIn();
};

namespace {

void addWidgetTexts(QWidget *window, const QString &windowName)
{
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            text = edit->text();
        if (text.trimmed().isEmpty())
            continue;
        const QString row = windowName + QLatin1Char(' ') + widget->objectName() + QLatin1Char(' ') + text;
        QTest::newRow(qPrintable(row)) << widget->font() << text;
    }
}

void checkGlyphs(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY2(raw.isValid(), qPrintable(font.family()));
    const QList<uint> characters = text.toUcs4();
    for (const char32_t c : characters) {
        if (c < 0x20)
            continue;
        QVERIFY2(raw.supportsCharacter(c),
                 qPrintable(QStringLiteral("%1 (asked as %2) has no %3 (U+%4)")
                                .arg(raw.familyName(), font.family(), QString::fromUcs4(&c, 1))
                                .arg(uint(c), 4, 16, QLatin1Char('0'))));
    }
}

} // namespace

void TestFonts::initTestCase()
{
    // Once more with the web page's fonts, cut down to the game's
    // characters: the same texts must find every glyph in them.
    if (qEnvironmentVariableIsSet("QUORAVE_PAGE_FONTS")) {
        usePageFonts(qEnvironmentVariable("QUORAVE_PAGE_FONTS"));
        QCOMPARE(QFontInfo(QFont(fonts::pGothic())).family(), QStringLiteral("QUORAVE Gothic"));
        QCOMPARE(QFontInfo(QFont(fonts::gothicE())).family(), QStringLiteral("QUORAVE Gothic"));
        QCOMPARE(QFontInfo(QFont(fonts::arial())).family(), QStringLiteral("QUORAVE Sans"));
    } else {
        installFontSubstitutes();
    }
}

void TestFonts::windowTexts_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");

    // The course window with each course's description.
    CourseWindow courses;
    for (const char *button : {"Command1", "Command2", "Command3", "Command4"}) {
        courses.findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        addWidgetTexts(&courses, QStringLiteral("course window (%1)").arg(QString::fromLatin1(button)));
    }

    SpellingStore store;
    SettingsWindow settings(store);
    addWidgetTexts(&settings, QStringLiteral("settings window"));

    // The main window before a game and during one, target and all.
    GameWindowFixture f;
    addWidgetTexts(&f.form(), QStringLiteral("main window"));
    f.forceSlot(2);
    f.startGame();
    f.ticks(611);
    addWidgetTexts(&f.form(), QStringLiteral("main window, playing"));
    QString ascii;
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += QLatin1Char(c);
    QTest::newRow("main window Text1, whatever is typed") << f.answer()->font() << ascii;
}

void TestFonts::windowTexts()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    checkGlyphs(font, text);
}

// Every sentence of every course, in the sentence label's face.
void TestFonts::sentences_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");

    for (Course course : {Course::S, Course::A, Course::B, Course::C}) {
        const CourseTable *table = courseTable(course);
        QVERIFY(table);
        const QFont font = namedFont(fonts::pGothic(), table->displayPointSize, true);
        // Answers are typed in printable ASCII, whatever the target.
        QString ascii;
        for (char c = 0x20; c < 0x7F; ++c)
            ascii += QLatin1Char(c);
        QTest::addRow("course %d: what the player types", int(course)) << font << ascii;
        for (int slot = 0; slot < table->slotCount(); ++slot) {
            const Sentence &sentence = table->slots[size_t(slot)];
            if (!sentence.isEmpty())
                QTest::addRow("course %d slot %d", int(course), slot)
                    << font << QString::fromUtf16(sentence.display.data(), qsizetype(sentence.display.size()));
        }
    }
}

void TestFonts::sentences()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    checkGlyphs(font, text);
}

// Words drawn into pictures: the picture buttons' words (which screen
// readers read as their names) and the course pictures' letters.
void TestFonts::pictureWords_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");

    CourseWindow courses;
    GameWindowFixture f;
    for (QWidget *window : {static_cast<QWidget *>(&courses), static_cast<QWidget *>(&f.form())}) {
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->text().isEmpty() && !button->accessibleName().isEmpty())
                QTest::newRow(qPrintable(button->accessibleName())) << pictureFont() << button->accessibleName();
        }
    }
    QFont letters(installedFamily(fonts::arial()));
    letters.setBold(true);
    QTest::newRow("course letters") << letters << QStringLiteral("SABC");
}

void TestFonts::pictureWords()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    checkGlyphs(font, text);
}

// Where a face is missing, the free font from the folder stands in for it
// (the test's folder holds the same files as the game's): on Linux, where
// none of the faces is installed by name, all of them.
void TestFonts::bundledFontsStandIn()
{
#ifdef Q_OS_WASM
    QSKIP("a web page has the page's fonts only");
#endif
    if (qEnvironmentVariableIsSet("QUORAVE_PAGE_FONTS"))
        QSKIP("the page's fonts are loaded instead");
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
    const QStringList missing = useInstalledFacesOrFontsIn(folder);
#ifndef Q_OS_WIN
    QCOMPARE(missing, (QStringList{fonts::pGothic(), fonts::gothicE(), fonts::arial()}));
#endif
    const QStringList families = QFontDatabase::families();
    if (missing.contains(fonts::pGothic())) {
        QVERIFY(families.contains(bundledfonts::gothic()));
        QCOMPARE(QFontInfo(QFont(fonts::pGothic())).family(), bundledfonts::gothic());
        QCOMPARE(QFontInfo(QFont(fonts::gothicE())).family(), bundledfonts::gothic());
    }
    if (missing.contains(fonts::arial())) {
        QVERIFY(families.contains(bundledfonts::sans()));
        QCOMPARE(QFontInfo(QFont(fonts::arial())).family(), bundledfonts::sans());
        QFont bold(fonts::arial());
        bold.setBold(true);
        QCOMPARE(QRawFont::fromFont(bold).styleName(), QStringLiteral("Bold"));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
