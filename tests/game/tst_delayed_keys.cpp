#include "support/GameWindowFixture.h"
#include "support/KeySteps.h"

#include <QPointer>

#include <memory>
#include <vector>

using namespace quorave;
using namespace quorave::testing;

// Keys held back and handed in again, as Qt's accessibility bridge does
// while a screen reader listens: each key from the window system is taken
// by an application filter, and a copy without its timestamp is posted to
// the same window once the screen reader has answered (within 100 ms).
// Seen under Orca: the copy of a press often comes after the key's release
// has already been taken. The game must see each key once, in the order
// the answer box sees them, and judge it as it would without the delay.
class TestDelayedKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
};

namespace {

class HoldingBridge final : public QObject
{
    Q_OBJECT
public:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!event->spontaneous() || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        held.push_back(
            {target,
             std::make_unique<QKeyEvent>(type, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                                         key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count())});
        return true;
    }

    // The screen reader has answered: the keys held go in again, in order.
    void handIn()
    {
        for (auto &[target, copy] : held) {
            if (target)
                QCoreApplication::postEvent(target, copy.release());
        }
        held.clear();
        QCoreApplication::sendPostedEvents();
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held;
};

} // namespace

void TestDelayedKeys::keys_data()
{
    QTest::addColumn<bool>("bridgeFirst"); // installed before the main window existed
    QTest::addColumn<QString>("case_");

    for (const bool first : {true, false}) {
        const char *order = first ? "bridge before window: " : "bridge after window: ";
        for (const char *name : {"Space", "right answer", "wrong answer", "sixth answer", "Space after the end"}) {
            const QString row = QString::fromLatin1(order) + QString::fromLatin1(name);
            QTest::newRow(qPrintable(row)) << first << QString::fromLatin1(name);
        }
    }
}

void TestDelayedKeys::keys()
{
    QFETCH(bool, bridgeFirst);
    QFETCH(QString, case_);

    HoldingBridge bridge;
    if (bridgeFirst)
        qApp->installEventFilter(&bridge);
    GameWindowFixture f;
    if (!bridgeFirst)
        qApp->installEventFilter(&bridge);
    QWindow *window = f.form().windowHandle();
    const auto type = [&](const QString &text) {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    };
    // Press and release before the screen reader answers, then the copies.
    const auto clickHeld = [&](Qt::Key key) {
        QTest::keyPress(window, key);
        QTest::keyRelease(window, key);
        bridge.handIn();
        f.settle();
    };
    f.forceSlot(3);
    f.forceSlot(5);
    f.game().onArmingTick();
    clickHeld(Qt::Key_Space);
    QCOMPARE(f.counters().waitingForStart, flagFalse);
    QCOMPARE(focusName(&f.form()), QStringLiteral("Text1"));
    QCOMPARE(f.answer()->text(), QString());
    QCOMPARE(f.beeper.take(), 2); // the cap, the start: once each
    f.game().stopwatchTimer()->stop();
    f.ticks(3);

    if (case_ == u"right answer") {
        type(f.caption("Label78"));
        QCOMPARE(f.answer()->text(), QString()); // all still held
        clickHeld(Qt::Key_Return);
        QCOMPARE(f.counters().solvedCount, 1);
        QCOMPARE(f.answer()->text(), QString());
        QCOMPARE(f.lapRow(1), QStringLiteral("00,00,02"));
        QCOMPARE(f.caption("Label138"), QStringLiteral("2"));
    } else if (case_ == u"wrong answer") {
        type(QStringLiteral("ufj"));
        clickHeld(Qt::Key_Return);
        QCOMPARE(f.answer()->text(), QStringLiteral("ufj"));
        QCOMPARE(f.counters().solvedCount, 0);
        QCOMPARE(f.answerColor(), QColor(Qt::red));
        // One penalty, one beep of the judge: the key came once.
        QCOMPARE(f.score(), QStringLiteral("SCORE：%1").arg(9 * 50 - 200));
        f.beeper.take();
    } else if (case_ == u"sixth answer" || case_ == u"Space after the end") {
        for (int i = 0; i < 5; ++i) {
            f.typeTarget();
            clickHeld(Qt::Key_Return);
        }
        type(f.caption("Label78"));
        clickHeld(Qt::Key_Return);
        QCOMPARE(f.counters().solvedCount, 6);
        QCOMPARE(f.counters().waitingForStart, flagTrue);
        QVERIFY(!f.answer()->isEnabled());
        QCOMPARE(f.answer()->text(), QString());
        QCOMPARE(f.lapRow(6), QStringLiteral("00,00,02"));
        if (case_ == u"Space after the end") {
            clickHeld(Qt::Key_Space);
            QCOMPARE(f.counters().waitingForStart, flagFalse);
            QCOMPARE(f.counters().solvedCount, 0);
            QCOMPARE(focusName(&f.form()), QStringLiteral("Text1"));
            QCOMPARE(f.answer()->text(), QString());
        }
    }
    qApp->removeEventFilter(&bridge);
}

QTEST_MAIN(TestDelayedKeys)
#include "tst_delayed_keys.moc"
