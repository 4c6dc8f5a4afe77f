#include "app/SettingsNavigation.h"
#include "settings/SettingsWindow.h"
#include "support/GameWindowFixture.h"
#include "ui/Colors.h"
#include "ui/Geometry.h"
#include "ui/Shape.h"

#include <QCloseEvent>
#include <QMap>
#include <QTimerEvent>

using namespace Qt::StringLiterals;
using namespace quorave;
using namespace quorave::testing;

namespace {

// The border colours of a chosen and a plain frame; isChosen and isPlain pair them with widths of
// 2 and 1.
const QColor chosenColor = bgr(0x400000);
const QColor plainColor = bgr(0x000000);

// A main window with the settings window wired to it, as the program has.
struct Setup {
    Setup()
        : navigation(f.form(), f.spellings)
    {}

    // This Command1 is the main window's button; the settings window has another of the same name,
    // which closes it.
    void open() { QTest::mouseClick(f.find<QPushButton>("Command1"), Qt::LeftButton); }

    // Null until the first open(); later openings give the same window back.
    SettingsWindow *settings() { return navigation.settingsWindow(); }

    template<typename T = QLabel>
    T *inSettings(const QString &name)
    {
        // Matches both the type and the name. A wrong name ends the run with a message naming it,
        // so callers can use the result without a check.
        T *widget = settings()->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s in the settings window", qPrintable(name));
        return widget;
    }
    Shape *frame(const QString &name) { return inSettings<Shape>(name); }

    void clickChoice(const QString &label) { QTest::mouseClick(inSettings(label), Qt::LeftButton); }

    // The close box, as the window system reports it.
    void closeBox()
    {
        // Sent to the native window and not to the widget, so the close takes the path of a real
        // click on the close box. The window must have been shown once, or there is no native
        // window to send to.
        QCloseEvent event;
        QApplication::sendEvent(settings()->windowHandle(), &event);
    }
    void closeButton() { QTest::mouseClick(inSettings<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton); }
    // Only "closeBox" picks the close box; other text, such as the "button" of the data rows,
    // presses 閉じる.
    void close(const QString &how)
    {
        if (how == u"closeBox")
            closeBox();
        else
            closeButton();
    }

    // The key must belong to a group, since the result of the lookup is dereferenced. It names the
    // group and not its spelling: "nn" starts out as n.
    QString spelling(const char *key) { return f.spellings.spelling(*spellingGroupByKey(key)); }

    // Every frame of the grid: border width and colour.
    QMap<QString, QPair<int, QColor>> frames()
    {
        QMap<QString, QPair<int, QColor>> all;
        const QList<Shape *> shapes = settings()->findChildren<Shape *>();
        for (const Shape *shape : shapes)
            all.insert(shape->objectName(), {shape->borderWidth(), shape->borderColor()});
        return all;
    }
    QStringList storeValues()
    {
        QStringList values;
        for (const SpellingGroupInfo &info : spellingGroups())
            values << f.spellings.spelling(info.group);
        return values;
    }

    GameWindowFixture f;
    SettingsNavigation navigation;
};

bool isChosen(const Shape *frame)
{
    return frame->borderWidth() == 2 && frame->borderColor() == chosenColor;
}
// Not the opposite of isChosen: a frame with a width of 2 and the plain colour is neither, so a
// frame that is only half changed fails both checks.
bool isPlain(const Shape *frame)
{
    return frame->borderWidth() == 1 && frame->borderColor() == plainColor;
}

// The stopwatch in tenths of a second.
int elapsedTenths(const GameCounters &c)
{
    // Weighs each digit by its worth in tenths, so times can be compared as plain numbers: 01:23.4
    // is 4 + 30 + 200 + 600 = 834.
    return c.tenths + 10 * c.seconds + 100 * c.tenSeconds + 600 * c.minutes + 6000 * c.tenMinutes;
}

// One tick of a timer, delivered the way the timer itself receives it.
void tick(QTimer *timer)
{
    // The timer acts only on an event with its own id, and it has one only while it runs. Sending
    // the event directly saves waiting for real time to pass.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// "Label8:Shape6:tyo:4440" -> label, frame, spelling, x.
struct Choice {
    QString label, frame, spelling;
    // In twips, like the other positions in the rows; twipsRect turns it into pixels.
    int x;
};
Choice choiceFrom(const QString &text)
{
    // All four parts must be there. The rows write the first three, and the helper for the block
    // adds the x.
    const QStringList parts = text.split(u':');
    return {parts.at(0), parts.at(1), parts.at(2), parts.at(3).toInt()};
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window();
    void firstOpeningShowsDefaults_data();
    void firstOpeningShowsDefaults();
    void choiceChangesOnlyItsRow_data();
    void choiceChangesOnlyItsRow();
    void notAClick_data();
    void notAClick();
    void nextDrawUsesChoiceTargetOnScreenKeepsIt();
    void reopeningShowsLastChoices_data();
    void reopeningShowsLastChoices();
    void closingReturnsInputWithStopwatchRunning_data();
    void closingReturnsInputWithStopwatchRunning();
    void disabledMainWindowIgnoresInput_data();
    void disabledMainWindowIgnoresInput();
};

void TestSettingsWindow::window()
{
    Setup s;
    QVERIFY(!s.settings());
    s.open();
    SettingsWindow *w = s.settings();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Form2"));
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    QVERIFY(!s.f.form().isEnabled());
    QVERIFY(w->windowTitle().isEmpty());
    QCOMPARE(w->windowType(), Qt::Tool);
    const Qt::WindowFlags boxes =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QCOMPARE(w->windowFlags() & boxes, Qt::WindowCloseButtonHint);
    QCOMPARE(w->size(), QSize(px(11520), px(5880)));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->palette().color(QPalette::Window), bgr(0x404040));

    QCOMPARE(s.inSettings(QStringLiteral("Label37"))->text(), QStringLiteral("入力設定"));
    QCOMPARE(s.inSettings(QStringLiteral("Label37"))->palette().color(QPalette::WindowText), bgr(0x0000C0));
    QCOMPARE(s.inSettings(QStringLiteral("Label37"))->font().pointSizeF(), 18.0);
    QCOMPARE(s.inSettings(QStringLiteral("Label62"))->text(), QStringLiteral("QUORAVE Version 2.5"));
    QCOMPARE(s.inSettings(QStringLiteral("Label62"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(s.inSettings<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("閉じる"));
    QCOMPARE(s.inSettings<QPushButton>(QStringLiteral("Command1"))->geometry(), twipsRect(9600, 120, 1815, 375));
    QCOMPARE(s.inSettings<QWidget>(QStringLiteral("Frame1"))->geometry(), twipsRect(120, 480, 11295, 5295));
    QCOMPARE(w->findChildren<Shape *>().size(), 60);
}

void TestSettingsWindow::firstOpeningShowsDefaults_data()
{
    QTest::addColumn<QString>("kanaLabel");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<int>("kanaX");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("chosen");

    auto row = [](const char *name, const char *label, const char *kana, int kanaX, int y, const QStringList &choices,
                  const char *chosen) {
        QTest::newRow(name) << QString::fromUtf8(label) << QString::fromUtf8(kana) << kanaX << y << choices
                            << QString::fromLatin1(chosen);
    };
    auto left = [](const char *a, const char *b) {
        return QStringList{QString::fromLatin1(a) + u":960"_s, QString::fromLatin1(b) + u":2040"_s};
    };
    auto middle = [](const char *a, const char *b, const char *c = nullptr) {
        QStringList list{QString::fromLatin1(a) + u":4440"_s, QString::fromLatin1(b) + u":5520"_s};
        if (c)
            list << QString::fromLatin1(c) + u":6600"_s;
        return list;
    };
    auto right = [](const char *a, const char *b) {
        return QStringList{QString::fromLatin1(a) + u":9000"_s, QString::fromLatin1(b) + u":10080"_s};
    };

    row("sya", "Label43", "しゃ →", 120, 360, left("Label42:Shape28:sya", "Label41:Shape27:sha"), "sha");
    row("si", "Label40", "し →", 120, 840, left("Label39:Shape26:si", "Label38:Shape25:shi"), "si");
    row("syu", "Label52", "しゅ →", 120, 1320, left("Label51:Shape34:syu", "Label50:Shape33:shu"), "shu");
    row("sye", "Label49", "しぇ →", 120, 1800, left("Label48:Shape32:sye", "Label47:Shape31:she"), "she");
    row("syo", "Label46", "しょ →", 120, 2280, left("Label45:Shape30:syo", "Label44:Shape29:sho"), "sho");
    row("la", "Label21", "ぁ →", 120, 2880, left("Label20:Shape14:la", "Label19:Shape13:xa"), "la");
    row("li", "Label18", "ぃ →", 120, 3360, left("Label17:Shape12:li", "Label16:Shape11:xi"), "li");
    row("lu", "Label30", "ぅ →", 120, 3840, left("Label29:Shape20:lu", "Label28:Shape19:xu"), "lu");
    row("le", "Label27", "ぇ →", 120, 4320, left("Label26:Shape18:le", "Label25:Shape17:xe"), "le");
    row("lo", "Label24", "ぉ →", 120, 4800, left("Label23:Shape16:lo", "Label22:Shape15:xo"), "lo");

    row("tya", "Label6", "ちゃ →", 3600, 360, middle("Label5:Shape4:tya", "Label4:Shape3:cha", "Label63:Shape41:cya"),
        "tya");
    row("ti", "Label3", "ち →", 3600, 840, middle("Label2:Shape2:ti", "Label1:Shape1:chi"), "ti");
    row("tyu", "Label15", "ちゅ →", 3600, 1320,
        middle("Label14:Shape10:tyu", "Label13:Shape9:chu", "Label65:Shape43:cyu"), "tyu");
    row("tye", "Label12", "ちぇ →", 3600, 1800,
        middle("Label11:Shape8:tye", "Label10:Shape7:che", "Label66:Shape44:cye"), "tye");
    row("tyo", "Label9", "ちょ →", 3600, 2280, middle("Label8:Shape6:tyo", "Label7:Shape5:cho", "Label67:Shape45:cyo"),
        "tyo");
    row("ja", "Label76", "じゃ →", 3600, 2880,
        middle("Label77:Shape51:zya", "Label78:Shape52:ja", "Label83:Shape56:jya"), "ja");
    row("ji", "Label79", "じ →", 3600, 3360, middle("Label80:Shape53:zi", "Label81:Shape54:ji"), "ji");
    row("ju", "Label64", "じゅ →", 3600, 3840,
        middle("Label68:Shape42:zyu", "Label69:Shape46:ju", "Label86:Shape59:jyu"), "ju");
    row("je", "Label70", "じぇ →", 3600, 4320,
        middle("Label71:Shape47:zye", "Label72:Shape48:je", "Label85:Shape58:jye"), "je");
    row("jo", "Label73", "じょ →", 3600, 4800,
        middle("Label74:Shape49:zyo", "Label75:Shape50:jo", "Label84:Shape57:jyo"), "jo");

    row("lya", "Label36", "ゃ →", 8160, 360, right("Label35:Shape24:lya", "Label34:Shape23:xya"), "lya");
    row("lyu", "Label33", "ゅ →", 8160, 840, right("Label32:Shape22:lyu", "Label31:Shape21:xyu"), "lyu");
    row("lyo", "Label61", "ょ →", 8160, 1320, right("Label60:Shape40:lyo", "Label59:Shape39:xyo"), "lyo");
    row("fu", "label89", "ふ →", 8160, 3600, right("Label87:Shape55:fu", "Label88:Shape60:hu"), "fu");
    row("tu", "Label58", "つ →", 8160, 4200, right("Label57:Shape38:tu", "Label56:Shape37:tsu"), "tu");
    row("nn", "Label55", "ん →", 8160, 4800, right("Label54:Shape36:n", "Label53:Shape35:nn"), "n");
}

void TestSettingsWindow::firstOpeningShowsDefaults()
{
    QFETCH(QString, kanaLabel);
    QFETCH(QString, kana);
    QFETCH(int, kanaX);
    QFETCH(int, y);
    QFETCH(QStringList, choices);
    QFETCH(QString, chosen);

    Setup s;
    s.open();
    QLabel *kanaCaption = s.inSettings(kanaLabel);
    QCOMPARE(kanaCaption->text(), kana);
    // The expected place goes through the same twips conversion as the sizes, and only its corner
    // is used, so the caption's own size is left open.
    QCOMPARE(kanaCaption->pos(), twipsRect(kanaX, y, 0, 0).topLeft());
    QCOMPARE(kanaCaption->palette().color(QPalette::WindowText), bgr(0x0080FF));
    QVERIFY(kanaCaption->font().bold());

    // Counted so that a row whose default is missing from its choices fails, even though each of
    // its frames looks plain.
    int chosenCount = 0;
    for (const QString &text : choices) {
        const Choice choice = choiceFrom(text);
        QLabel *label = s.inSettings(choice.label);
        Shape *frame = s.frame(choice.frame);
        QCOMPARE(label->text(), choice.spelling);
        // Columns are 1080 twips apart and a choice is 975 wide, which leaves a gap of 105 between
        // neighbours.
        QCOMPARE(label->geometry(), twipsRect(choice.x, y, 975, 255));
        QCOMPARE(frame->geometry(), label->geometry());
        QCOMPARE(label->palette().color(QPalette::WindowText), bgr(0xC0C0C0));
        QCOMPARE(label->font().pointSizeF(), 11.25);
        if (choice.spelling == chosen) {
            ++chosenCount;
            QVERIFY(isChosen(frame));
        } else {
            QVERIFY(isPlain(frame));
        }
    }
    QCOMPARE(chosenCount, 1);
    // The frames show the default; this checks that the store agrees with them.
    QCOMPARE(s.spelling(QTest::currentDataTag()), chosen);
}

void TestSettingsWindow::choiceChangesOnlyItsRow_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("chosenFrame");
    // Has to name every frame of the row, since a frame left out is expected to stay as it was.
    QTest::addColumn<QStringList>("rowFrames");

    // clang-format off
    QTest::newRow("ちょ cyo") << "tyo" << "Label67" << "cyo" << "Shape45" << QStringList{u"Shape6"_s, u"Shape5"_s, u"Shape45"_s};
    QTest::newRow("ちょ cho") << "tyo" << "Label7" << "cho" << "Shape5" << QStringList{u"Shape6"_s, u"Shape5"_s, u"Shape45"_s};
    // A click on the current choice must leave it chosen and must not toggle it off.
    QTest::newRow("ちょ tyo, already current") << "tyo" << "Label8" << "tyo" << "Shape6"
                                             << QStringList{u"Shape6"_s, u"Shape5"_s, u"Shape45"_s};
    QTest::newRow("じゃ zya") << "ja" << "Label77" << "zya" << "Shape51" << QStringList{u"Shape51"_s, u"Shape52"_s, u"Shape56"_s};
    QTest::newRow("ん nn") << "nn" << "Label53" << "nn" << "Shape35" << QStringList{u"Shape36"_s, u"Shape35"_s};
    QTest::newRow("し shi") << "si" << "Label38" << "shi" << "Shape25" << QStringList{u"Shape26"_s, u"Shape25"_s};
    QTest::newRow("しゃ sya") << "sya" << "Label42" << "sya" << "Shape28" << QStringList{u"Shape28"_s, u"Shape27"_s};
    QTest::newRow("ふ hu") << "fu" << "Label88" << "hu" << "Shape60" << QStringList{u"Shape55"_s, u"Shape60"_s};
    // clang-format on
}

void TestSettingsWindow::choiceChangesOnlyItsRow()
{
    QFETCH(QString, group);
    QFETCH(QString, clicked);
    QFETCH(QString, spelling);
    QFETCH(QString, chosenFrame);
    QFETCH(QStringList, rowFrames);

    Setup s;
    s.open();
    const auto framesBefore = s.frames();
    QStringList storeExpected = s.storeValues();
    // The group's value serves as an index into storeValues(), which holds as long as
    // spellingGroups() lists the groups in the order of their values.
    const auto groupIndex = std::size_t(*spellingGroupByKey(group.toStdString()));
    storeExpected[qsizetype(groupIndex)] = spelling;

    s.clickChoice(clicked);

    // Compares the whole list, so a change to another group's spelling fails as well.
    QCOMPARE(s.storeValues(), storeExpected);
    const auto framesAfter = s.frames();
    for (auto it = framesBefore.cbegin(); it != framesBefore.cend(); ++it) {
        if (!rowFrames.contains(it.key()))
            QCOMPARE(framesAfter.value(it.key()), it.value());
    }
    // In the clicked row one frame must be chosen and the others plain, so the frame of the former
    // choice has to be reset.
    for (const QString &name : rowFrames) {
        if (name == chosenFrame)
            QVERIFY2(isChosen(s.frame(name)), qPrintable(name));
        else
            QVERIFY2(isPlain(s.frame(name)), qPrintable(name));
    }
}

void TestSettingsWindow::notAClick_data()
{
    QTest::addColumn<bool>("rightButton");
    QTest::addColumn<bool>("releasedOutside");

    // Each row breaks one condition of a click and keeps the other, so neither can hide behind the
    // other.
    QTest::newRow("right button") << true << false;
    QTest::newRow("released outside the label") << false << true;
}

void TestSettingsWindow::notAClick()
{
    QFETCH(bool, rightButton);
    QFETCH(bool, releasedOutside);

    Setup s;
    s.open();
    const auto framesBefore = s.frames();
    const QStringList storeBefore = s.storeValues();

    QLabel *cyo = s.inSettings(QStringLiteral("Label67"));
    const Qt::MouseButton button = rightButton ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(cyo, button, {}, cyo->rect().center());
    // The label itself gets this release, with a position 5 pixels beyond its width, so it has to
    // look at where the button came up.
    QTest::mouseRelease(cyo, button, {}, releasedOutside ? QPoint(cyo->width() + 5, 2) : cyo->rect().center());

    QCOMPARE(s.storeValues(), storeBefore);
    QCOMPARE(s.frames(), framesBefore);
}

void TestSettingsWindow::nextDrawUsesChoiceTargetOnScreenKeepsIt()
{
    Setup s;
    s.f.forceSlot(34);
    s.f.startGame();
    QCOMPARE(s.f.caption("Label78"), QStringLiteral("yaotyoujiai"));
    QCOMPARE(s.f.counters().creditedChars, 11);

    s.open();
    s.clickChoice(QStringLiteral("Label67")); // ちょ cyo
    s.clickChoice(QStringLiteral("Label80")); // じ zi
    s.closeButton();

    QCOMPARE(s.f.caption("Label78"), QStringLiteral("yaotyoujiai"));
    QCOMPARE(s.f.counters().creditedChars, 11);

    s.f.typeTarget();
    s.f.forceSlot(34);
    s.f.click(Qt::Key_Return);
    QCOMPARE(s.f.counters().solvedCount, 1);
    QCOMPARE(s.f.caption("Label78"), QStringLiteral("yaocyouziai"));
    QCOMPARE(s.f.counters().creditedChars, 22);
}

void TestSettingsWindow::reopeningShowsLastChoices_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("閉じる") << "button";
    QTest::newRow("close box") << "closeBox";
}

void TestSettingsWindow::reopeningShowsLastChoices()
{
    QFETCH(QString, how);

    Setup s;
    s.open();
    SettingsWindow *first = s.settings();
    s.clickChoice(QStringLiteral("Label67")); // ちょ cyo
    s.clickChoice(QStringLiteral("Label53")); // ん nn
    s.clickChoice(QStringLiteral("Label42")); // しゃ sya
    const auto frames = s.frames();
    const QStringList store = s.storeValues();
    s.close(how);
    QVERIFY(!first->isVisible());

    s.open();
    QCOMPARE(s.settings(), first);
    QVERIFY(first->isVisible());
    QVERIFY(first->isEnabled());
    QCOMPARE(s.frames(), frames);
    QCOMPARE(s.storeValues(), store);
    QVERIFY(isChosen(s.frame(QStringLiteral("Shape45"))));
    QVERIFY(isChosen(s.frame(QStringLiteral("Shape35"))));
    QVERIFY(isChosen(s.frame(QStringLiteral("Shape28"))));
    QCOMPARE(s.spelling("tyo"), QStringLiteral("cyo"));
    QCOMPARE(s.spelling("nn"), QStringLiteral("nn"));
    QCOMPARE(s.spelling("sya"), QStringLiteral("sya"));
}

void TestSettingsWindow::closingReturnsInputWithStopwatchRunning_data()
{
    // Both ways of closing must give the input back, so the rows are shared.
    reopeningShowsLastChoices_data();
}

void TestSettingsWindow::closingReturnsInputWithStopwatchRunning()
{
    QFETCH(QString, how);

    Setup s;
    QTimer *timer2 = s.f.game().stopwatchTimer();
    s.f.forceSlot(2);
    // Arms the game by calling the handler directly, so that Space can start it without a wait.
    s.f.game().onArmingTick();
    s.f.click(Qt::Key_Space);
    QVERIFY(timer2->isActive());
    QCOMPARE(QApplication::focusWidget(), s.f.answer());

    s.open();
    QVERIFY(!s.f.form().isEnabled());
    QVERIFY(timer2->isActive());
    int before = elapsedTenths(s.f.counters());
    // The stopwatch must go on counting behind the settings window. Only an increase is asked for,
    // so an extra real tick would not matter.
    tick(timer2);
    QVERIFY(elapsedTenths(s.f.counters()) > before);

    s.close(how);
    QVERIFY(s.f.form().isEnabled());
    QVERIFY(!s.settings()->isVisible());
    QVERIFY(timer2->isActive());
    // Read again, since the tick above has already moved the clock.
    before = elapsedTenths(s.f.counters());
    tick(timer2);
    QVERIFY(elapsedTenths(s.f.counters()) > before);

    // The answer box has the keys again, and the game takes the answer.
    QCOMPARE(s.f.form().focusWidget(), s.f.answer());
    // The answer to slot 2 in the default spellings tu and n.
    QTest::keyClicks(s.f.answer(), QStringLiteral("tunakan"));
    QCOMPARE(s.f.answer()->text(), QStringLiteral("tunakan"));
    s.f.click(Qt::Key_Return);
    QCOMPARE(s.f.counters().solvedCount, 1);
}

void TestSettingsWindow::disabledMainWindowIgnoresInput_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<QString>("input");

    // The one row without a running game: Space would start it if it got through.
    QTest::newRow("Space while armed") << false << "Space";
    QTest::newRow("Return with the right answer") << true << "Return";
    QTest::newRow("keypad Enter with the right answer") << true << "Enter";
    QTest::newRow("typing into the answer box") << true << "type";
    QTest::newRow("Backspace in the answer box") << true << "Backspace";
    QTest::newRow("click on OK") << true << "ok";
    QTest::newRow("click on the settings button") << true << "settings";
}

void TestSettingsWindow::disabledMainWindowIgnoresInput()
{
    QFETCH(bool, gameRunning);
    QFETCH(QString, input);

    Setup s;
    // Arms the game in every row, so the Space row has something to start.
    s.f.game().onArmingTick();
    if (gameRunning) {
        s.f.forceSlot(2);
        s.f.startGame();
        // Puts the right answer in the box, so that Return, Enter or OK would be scored if the
        // main window took them.
        s.f.typeTarget();
    }
    s.open();

    // A copy, unlike the reference taken after the input, so it keeps the old values.
    const GameCounters before = s.f.counters();
    const QString target = s.f.caption("Label78");
    const QString question = s.f.caption("Label138");
    const QString answer = s.f.answer()->text();
    const QString score = s.f.score();
    const int beeps = s.f.beeper.count;
    const auto mark = s.f.game().answerMark();
    const bool timer2Active = s.f.game().stopwatchTimer()->isActive();

    if (input == u"Space") {
        s.f.click(Qt::Key_Space);
    } else if (input == u"Return") {
        s.f.click(Qt::Key_Return);
    } else if (input == u"Enter") {
        // Carries the keypad modifier, as the keypad's Enter does, on both the press and the
        // release.
        s.f.press(Qt::Key_Enter, Qt::KeypadModifier);
        s.f.release(Qt::Key_Enter, Qt::KeypadModifier);
    } else if (input == u"type") {
        // Tries two ways in, keys sent to the answer box and the fixture's own click, as the text
        // must not change by either.
        QTest::keyClicks(s.f.answer(), QStringLiteral("x"));
        s.f.click(Qt::Key_X);
    } else if (input == u"Backspace") {
        QTest::keyClick(s.f.answer(), Qt::Key_Backspace);
        s.f.click(Qt::Key_Backspace);
    } else if (input == u"ok") {
        QTest::mouseClick(s.f.okButton(), Qt::LeftButton);
    } else {
        // The remaining input, "settings": the button is clicked a second time while its window is
        // already open.
        QTest::mouseClick(s.f.find<QPushButton>("Command1"), Qt::LeftButton);
    }

    const GameCounters &after = s.f.counters();
    // Would change if Space had started the game; the counters below cover a scored answer and a
    // new draw.
    QCOMPARE(after.waitingForStart, before.waitingForStart);
    QCOMPARE(after.solvedCount, before.solvedCount);
    QCOMPARE(after.creditedChars, before.creditedChars);
    QCOMPARE(after.score, before.score);
    QCOMPARE(elapsedTenths(after), elapsedTenths(before));
    QCOMPARE(after.drawSlot, before.drawSlot);
    QCOMPARE(s.f.caption("Label78"), target);
    QCOMPARE(s.f.caption("Label138"), question);
    QCOMPARE(s.f.answer()->text(), answer);
    QCOMPARE(s.f.score(), score);
    // A refused key must not beep either.
    QCOMPARE(s.f.beeper.count, beeps);
    QVERIFY(s.f.game().answerMark() == mark);
    QCOMPARE(s.f.game().stopwatchTimer()->isActive(), timer2Active);
    // The settings window must still be open, so the checks above were made with the main window
    // disabled throughout.
    QVERIFY(!s.f.form().isEnabled());
    QVERIFY(s.settings()->isVisible());
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
