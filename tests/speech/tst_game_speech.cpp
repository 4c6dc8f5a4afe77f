#include "speech/Announcer.h"
#include "speech/GameSpeech.h"
#include "speech/ScreenReaderNotice.h"
#include "support/GameWindowFixture.h"
#include "support/KeySteps.h"
#include "support/NativeScanCodes.h"
#include "support/ScreenReaderProbe.h"

#include <QAccessible>
#include <QImage>

using namespace quorave;
using namespace quorave::testing;

// The main window by ear: what is announced at each step of a game, what
// the answer box's description holds, and what the values read as. The
// focus stays in the answer box, and nothing that is drawn changes.
class TestGameSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void announcements_data();
    void announcements();
    void heldEnterSaysAWrongAnswerOnce();
    void wrongAnswerSaidAgain_data();
    void wrongAnswerSaidAgain();
    void wrongAnswerSaysWhatWasTyped_data();
    void wrongAnswerSaysWhatWasTyped();
    void newGameRenamesEverySplitRow();
    void valuesReadWhole();
    void mainWindowReadsInOrder();
    void nothingSaidWithoutAScreenReader();
    void announcingDrawsNothing();
};

namespace {

struct SpokenGame {
    SpokenGame()
        : speech(f.form(), f.game())
    {
        // Course c: slot 3 is UFJ銀行, slot 5 the next sentence.
        for (int slot : {3, 5, 7, 9, 11, 13, 15})
            f.forceSlot(slot);
    }

    // The words said once the event at hand is over.
    QStringList said()
    {
        QCoreApplication::processEvents();
        return probe.takeAnnouncements();
    }
    // The words of the sentence on screen.
    QString sentenceWords()
    {
        return QStringLiteral("問題%1。%2。%3")
            .arg(QString::number(f.counters().solvedCount + 1), f.caption("Label76"), f.caption("Label78"));
    }
    QString description() { return f.answer()->accessibleDescription(); }
    void solveByEnter()
    {
        f.typeTarget();
        f.click(Qt::Key_Return);
    }

    ScreenReaderProbe probe;
    GameWindowFixture f;
    GameSpeech speech;
};

// A wrong answer's words for the sentence UFJ銀行: where the screen reader
// cannot read the answer box (a web page), they say what was typed.
QString wrongWords(const QString &typed)
{
    if (screenReaderReadsWindows())
        return QStringLiteral("答えが違います。UFJginkou");
    return QStringLiteral("答えが違います。入力 %1。UFJginkou").arg(typed);
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

void TestGameSpeech::init()
{
    // A steady text cursor, so that two pictures of the window compare.
    QApplication::setCursorFlashTime(0);
}

void TestGameSpeech::announcements_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("game start") << "start";
    QTest::newRow("right answer") << "right";
    QTest::newRow("wrong answer") << "wrong";
    QTest::newRow("OK draw") << "ok";
    QTest::newRow("game end") << "end";
    QTest::newRow("a new game") << "again";
}

void TestGameSpeech::announcements()
{
    QFETCH(QString, step);

    SpokenGame g;
    GameWindowFixture &f = g.f;
    f.startGame();
    QStringList expected{QStringLiteral("問題1。UFJ銀行。UFJginkou")};
    QString description = expected.front();
    if (step != u"start") {
        QCOMPARE(g.said(), expected);
        if (step == u"right") {
            g.solveByEnter();
            expected = {g.sentenceWords()};
            description = expected.front();
        } else if (step == u"wrong") {
            f.answer()->setText(QStringLiteral("UFJginko"));
            f.press(Qt::Key_Return);
            expected = {wrongWords(QStringLiteral("UFJginko"))};
        } else if (step == u"ok") {
            f.typeTarget();
            QTest::mouseClick(f.okButton(), Qt::LeftButton);
            expected = {g.sentenceWords()};
            description = expected.front();
            QCOMPARE(f.counters().solvedCount, 1);
        } else {
            for (int i = 0; i < 5; ++i)
                g.solveByEnter();
            f.ticks(125);
            g.said();
            // The sixth right answer draws once more at the press; the
            // game ends at the release, and that is what is said.
            f.typeTarget();
            f.press(Qt::Key_Return);
            QCOMPARE(g.said(), QStringList{});
            f.release(Qt::Key_Return);
            QCOMPARE(f.counters().waitingForStart, flagTrue);
            expected = {QStringLiteral("ゲーム終了。Final check 00分12秒04。%1。ｽﾍﾟｰｽｷｰでもう一度").arg(f.score())};
            description.clear();
            if (step == u"again") {
                QCOMPARE(g.said(), expected);
                f.click(Qt::Key_Space);
                expected = {g.sentenceWords()};
                QVERIFY(expected.front().startsWith(u"問題1。"));
                description = expected.front();
            }
        }
    }
    QCOMPARE(g.said(), expected);
    QCOMPARE(g.description(), description);
    // The focus never leaves the answer box for the words.
    if (f.answer()->isEnabled())
        QCOMPARE(focusName(&f.form()), QStringLiteral("Text1"));
    QCOMPARE(g.speech.announcer().words(), expected.back());
}

// Enter held down after a wrong answer beeps at every repeated press; the
// words come once.
void TestGameSpeech::heldEnterSaysAWrongAnswerOnce()
{
    SpokenGame g;
    g.f.startGame();
    g.said();
    g.f.answer()->setText(QStringLiteral("x"));
    g.f.sendKey(QEvent::KeyPress, Qt::Key_Return, scan::enter);
    for (int i = 0; i < 10; ++i)
        g.f.sendKey(QEvent::KeyPress, Qt::Key_Return, scan::enter, true);
    QCOMPARE(g.said(), QStringList{wrongWords(QStringLiteral("x"))});
    QCOMPARE(g.f.beeper.take(), 2 * 11);
}

// Past a held Enter's repeats, a wrong answer is said each time it is
// given: the same one again after a pause, another one at once.
void TestGameSpeech::wrongAnswerSaidAgain_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("the same after a pause") << QStringLiteral("UFJginko") << 600;
    QTest::newRow("another at once") << QStringLiteral("UFJginkoo") << 0;
}

void TestGameSpeech::wrongAnswerSaidAgain()
{
    QFETCH(QString, second);
    QFETCH(int, pauseMs);
    SpokenGame g;
    GameWindowFixture &f = g.f;
    f.startGame();
    g.said();
    f.answer()->setText(QStringLiteral("UFJginko"));
    f.click(Qt::Key_Return);
    QCOMPARE(g.said(), QStringList{wrongWords(QStringLiteral("UFJginko"))});
    // Longer than a held Enter's first repeat takes.
    QTest::qWait(pauseMs);
    f.answer()->setText(second);
    f.click(Qt::Key_Return);
    QCOMPARE(g.said(), QStringList{wrongWords(second)});
}

// What a wrong answer says on each platform: on a desktop the screen
// reader reads the answer box itself; in a web page the words say what the
// box held (an empty box is never judged).
void TestGameSpeech::wrongAnswerSaysWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("page");
    // clang-format off
    QTest::newRow("a word") << "UFJginko" << "答えが違います。UFJginkou" << "答えが違います。入力 UFJginko。UFJginkou";
    QTest::newRow("one letter") << "x" << "答えが違います。UFJginkou" << "答えが違います。入力 x。UFJginkou";
    // clang-format on
}

void TestGameSpeech::wrongAnswerSaysWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, desktop);
    QFETCH(QString, page);
    SpokenGame g;
    g.f.startGame();
    g.said();
    g.f.answer()->setText(typed);
    g.f.click(Qt::Key_Return);
    QCOMPARE(g.said(), QStringList{screenReaderReadsWindows() ? desktop : page});
}

// A new game zeroes all six split-time rows: a screen reader is told that
// each of them changed.
void TestGameSpeech::newGameRenamesEverySplitRow()
{
    SpokenGame g;
    GameWindowFixture &f = g.f;
    f.startGame();
    for (int i = 0; i < 6; ++i) {
        f.ticks(13);
        g.solveByEnter();
    }
    QCOMPARE(f.counters().waitingForStart, flagTrue);
    g.probe.take();
    f.click(Qt::Key_Space);
    QCoreApplication::processEvents();
    QList<QObject *> renamed;
    const auto events = g.probe.take();
    for (const auto &seen : events) {
        if (seen.type == QAccessible::NameChanged)
            renamed << seen.object;
    }
    const char *rows[] = {"Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7"};
    for (const char *row : rows) {
        QVERIFY2(renamed.contains(f.find<QWidget>(row)), row);
        QVERIFY(accessibleName(f.find<QWidget>(row)).endsWith(QStringLiteral("00分00秒00")));
    }
}

void TestGameSpeech::valuesReadWhole()
{
    SpokenGame g;
    GameWindowFixture &f = g.f;
    QCOMPARE(accessibleName(f.label("Label75")), QStringLiteral("問題."));
    f.startGame();
    f.ticks(124);
    QCOMPARE(accessibleName(f.label("Label75")), QStringLiteral("問題1"));
    QCOMPARE(accessibleName(f.label("Label70")), QStringLiteral("タイム 00分12秒03"));
    g.probe.take();
    g.solveByEnter();
    QCOMPARE(accessibleName(f.find<QWidget>("Picture2")), QStringLiteral("1st check 00分12秒03"));
    QCOMPARE(accessibleName(f.find<QWidget>("Picture3")), QStringLiteral("2nd check 00分00秒00"));
    QCOMPARE(accessibleName(f.label("Label75")), QStringLiteral("問題2"));
    // Screen readers are told that the row and the number changed.
    QList<QObject *> renamed;
    const auto events = g.probe.take();
    for (const auto &seen : events) {
        if (seen.type == QAccessible::NameChanged)
            renamed << seen.object;
    }
    QVERIFY(renamed.contains(f.find<QWidget>("Picture2")));
    QVERIFY(renamed.contains(f.label("Label75")));

    // The stopwatch covers its eight labels; a row its heading and digits.
    QAccessibleInterface *stopwatch = QAccessible::queryAccessibleInterface(f.label("Label70"));
    const QRect tenths(f.label("Label74")->mapToGlobal(QPoint(0, 0)), f.label("Label74")->size());
    QVERIFY(stopwatch->rect().contains(tenths));
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(f.find<QWidget>("Picture2"));
    QCOMPARE(row->childCount(), 0);
    QVERIFY(row->rect().contains(f.label("Label83")->mapToGlobal(QPoint(1, 1))));

    QAccessibleInterface *keyboard = QAccessible::queryAccessibleInterface(f.form().keyboardFrame());
    QCOMPARE(keyboard->childCount(), 0);
    QCOMPARE(keyboard->role(), QAccessible::Graphic);
    QCOMPARE(keyboard->text(QAccessible::Name), QStringLiteral("キーボード"));
}

namespace {

// The names of what a screen reader reads in the window, in tree order:
// every object with a name and no children.
void leaves(QAccessibleInterface *iface, QStringList &out)
{
    if (iface->state().invisible)
        return;
    if (iface->childCount() == 0) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty())
            out << name;
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), i);
        leaves(child, out);
    }
}

} // namespace

void TestGameSpeech::mainWindowReadsInOrder()
{
    SpokenGame g;
    g.f.startGame();
    g.said();
    QStringList read;
    leaves(QAccessible::queryAccessibleInterface(&g.f.form()), read);
    QCOMPARE(read,
             (QStringList{QStringLiteral("入力設定"), QStringLiteral("レベル設定"), QStringLiteral("SCORE：0"),
                          QStringLiteral("問題1"), QStringLiteral("UFJ銀行"), QStringLiteral("UFJginkou"),
                          QStringLiteral("タイム 00分00秒00"), QStringLiteral("OK"),
                          QStringLiteral("答え（ローマ字を半角英数で入力）"), QStringLiteral("キーボード"),
                          QStringLiteral("1st check 00分00秒00"), QStringLiteral("2nd check 00分00秒00"),
                          QStringLiteral("3rd check 00分00秒00"), QStringLiteral("4th check 00分00秒00"),
                          QStringLiteral("5th check 00分00秒00"), QStringLiteral("Final check 00分00秒00"),
                          QStringLiteral("問題1。UFJ銀行。UFJginkou")}));
}

void TestGameSpeech::nothingSaidWithoutAScreenReader()
{
    if (screenReaderMayListen())
        QSKIP("a web page cannot tell whether a screen reader listens: its live region takes every announcement");
    GameWindowFixture f;
    GameSpeech speech(f.form(), f.game());
    auto *announcer = f.form().findChild<Announcer *>();
    QVERIFY(announcer);
    f.forceSlot(3);
    f.startGame();
    f.answer()->setText(QStringLiteral("x"));
    f.click(Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(announcer->isHidden());
    QCOMPARE(announcer->words(), QString());
    // The description is there for a screen reader that starts later.
    QCOMPARE(f.answer()->accessibleDescription(), QStringLiteral("問題1。UFJ銀行。UFJginkou"));
}

// The window looks the same to the pixel with the words shown and without
// anything of speech at all.
void TestGameSpeech::announcingDrawsNothing()
{
    GameWindowFixture f;
    f.forceSlot(3);
    f.startGame();
    f.ticks(37);
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    const QImage before = f.form().grab().toImage();

    ScreenReaderProbe probe;
    GameSpeech speech(f.form(), f.game());
    speech.announcer().announce(QStringLiteral("問題1。UFJ銀行。UFJginkou"));
    QCoreApplication::processEvents();
    QVERIFY(speech.announcer().isVisible());
    QCOMPARE(probe.takeAnnouncements().size(), 1);
    QCOMPARE(f.form().grab().toImage(), before);
}

QTEST_MAIN(TestGameSpeech)
#include "tst_game_speech.moc"
