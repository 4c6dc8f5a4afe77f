#include "support/GameWindowFixture.h"
#include "support/NativeScanCodes.h"

using namespace quorave;
using namespace quorave::testing;

// The game's choreography on a real main window: arming, start, judging,
// split times, the end and the stopwatch, with beeps counted. Every press
// of Enter or Space also beeps once for its key cap.
class TestGameWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadedState();
    void namedWidgets();
    void captionsArePlainText();
    void answerBoxTakesNoInputMethod();
    void armingTimerStopsAfterItsTick();
    void enterBeforeTheFirstGame();
    void spacePressAndRelease();
    void autoRepeatedSpace();
    void correctAnswerFillsLapRow();
    void wrongAnswerPenalty();
    void emptiedRedBoxStillCostsAtRelease();
    void lapRowFilledOncePerSentence();
    void keypadEnterCountsAsEnter();
    void typedSpaceDuringGameReachesTheBox();
    void sixthAnswerEndsTheGame();
    void repeatedEndStepsAfterTheEnd();
    void newGameAfterTheEnd();
    void okButtonSolvesWithoutWritingScoreOrRows();
    void twoOkSolvesBeforeARelease();
    void sixthOkSolveEndsAtTheNextRelease();
    void firstTickShowsZeros();
    void displayKeepsLastTimeUntilFirstTick();
    void rolloverPenaltyAtPress();
    void timeCap();
    void noCourseDrawsNothing();
    void okButtonAloneSaturates();
    void solvedSentenceLeavesNoUndoHistory_data();
    void solvedSentenceLeavesNoUndoHistory();
    void releaseWithoutItsPress_data();
    void releaseWithoutItsPress();
};

namespace {
QString zeros()
{
    return QStringLiteral("00,00,00");
}

// Solves the sentence on screen with Enter.
void solveWithEnter(GameWindowFixture &f)
{
    f.typeTarget();
    f.click(Qt::Key_Return);
}

// Everything a key could change that the player sees or hears, in one line.
QString gameState(GameWindowFixture &f)
{
    QStringList state;
    const auto shown = [&f](const char *name) { return f.label(name)->isVisibleTo(&f.form()) ? "shown" : "hidden"; };
    for (const char *name : {"Label79", "Label80", "Label137", "Label138"})
        state << QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(shown(name)));
    for (const char *name : {"Label138", "Label76", "Label78", "tokuten"})
        state << QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), f.caption(name));
    for (int row = 1; row <= 6; ++row)
        state << f.lapRow(row);
    state << QStringLiteral("waiting %1").arg(int(f.counters().waitingForStart))
          << QStringLiteral("solved %1").arg(int(f.counters().solvedCount))
          << QStringLiteral("score %1").arg(int(f.counters().score))
          << QStringLiteral("stopwatch %1").arg(QLatin1String(f.game().stopwatchTimer()->isActive() ? "on" : "off"))
          << QStringLiteral("box %1").arg(QLatin1String(f.answer()->isEnabled() ? "on" : "off"))
          << QStringLiteral("beeps %1").arg(f.beeper.take());
    return state.join(QStringLiteral("; "));
}
} // namespace

void TestGameWindow::loadedState()
{
    GameWindowFixture f;
    QCOMPARE(f.form().windowTitle(), QStringLiteral("QUORAVE"));
    QCOMPARE(f.form().size(), QSize(591, 367));
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    QVERIFY(!f.answer()->isEnabled());
    QVERIFY(f.okButton()->isEnabled());
    for (const char *shown : {"Label79", "Label80", "Label81", "Label82"})
        QVERIFY2(f.label(shown)->isVisibleTo(&f.form()), shown);
    QVERIFY(!f.label("Label137")->isVisibleTo(&f.form()));
    QVERIFY(!f.label("Label138")->isVisibleTo(&f.form()));
    QCOMPARE(f.caption("Label138"), QStringLiteral("0"));
    QCOMPARE(f.score(), QStringLiteral("SCORE："));
    QCOMPARE(f.caption("Label81"), QStringLiteral("・答えは英数半角で打ち込んでください。"));
    QCOMPARE(f.caption("Label79"), QStringLiteral("ｽﾍﾟｰｽｷｰでｽﾀｰﾄ"));
    QCOMPARE(f.caption("Label137"), QStringLiteral("ｽﾍﾟｰｽｷｰでもう一度"));
    QVERIFY(f.game().armingTimer()->isActive());
    QVERIFY(!f.game().stopwatchTimer()->isActive());
    QCOMPARE(f.game().stopwatchTimer()->interval(), 100);
    QCOMPARE(f.game().stopwatchTimer()->timerType(), Qt::PreciseTimer);
    for (int row = 0; row < 6; ++row)
        QCOMPARE(
            f.form().findChild<QWidget *>(QStringLiteral("Picture%1").arg(row + 2))->findChildren<QLabel *>().size(),
            8);
    QCOMPARE(f.caption("Label93"), QStringLiteral("Final check"));
    QCOMPARE(f.label("Label93")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.label("Label129")->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    // Places in twips at 15 to a pixel.
    QCOMPARE(f.find<QWidget>("Picture1")->geometry(), QRect(8, 32, 417, 193));
    QCOMPARE(f.find<QWidget>("Text1")->geometry(), QRect(240, 144, 145, 18));
    QCOMPARE(f.find<QWidget>("Frame2")->geometry(), QRect(432, 0, 153, 361));
}

void TestGameWindow::namedWidgets()
{
    GameWindowFixture f;
    QCOMPARE(f.form().objectName(), QStringLiteral("form1"));
    QStringList names = {"Command1", "Command2", "Frame1",   "Frame2",  "Frame3",  "Picture1", "tokuten",
                         "Label75",  "Label76",  "Label77",  "Label78", "Label79", "Label80",  "Label81",
                         "Label82",  "Label137", "Label138", "Text1",   "Line1",   "Line2",    "Shape2",
                         "Label83",  "Label85",  "Label87",  "Label89", "Label91", "Label93"};
    for (int n = 67; n <= 74; ++n)
        names << QStringLiteral("Label%1").arg(n);
    for (int n : {84, 86, 88, 90, 92, 94, 95, 96})
        names << QStringLiteral("Label%1").arg(n);
    for (int n = 97; n <= 136; ++n)
        names << QStringLiteral("Label%1").arg(n);
    for (int n = 2; n <= 7; ++n)
        names << QStringLiteral("Picture%1").arg(n);
    for (const QString &name : std::as_const(names))
        QVERIFY2(f.form().findChild<QObject *>(name), qPrintable(name));
    QCOMPARE(f.game().armingTimer()->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(f.game().stopwatchTimer()->objectName(), QStringLiteral("Timer2"));
}

void TestGameWindow::captionsArePlainText()
{
    GameWindowFixture f;
    const auto labels = f.form().findChildren<QLabel *>();
    // Without this check the loop below would pass on an empty list.
    QVERIFY(!labels.isEmpty());
    // A QLabel left at its default format guesses from the text whether it is rich text, so a
    // caption that looks like markup would be drawn as markup.
    for (const QLabel *label : labels)
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

void TestGameWindow::answerBoxTakesNoInputMethod()
{
    GameWindowFixture f;
    // The box is disabled until a game is prepared, so the query is made during a game, when the
    // box is enabled and could really take input.
    f.startGame();
    QVERIFY(!f.answer()->testAttribute(Qt::WA_InputMethodEnabled));
    // Asks the box the way the platform's input method does, so the answer is checked as well as
    // the attribute.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(f.answer(), &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
}

void TestGameWindow::armingTimerStopsAfterItsTick()
{
    GameWindowFixture f;
    // Runs the event loop until the real timer has fired. Other tests call onArmingTick()
    // themselves and need no wait.
    QTRY_COMPARE(f.counters().waitingForStart, flagTrue);
    // Its later ticks would change nothing: no timer stays awake.
    QVERIFY(!f.game().armingTimer()->isActive());
}

void TestGameWindow::enterBeforeTheFirstGame()
{
    GameWindowFixture f;
    // Puts the window into the waiting state at once, as the timer's own tick would.
    f.game().onArmingTick();
    f.press(Qt::Key_Return);
    // The press writes the score even with no game running, so the caption gains its 0 here. The
    // single beep is the key cap's: nothing is judged wrong, and the release adds neither a beep
    // nor a solve.
    QCOMPARE(f.score(), QStringLiteral("SCORE：0"));
    QCOMPARE(f.beeper.take(), 1);
    f.release(Qt::Key_Return);
    QCOMPARE(f.score(), QStringLiteral("SCORE：0"));
    QCOMPARE(int(f.counters().solvedCount), 0);
    QCOMPARE(f.beeper.take(), 0);
}

void TestGameWindow::spacePressAndRelease()
{
    GameWindowFixture f;
    f.game().onArmingTick();
    // Chooses the sentence that the release will draw, so the captions and the credit below are
    // known in advance.
    f.forceSlot(2);

    f.press(Qt::Key_Space);
    // One beep for the key cap and one for preparing the game.
    QCOMPARE(f.beeper.take(), 2);
    QVERIFY(f.answer()->isEnabled());
    QVERIFY(!f.game().armingTimer()->isActive());
    for (const char *hidden : {"Label79", "Label80", "Label81", "Label82"})
        QVERIFY2(!f.label(hidden)->isVisibleTo(&f.form()), hidden);
    QCOMPARE(f.caption("Label138"), QStringLiteral("1"));
    QVERIFY(f.label("Label138")->isVisibleTo(&f.form()));
    // The press only prepares. The flag stays true and the stopwatch stays still until the key
    // comes up, so a held key cannot start the clock.
    QCOMPARE(f.counters().waitingForStart, flagTrue);
    QVERIFY(!f.game().stopwatchTimer()->isActive());

    f.release(Qt::Key_Space);
    QCOMPARE(f.beeper.take(), 0);
    QVERIFY(f.game().stopwatchTimer()->isActive());
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    QCOMPARE(f.score(), QStringLiteral("SCORE：0"));
    QCOMPARE(f.caption("Label76"), QStringLiteral("ツナ缶"));
    QCOMPARE(f.caption("Label78"), QStringLiteral("tunakan"));
    QCOMPARE(f.label("Label76")->font().pointSize(), 20);
    // The credit is the length of the drawn answer, added when it is drawn and not when it is
    // solved: "tunakan" has 7 characters.
    QCOMPARE(int(f.counters().creditedChars), 7);
    QCOMPARE(int(f.counters().drawSlot), 2);
    QVERIFY(f.answer()->isEnabled());
    QCOMPARE(f.form().focusWidget(), f.answer());
    QVERIFY(!f.label("Label137")->isVisibleTo(&f.form()));
    // The answer box keeps the system's text colour until a correct answer.
    QCOMPARE(f.game().answerMark(), GameController::AnswerMark::None);
}

void TestGameWindow::autoRepeatedSpace()
{
    GameWindowFixture f;
    f.game().onArmingTick();
    f.sendKey(QEvent::KeyPress, Qt::Key_Space, scan::space);
    // The last argument marks the events as auto-repeat. The order is release then press, so the
    // key is still down when the loop ends.
    for (int i = 0; i < 3; ++i) {
        f.sendKey(QEvent::KeyRelease, Qt::Key_Space, scan::space, true);
        f.sendKey(QEvent::KeyPress, Qt::Key_Space, scan::space, true);
    }
    // Each repeated press prepares again; the repeat's releases start nothing.
    QCOMPARE(f.beeper.take(), 8);
    QCOMPARE(f.counters().waitingForStart, flagTrue);
    QVERIFY(!f.game().stopwatchTimer()->isActive());
    f.sendKey(QEvent::KeyRelease, Qt::Key_Space, scan::space);
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    QVERIFY(f.game().stopwatchTimer()->isActive());
}

void TestGameWindow::correctAnswerFillsLapRow()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    f.ticks(25);
    f.forceSlot(23);
    f.typeTarget();

    f.press(Qt::Key_Return);
    QCOMPARE(f.beeper.take(), 1);
    QCOMPARE(f.answer()->text(), QString());
    QCOMPARE(int(f.counters().solvedCount), 1);
    QCOMPARE(f.caption("Label76"), QStringLiteral("モミアゲ"));
    QCOMPARE(f.caption("Label78"), QStringLiteral("momiage"));
    QCOMPARE(f.answerColor(), QColor(0, 0, 0));
    // The press shows the score of the last tick, without the new credit.
    QCOMPARE(f.score(), QStringLiteral("SCORE：%1").arg(8 * 50 - 50 * 0));
    QCOMPARE(int(f.counters().creditedChars), 8 + 7);
    QCOMPARE(f.caption("Label138"), QStringLiteral("1"));

    f.release(Qt::Key_Return);
    QCOMPARE(f.label("Label96")->parentWidget()->objectName(), QStringLiteral("Picture2"));
    QCOMPARE(f.caption("Label69"), QStringLiteral("2"));
    QCOMPARE(f.caption("Label74"), QStringLiteral("4"));
    QCOMPARE(f.caption("Label90"), QStringLiteral("2")); // row 1, seconds
    QCOMPARE(f.caption("Label84"), QStringLiteral("4")); // row 1, tenths
    QCOMPARE(f.caption("Label86"), QStringLiteral("0")); // row 1, fixed digit
    QCOMPARE(f.caption("Label94"), QStringLiteral(","));
    QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
    QCOMPARE(f.caption("Label97"), QStringLiteral("0")); // row 2 untouched
}

void TestGameWindow::wrongAnswerPenalty()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    f.ticks(3);
    f.answer()->setText(QStringLiteral("mononok"));

    f.press(Qt::Key_Return);
    // The key cap's beep and the one for the wrong answer. The text stays in the box so that it
    // can be corrected.
    QCOMPARE(f.beeper.take(), 2);
    QCOMPARE(f.answerColor(), QColor(255, 0, 0));
    QCOMPARE(f.answer()->text(), QStringLiteral("mononok"));
    // The press shows the score before the cost, 8 * 50 = 400. The release takes 200 off and shows
    // the result.
    QCOMPARE(f.score(), QStringLiteral("SCORE：400"));
    f.release(Qt::Key_Return);
    QCOMPARE(f.score(), QStringLiteral("SCORE：200"));
    QCOMPARE(f.caption("Label138"), QStringLiteral("1"));
    QCOMPARE(f.caption("Label96") + f.caption("Label84"), QStringLiteral("00"));

    // The next tick recomputes the score: the 200 is gone at the next press.
    f.ticks(1);
    f.answer()->setText(QStringLiteral("mononoke"));
    f.forceSlot(1);
    f.press(Qt::Key_Return);
    QCOMPARE(f.beeper.take(), 1);
    QCOMPARE(f.score(), QStringLiteral("SCORE：400"));
    QCOMPARE(f.answerColor(), QColor(0, 0, 0));
    f.release(Qt::Key_Return);
    // The correct answer turned the mark from red to black at the press, so this release costs
    // nothing.
    QCOMPARE(f.score(), QStringLiteral("SCORE：400"));
}

void TestGameWindow::emptiedRedBoxStillCostsAtRelease()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    f.ticks(1);
    f.answer()->setText(QStringLiteral("x"));
    f.click(Qt::Key_Return);
    QCOMPARE(f.beeper.take(), 2);
    // Emptying the box does not clear the red mark. The next press finds nothing to judge and
    // beeps for its cap alone, but the release goes by the mark and charges again.
    f.answer()->clear();
    f.press(Qt::Key_Return);
    QCOMPARE(f.beeper.take(), 1);
    QCOMPARE(f.score(), QStringLiteral("SCORE：200"));
    f.release(Qt::Key_Return);
    // No tick came between the two releases to recompute the score, so the costs add up: 400 - 200
    // - 200 = 0.
    QCOMPARE(f.score(), QStringLiteral("SCORE：0"));
}

void TestGameWindow::lapRowFilledOncePerSentence()
{
    GameWindowFixture f;
    f.startGame();
    f.ticks(12);
    solveWithEnter(f);
    QCOMPARE(f.lapRow(1), QStringLiteral("00,01,01"));
    f.ticks(40);
    for (int i = 0; i < 3; ++i) {
        f.answer()->setText(QStringLiteral("wrong"));
        f.click(Qt::Key_Return);
        f.answer()->clear();
        f.click(Qt::Key_Return);
    }
    QCOMPARE(f.lapRow(1), QStringLiteral("00,01,01"));
    QCOMPARE(f.lapRow(2), zeros());
    QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
}

void TestGameWindow::keypadEnterCountsAsEnter()
{
    GameWindowFixture f;
    f.startGame();
    f.typeTarget();
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so both codes must
    // be handled, at the press and at the release.
    f.press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(int(f.counters().solvedCount), 1);
    f.release(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
}

void TestGameWindow::typedSpaceDuringGameReachesTheBox()
{
    GameWindowFixture f;
    f.startGame();
    f.beeper.take();
    f.click(Qt::Key_Space);
    QCOMPARE(f.answer()->text(), QStringLiteral(" "));
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    // Just the key cap's beep: preparing a game would have added a second one.
    QCOMPARE(f.beeper.take(), 1);
}

void TestGameWindow::sixthAnswerEndsTheGame()
{
    GameWindowFixture f;
    f.startGame();
    for (int i = 0; i < 5; ++i) {
        f.ticks(10);
        solveWithEnter(f);
    }
    QCOMPARE(f.caption("Label138"), QStringLiteral("6"));
    QCOMPARE(f.beeper.take(), 5);
    f.ticks(10);
    f.forceSlot(9);
    f.typeTarget();
    f.press(Qt::Key_Return);
    // The press draws the next sentence as usual.
    QCOMPARE(f.caption("Label78"), QStringLiteral("samidare"));
    f.game().stopwatchTimer()->start();
    f.release(Qt::Key_Return);

    QCOMPARE(f.beeper.take(), 2); // the press's cap, then the end
    QCOMPARE(f.lapRow(6), QStringLiteral("00,05,09"));
    QVERIFY(!f.game().stopwatchTimer()->isActive());
    QVERIFY(!f.okButton()->isEnabled());
    QVERIFY(!f.answer()->isEnabled());
    QCOMPARE(f.caption("Label76"), QString());
    QCOMPARE(f.caption("Label78"), QString());
    QCOMPARE(f.counters().waitingForStart, flagTrue);
    QVERIFY(f.label("Label137")->isVisibleTo(&f.form()));
    QCOMPARE(f.caption("Label138"), QString());
    QVERIFY(f.label("Label138")->isVisibleTo(&f.form()));
    QCOMPARE(f.lapRow(5), QStringLiteral("00,04,09"));
    QCOMPARE(f.lapRow(1), QStringLiteral("00,00,09"));
}

void TestGameWindow::repeatedEndStepsAfterTheEnd()
{
    GameWindowFixture f;
    f.startGame();
    for (int i = 0; i < 6; ++i) {
        f.ticks(7);
        solveWithEnter(f);
    }
    f.beeper.take();
    const QString score = f.score();
    const QString finalTime = f.caption("Label134") + f.caption("Label136");
    // The solved count stays at 6 after the end, so each release of Enter runs the end step and
    // its beep again. Score and final time must not change.
    for (int i = 0; i < 3; ++i) {
        f.press(Qt::Key_Return);
        QCOMPARE(f.beeper.take(), 1);
        QCOMPARE(f.score(), score);
        f.release(Qt::Key_Return);
        QCOMPARE(f.beeper.take(), 1);
        QCOMPARE(f.score(), score);
    }
    QCOMPARE(f.caption("Label134") + f.caption("Label136"), finalTime);
    QVERIFY(f.label("Label137")->isVisibleTo(&f.form()));
    QCOMPARE(int(f.counters().solvedCount), 6);
}

void TestGameWindow::newGameAfterTheEnd()
{
    GameWindowFixture f;
    f.startGame();
    for (int i = 0; i < 6; ++i) {
        f.ticks(13);
        solveWithEnter(f);
    }
    QVERIFY(f.caption("Label104") != QStringLiteral("0") || f.caption("Label101") != QStringLiteral("0"));
    f.beeper.take();
    f.press(Qt::Key_Space);
    QCOMPARE(f.beeper.take(), 2);
    QCOMPARE(f.caption("Label138"), QStringLiteral("1"));
    f.release(Qt::Key_Space);
    QVERIFY(f.game().stopwatchTimer()->isActive());
    int checked = 0;
    for (int row = 2; row <= 7; ++row) {
        const auto *box = f.form().findChild<QWidget *>(QStringLiteral("Picture%1").arg(row));
        const QList<QLabel *> digits = box->findChildren<QLabel *>();
        for (const QLabel *digit : digits) {
            if (digit->text() == QStringLiteral(","))
                continue;
            QCOMPARE(digit->text(), QStringLiteral("0"));
            ++checked;
        }
    }
    QCOMPARE(checked, 36);
    QVERIFY(!f.label("Label137")->isVisibleTo(&f.form()));
    QVERIFY(f.okButton()->isEnabled());
    // The stopwatch display shows the last game's time until the first tick.
    QCOMPARE(f.caption("Label69"), QStringLiteral("7"));
    f.ticks(1);
    QCOMPARE(f.caption("Label69"), QStringLiteral("0"));
}

void TestGameWindow::okButtonSolvesWithoutWritingScoreOrRows()
{
    GameWindowFixture f;
    f.startGame();
    f.ticks(5);
    f.typeTarget();
    // The button judges the answer as Enter does, but the score caption and the lap row are
    // written by the key's press and release, so both stay as they were.
    QTest::mouseClick(f.okButton(), Qt::LeftButton);
    QCOMPARE(int(f.counters().solvedCount), 1);
    QCOMPARE(f.score(), QStringLiteral("SCORE：0"));
    QCOMPARE(f.caption("Label84"), QStringLiteral("0"));
    QCOMPARE(f.caption("Label138"), QStringLiteral("1"));
    // The OK button never takes the focus from the answer box.
    QCOMPARE(f.form().focusWidget(), f.answer());
    f.ticks(3);
    // An Enter on the empty box is enough to catch up: its release sees a solved sentence without
    // a row and fills it with the time shown now, 0.7 after 8 ticks.
    f.click(Qt::Key_Return);
    QCOMPARE(f.caption("Label84"), QStringLiteral("7"));
    QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
}

void TestGameWindow::twoOkSolvesBeforeARelease()
{
    GameWindowFixture f;
    f.startGame();
    f.typeTarget();
    QTest::mouseClick(f.okButton(), Qt::LeftButton);
    f.typeTarget();
    QTest::mouseClick(f.okButton(), Qt::LeftButton);
    f.ticks(4);
    f.click(Qt::Key_Return);
    // Only the row of the latest solve is filled. Row 1 is skipped and keeps its zeros, row 2 gets
    // 0.3 after 4 ticks, and the number goes up by one, not by two.
    QCOMPARE(f.caption("Label84"), QStringLiteral("0"));
    QCOMPARE(f.caption("Label104"), QStringLiteral("3"));
    QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
}

void TestGameWindow::sixthOkSolveEndsAtTheNextRelease()
{
    GameWindowFixture f;
    f.startGame();
    for (int i = 0; i < 6; ++i) {
        f.typeTarget();
        QTest::mouseClick(f.okButton(), Qt::LeftButton);
    }
    QCOMPARE(int(f.counters().solvedCount), 6);
    // Six solves do not end the game by themselves. The end is checked when Enter comes up, so
    // until then the box stays open.
    QVERIFY(f.answer()->isEnabled());
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    f.beeper.take();
    f.click(Qt::Key_Return);
    // The press's key cap and the end.
    QCOMPARE(f.beeper.take(), 2);
    QVERIFY(!f.answer()->isEnabled());
    QCOMPARE(f.counters().waitingForStart, flagTrue);
}

void TestGameWindow::firstTickShowsZeros()
{
    GameWindowFixture f;
    f.forceSlot(12);
    f.startGame();
    f.ticks(1);
    // The tick writes the digits first and counts afterwards: the display reads zero while the
    // counter already holds 1.
    for (const char *digit : {"Label70", "Label67", "Label71", "Label69", "Label73", "Label74"})
        QCOMPARE(f.caption(digit), QStringLiteral("0"));
    QCOMPARE(int(f.counters().tenths), 1);
    QCOMPARE(int(f.counters().score), 10 * 50);
}

void TestGameWindow::displayKeepsLastTimeUntilFirstTick()
{
    GameWindowFixture f;
    f.startGame();
    f.ticks(123);
    QCOMPARE(f.caption("Label71") + f.caption("Label69") + f.caption("Label74"), QStringLiteral("122"));
    f.press(Qt::Key_Space); // a typed space, not a new game
    QCOMPARE(f.counters().waitingForStart, flagFalse);
}

void TestGameWindow::rolloverPenaltyAtPress()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    // The 600th tick completes a minute. Its carries take 520 off the freshly computed score, so
    // the press shows 400 - 520 = -120.
    f.ticks(600);
    f.click(Qt::Key_Return);
    QCOMPARE(f.score(), QStringLiteral("SCORE：%1").arg(8 * 50 - 520));
    // The deduction belongs to that one tick. The next has no carry and computes the full 400
    // again.
    f.ticks(1);
    f.click(Qt::Key_Return);
    QCOMPARE(f.score(), QStringLiteral("SCORE：400"));
}

void TestGameWindow::timeCap()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    // Run for real, so that the checks show the timer still active one tick before the cap and
    // stopped by the cap itself.
    f.game().stopwatchTimer()->start();
    f.ticks(53999);
    QVERIFY(f.game().stopwatchTimer()->isActive());
    // 53999 ticks display 89 minutes and 59.8 seconds. The next tick would bring 90 minutes, and
    // that is where the clock stops and its digits turn to nines.
    QCOMPARE(f.caption("Label70") + f.caption("Label67"), QStringLiteral("89"));
    f.ticks(1);
    QVERIFY(!f.game().stopwatchTimer()->isActive());
    for (const char *digit : {"Label70", "Label67", "Label71", "Label69", "Label74"})
        QCOMPARE(f.caption(digit), QStringLiteral("9"));
    // This digit is fixed and does not take part in the cap, so the lap row below ends in 09 and
    // not 99.
    QCOMPARE(f.caption("Label73"), QStringLiteral("0"));
    QCOMPARE(f.caption("Label68"), QStringLiteral("："));
    f.press(Qt::Key_Return);
    // The last tick's carries cost 6520, which leaves 400 - 6520 = -6120.
    QCOMPARE(f.score(), QStringLiteral("SCORE：%1").arg(8 * 50 - 6520));
    f.release(Qt::Key_Return);

    // The game goes on: answers are judged and rows take the capped time.
    solveWithEnter(f);
    QCOMPARE(f.caption("Label96") + f.caption("Label95") + f.caption("Label92") + f.caption("Label90")
                 + f.caption("Label86") + f.caption("Label84"),
             QStringLiteral("999909"));
    // A wrong answer now lowers the score for good.
    const int before = f.counters().score;
    f.answer()->setText(QStringLiteral("x"));
    f.click(Qt::Key_Return);
    // The wrong text is still in the box, so the second click is judged wrong too: two releases at
    // 200 each. With the clock stopped, no tick brings the points back.
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().score), before - 400);
}

void TestGameWindow::noCourseDrawsNothing()
{
    GameWindowFixture f;
    f.forceSlot(5);
    f.startGame();
    const QString sentence = f.caption("Label76");
    // Taken away after the first draw, so the sentence on screen can still be solved but nothing
    // can follow it.
    f.course.setCourse(std::nullopt);
    f.typeTarget();
    f.click(Qt::Key_Return);
    QCOMPARE(int(f.counters().solvedCount), 1);
    QCOMPARE(f.caption("Label76"), sentence);
    QCOMPARE(f.caption("Label78"), QStringLiteral("jiageya"));
    // The solve counts, but credit is added by a draw. With none, it stays at the 7 characters of
    // "jiageya".
    QCOMPARE(int(f.counters().creditedChars), 7);
    QCOMPARE(int(f.counters().drawSlot), 5);
}

// A game played with the OK button alone never ends and draws without end:
// the credit and the score stop at the 16-bit bound and the game goes on.
void TestGameWindow::okButtonAloneSaturates()
{
    GameWindowFixture f;
    f.startGame();
    for (int i = 0; i < 5000; ++i) {
        f.typeTarget();
        f.okButton()->click();
    }
    QCOMPARE(int(f.counters().creditedChars), 32767);
    f.ticks(1);
    // The credit times 50 would be 1638350, far beyond the bound, so the score is held at 32767.
    QCOMPARE(int(f.counters().score), 32767);
    f.ticks(9);
    // The tenth tick carries into the seconds and costs 50. It is taken off after the score was
    // limited, otherwise the result would still read 32767.
    QCOMPARE(int(f.counters().score), 32767 - 50);
    QCOMPARE(int(f.counters().solvedCount), 5000);
    f.typeTarget();
    f.okButton()->click();
    QCOMPARE(int(f.counters().solvedCount), 5001);
    QVERIFY(!f.caption("Label78").isEmpty());
}

void TestGameWindow::solvedSentenceLeavesNoUndoHistory_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("OK") << false;
}

// The answer box empties between sentences without keeping what was typed
// for the last one: endless play must not keep every sentence's typing.
void TestGameWindow::solvedSentenceLeavesNoUndoHistory()
{
    QFETCH(bool, byEnter);

    GameWindowFixture f;
    f.startGame();
    for (int sentence = 0; sentence < 3; ++sentence) {
        // Typed key by key, because setting the text in code would leave nothing to undo.
        // Selecting all and typing over it adds a replacement to the history as well.
        QTest::keyClicks(f.answer(), QStringLiteral("wrong"));
        QTest::keyClick(f.answer(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.answer(), f.caption("Label78"));
        // Makes sure there is a history to lose, otherwise the checks after the solve would prove
        // nothing.
        QVERIFY(f.answer()->isUndoAvailable());
        // Enter and the OK button must both leave the box without a history, so each data row
        // takes one of the two ways.
        if (byEnter)
            f.click(Qt::Key_Return);
        else
            QTest::mouseClick(f.okButton(), Qt::LeftButton);
        QCOMPARE(int(f.counters().solvedCount), sentence + 1);
        QCOMPARE(f.answer()->text(), QString());
        QVERIFY(!f.answer()->isUndoAvailable());
        QVERIFY(!f.answer()->isRedoAvailable());
    }
}

void TestGameWindow::releaseWithoutItsPress_data()
{
    QTest::addColumn<QString>("before"); // where the game is
    QTest::addColumn<int>("key");
    // Pressed here before the keyboard went to another window, or not at all.
    QTest::addColumn<bool>("pressedElsewhere");

    const int space = Qt::Key_Space;
    const int enter = Qt::Key_Return;
    for (const bool elsewhere : {false, true}) {
        const char *how = elsewhere ? "pressed before the keyboard left" : "release alone";
        QTest::addRow("Space while waiting, %s", how) << "waiting" << space << elsewhere;
        QTest::addRow("Space after the end, %s", how) << "ended" << space << elsewhere;
        QTest::addRow("Enter after a wrong answer, %s", how) << "wrong" << enter << elsewhere;
        QTest::addRow("Enter after a solve by OK, %s", how) << "solved by OK" << enter << elsewhere;
        QTest::addRow("Enter after the end, %s", how) << "ended" << enter << elsewhere;
    }
}

// A key's release that comes without its press (the press went to another
// window, or came before this one had the keyboard) changes nothing: no
// half-prepared game, no penalty, no progress. The next whole press and
// release of the key act as usual.
void TestGameWindow::releaseWithoutItsPress()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(bool, pressedElsewhere);

    GameWindowFixture f;
    f.forceSlot(0);
    f.game().onArmingTick();
    if (before != u"waiting") {
        f.click(Qt::Key_Space);
        f.game().stopwatchTimer()->stop();
        f.ticks(3);
    }
    if (before == u"wrong") {
        f.answer()->setText(QStringLiteral("mononok"));
        f.click(Qt::Key_Return);
    } else if (before == u"solved by OK") {
        f.typeTarget();
        f.okButton()->click();
    } else if (before == u"ended") {
        for (int i = 0; i < 6; ++i)
            solveWithEnter(f);
    }
    f.beeper.take();
    const QString state = gameState(f);

    if (pressedElsewhere) {
        f.press(Qt::Key(key));
        f.beeper.take();
        f.form().keys().keyboardLost();
    }
    const QString afterPress = gameState(f);
    f.release(Qt::Key(key));
    QCOMPARE(gameState(f), afterPress);
    if (!pressedElsewhere)
        QCOMPARE(afterPress, state);

    // The key struck whole acts as it always does.
    f.click(Qt::Key(key));
    if (key == Qt::Key_Space) {
        QCOMPARE(f.counters().waitingForStart, flagFalse);
        QCOMPARE(f.caption("Label138"), QStringLiteral("1"));
        QVERIFY(!f.label("Label80")->isVisibleTo(&f.form()));
        QVERIFY(f.game().stopwatchTimer()->isActive());
    } else if (before == u"wrong") {
        QCOMPARE(f.score(), QStringLiteral("SCORE：%1").arg(8 * 50 - 200 - 200));
    } else if (before == u"solved by OK") {
        QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
        QVERIFY(f.lapRow(1) != zeros());
    }
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestGameWindow)
#include "tst_game_window.moc"
