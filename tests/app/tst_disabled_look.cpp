#include "support/GameWindowFixture.h"

#include <QPainter>

using namespace quorave;
using namespace quorave::testing;

// While another window is open the main window is disabled: it takes no
// input but looks exactly as it does enabled, the game running on behind.
// Only widgets disabled themselves (the answer box and OK between games)
// look disabled, as they do with the window enabled.
class TestDisabledLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void looksAsEnabled_data();
    void looksAsEnabled();
    void answerBoxDisabledItselfLooksDisabled();
    void nothingMoreIsRedrawnWhileDisabled();
};

namespace {

enum class Stage { Waiting, Running, WrongAnswer, Ended };

void playTo(GameWindowFixture &f, Stage stage)
{
    f.game().onArmingTick();
    if (stage == Stage::Waiting)
        return;
    f.forceSlot(0);
    f.startGame();
    f.ticks(37);
    if (stage == Stage::Running) {
        f.answer()->setText(QStringLiteral("ab"));
        return;
    }
    if (stage == Stage::WrongAnswer) {
        f.answer()->setText(QStringLiteral("wrong"));
        // Released: a cap still held would go dark as the window gives up
        // the keyboard.
        f.click(Qt::Key_Return);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        f.forceSlot(i + 1);
        f.typeTarget();
        f.click(Qt::Key_Return);
    }
}

// The window as drawn, with the answer box blanked out where its caret
// may blink: the caret is the one thing an enabled box shows of its focus.
QImage look(GameWindowFixture &f, bool blankAnswerBox)
{
    QImage image = f.form().grab().toImage();
    if (blankAnswerBox) {
        QPainter p(&image);
        const QRect box(f.answer()->mapTo(&f.form(), QPoint(0, 0)), f.answer()->size());
        p.fillRect(box, Qt::magenta);
    }
    return image;
}

// The paints of each widget it watches, by name.
class PaintCounter final : public QObject
{
    Q_OBJECT
public:
    QMap<QString, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched->objectName()];
        return false;
    }
};

} // namespace

void TestDisabledLook::looksAsEnabled_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("answerBoxEnabled");
    QTest::newRow("waiting for Space") << Stage::Waiting << false;
    QTest::newRow("game running") << Stage::Running << true;
    QTest::newRow("wrong answer in red") << Stage::WrongAnswer << true;
    QTest::newRow("game ended") << Stage::Ended << false;
}

void TestDisabledLook::looksAsEnabled()
{
    QFETCH(Stage, stage);
    QFETCH(bool, answerBoxEnabled);
    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    playTo(f, stage);
    QCOMPARE(f.answer()->isEnabled(), answerBoxEnabled);

    const QImage enabled = look(f, answerBoxEnabled);
    QWidget other;
    f.form().suspendInput(other);
    QVERIFY(!f.form().isEnabled());
    const QImage disabled = look(f, answerBoxEnabled);
    QCOMPARE(disabled, enabled);

    f.form().resumeInput();
    QCOMPARE(look(f, answerBoxEnabled), enabled);
}

void TestDisabledLook::answerBoxDisabledItselfLooksDisabled()
{
    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    playTo(f, Stage::Ended);
    QLineEdit *answer = f.answer();
    const QPoint inside(answer->width() / 2, answer->height() / 2);
    const QColor disabledBase = answer->grab().toImage().pixelColor(inside);
    QWidget other;
    QCOMPARE(disabledBase, QApplication::palette(answer).color(QPalette::Disabled, QPalette::Base));

    f.form().suspendInput(other);
    QCOMPARE(answer->grab().toImage().pixelColor(inside), disabledBase);
    f.form().resumeInput();

    answer->setEnabled(true);
    const QColor enabledBase = answer->grab().toImage().pixelColor(inside);
    QCOMPARE(enabledBase, QApplication::palette(answer).color(QPalette::Active, QPalette::Base));
    QVERIFY(enabledBase != disabledBase);
}

// Stopwatch ticks repaint the same widgets whether the window is enabled or
// disabled: no disabled version of anything is drawn on every tick.
void TestDisabledLook::nothingMoreIsRedrawnWhileDisabled()
{
    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    playTo(f, Stage::Running);
    // From a whole second, so that both runs below roll the same digits.
    f.ticks(3);
    QCoreApplication::processEvents();

    PaintCounter counter;
    const QList<QWidget *> widgets = f.form().findChildren<QWidget *>();
    for (QWidget *w : widgets)
        w->installEventFilter(&counter);

    auto paintsOverTicks = [&] {
        counter.paints.clear();
        for (int i = 0; i < 20; ++i) {
            f.ticks(1);
            QCoreApplication::processEvents();
        }
        return counter.paints;
    };
    const auto enabled = paintsOverTicks();
    QVERIFY(!enabled.isEmpty());
    QWidget other;
    f.form().suspendInput(other);
    QCoreApplication::processEvents();
    const auto disabled = paintsOverTicks();
    QCOMPARE(disabled, enabled);
}

QTEST_MAIN(TestDisabledLook)
#include "tst_disabled_look.moc"
