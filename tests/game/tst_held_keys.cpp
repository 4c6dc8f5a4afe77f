#include "support/GameWindowFixture.h"
#include "support/NativeScanCodes.h"

#include <algorithm>
#include <map>

using namespace quorave;
using namespace quorave::testing;

// A held key is one press, repeated presses and one release, whether or
// not the window system marks its repeats: a release followed by a press of
// the same key with the same timestamp is part of a repeat.
class TestHeldKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sequences_data();
    void sequences();
    void heldEnterCostsOnePenalty_data();
    void heldEnterCostsOnePenalty();
    void heldSpaceStartsAtTheRelease_data();
    void heldSpaceStartsAtTheRelease();
    void releaseActsBeforeTheWindowIsLeft();
};

namespace {

// The keys of the sequences: native scan codes where the key has one, else
// the Qt key alone. "!" and "1" are the same key, pressed with Shift and
// released after it.
struct SequenceKey {
    int key;
    quint32 scanCode;
};
const std::map<QChar, SequenceKey> &sequenceKeys()
{
    // clang-format off
    static const std::map<QChar, SequenceKey> keys = {
        {u'A', {Qt::Key_A, scan::a}},           {u'B', {Qt::Key_B, scan::b}},
        {u'!', {Qt::Key_Exclam, scan::digit1}}, {u'1', {Qt::Key_1, scan::digit1}},
        {u'q', {Qt::Key_Q, 0}},                 {u'r', {Qt::Key_R, 0}},
    };
    // clang-format on
    return keys;
}

QChar nameOf(const QKeyEvent &event)
{
    for (const auto &[name, key] : sequenceKeys()) {
        if (key.key == event.key() && key.scanCode == event.nativeScanCode())
            return name;
    }
    return u'?';
}

// Notes the keys the game is handed, as "dA" for a press and "uA" for a
// release.
class KeyTrace final : public KeyListener
{
public:
    void keyPressed(const QKeyEvent &event) override { seen << u'd' + QString(nameOf(event)); }
    void keyReleased(const QKeyEvent &event) override { seen << u'u' + QString(nameOf(event)); }
    QString text() const { return seen.join(u' '); }

    QStringList seen;
};

struct Stroke {
    QEvent::Type type;
    SequenceKey key;
    quint64 timestamp;
    bool marked;
};

// "dA@660*": A goes down at 660 ms, marked as a repeat.
QList<Stroke> parse(const QString &sequence)
{
    QList<Stroke> strokes;
    const QStringList tokens = sequence.split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        const qsizetype at = token.indexOf(u'@');
        Stroke stroke;
        stroke.type = token.at(0) == u'd' ? QEvent::KeyPress : QEvent::KeyRelease;
        stroke.key = sequenceKeys().at(token.at(1));
        stroke.marked = token.endsWith(u'*');
        const qsizetype digits = token.size() - at - 1 - (stroke.marked ? 1 : 0);
        stroke.timestamp = QStringView(token).mid(at + 1, digits).toULongLong();
        strokes << stroke;
    }
    return strokes;
}

void play(GameWindowFixture &f, const QString &sequence)
{
    const QList<Stroke> strokes = parse(sequence);
    for (const Stroke &s : strokes)
        f.sendKeyAt(s.timestamp, s.type, s.key.key, s.key.scanCode, s.marked);
}

// Space or Enter held: pressed, `repeats` pairs of release and press with
// the same timestamp, marked or not, then released.
void hold(GameWindowFixture &f, int key, quint32 scanCode, int repeats, bool marked)
{
    quint64 time = 1000;
    f.sendKeyAt(time, QEvent::KeyPress, key, scanCode);
    time += 660;
    for (int i = 0; i < repeats; ++i, time += 40) {
        f.sendKeyAt(time, QEvent::KeyRelease, key, scanCode, marked);
        f.sendKeyAt(time, QEvent::KeyPress, key, scanCode, marked);
    }
    f.sendKeyAt(time + 20, QEvent::KeyRelease, key, scanCode);
}

} // namespace

void TestHeldKeys::sequences_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("handed"); // what the game is handed, in order
    QTest::addColumn<int>("releases");

    // clang-format off
    QTest::newRow("held, repeats marked")
        << "dA@0 uA@660* dA@660* uA@700* dA@700* uA@900" << "dA dA dA uA" << 1;
    QTest::newRow("held, repeats unmarked")
        << "dA@0 uA@660 dA@660 uA@700 dA@700 uA@900" << "dA dA dA uA" << 1;
    QTest::newRow("held, some repeats marked")
        << "dA@0 uA@660* dA@660* uA@700 dA@700 uA@740* dA@740* uA@900" << "dA dA dA dA uA" << 1;
    QTest::newRow("press after a true release")
        << "dA@0 uA@100 dA@300 uA@400" << "dA uA dA uA" << 2;
    QTest::newRow("press a millisecond after a true release")
        << "dA@0 uA@100 dA@101 uA@200" << "dA uA dA uA" << 2;
    QTest::newRow("two keys interleaved")
        << "dA@0 dB@50 uA@100 uB@150" << "dA dB uA uB" << 2;
    QTest::newRow("two keys interleaved, the second held")
        << "dA@0 dB@50 uA@100 uB@710 dB@710 uB@750 dB@750 uB@900" << "dA dB uA dB dB uB" << 2;
    QTest::newRow("another key pressed as one comes up")
        << "dA@0 uA@100 dB@100 uB@200" << "dA uA dB uB" << 2;
    QTest::newRow("no scan codes, held")
        << "dq@0 uq@660 dq@660 uq@900" << "dq dq uq" << 1;
    QTest::newRow("no scan codes, another key pressed as one comes up")
        << "dq@0 uq@100 dr@100 ur@200" << "dq uq dr ur" << 2;
    // A screen reader's bridge hands keys in again without their timestamps.
    QTest::newRow("no timestamps, pressed twice")
        << "dA@0 uA@0 dA@0 uA@0" << "dA uA dA uA" << 2;
    QTest::newRow("no timestamps, held, repeats marked")
        << "dA@0 uA@0* dA@0* uA@0" << "dA dA uA" << 1;
    QTest::newRow("shifted key held, coming up unshifted")
        << "d!@0 u1@660 d!@660 u1@900" << "d! d! u1" << 1;
    // A release whose press went elsewhere, held or not, reaches no one.
    QTest::newRow("a release without its press")
        << "uA@0 dB@50 uB@100" << "dB uB" << 1;
    // A key held since before the window had the keyboard repeats here: its
    // repeated presses are seen, so its release counts.
    QTest::newRow("a key held from before, repeating here")
        << "uA@660 dA@660 uA@700* dA@700* uA@900 dB@950 uB@1000" << "dA dA uA dB uB" << 2;
    QTest::newRow("no scan codes, a release without its press")
        << "uq@0 dr@50 ur@100" << "dr ur" << 1;
    QTest::newRow("two presses of one key, one release each")
        << "dA@0 uA@100 uA@150 dA@300 uA@400" << "dA uA dA uA" << 2;
    // clang-format on
}

void TestHeldKeys::sequences()
{
    QFETCH(QString, sequence);
    QFETCH(QString, handed);
    QFETCH(int, releases);

    KeyTrace trace;
    GameWindowFixture f;
    f.form().addKeyListener(&trace);
    play(f, sequence);

    // The last release waits for a press that could make it a repeat, then
    // acts on its own.
    QStringList beforeTheWait = handed.split(u' ');
    beforeTheWait.removeLast();
    QVERIFY(f.form().keys().holdsRelease());
    QCOMPARE(trace.text(), beforeTheWait.join(u' '));
    QTRY_COMPARE(trace.text(), handed);
    QCOMPARE(std::count_if(trace.seen.cbegin(), trace.seen.cend(), [](const QString &s) { return s.startsWith(u'u'); }),
             releases);
}

void TestHeldKeys::heldEnterCostsOnePenalty_data()
{
    QTest::addColumn<bool>("marked");
    QTest::newRow("repeats marked") << true;
    QTest::newRow("repeats unmarked") << false;
}

// Enter held down after a wrong answer: every repeated press beeps for the
// cap and for the wrong answer; the one release costs 200 points once.
void TestHeldKeys::heldEnterCostsOnePenalty()
{
    QFETCH(bool, marked);

    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    f.ticks(3);
    f.answer()->setText(QStringLiteral("mononok"));
    hold(f, Qt::Key_Return, scan::enter, 50, marked);
    f.settle();
    QCOMPARE(f.beeper.take(), 2 * 51);
    QCOMPARE(f.score(), QStringLiteral("SCORE：200"));
    QCOMPARE(int(f.counters().score), 8 * 50 - 200);
}

void TestHeldKeys::heldSpaceStartsAtTheRelease_data()
{
    heldEnterCostsOnePenalty_data();
}

// Space held while waiting prepares again at every repeated press and
// starts the game only when it comes up.
void TestHeldKeys::heldSpaceStartsAtTheRelease()
{
    QFETCH(bool, marked);

    GameWindowFixture f;
    f.game().onArmingTick();
    f.sendKeyAt(1000, QEvent::KeyPress, Qt::Key_Space, scan::space);
    for (quint64 time = 1660; time < 1660 + 20 * 40; time += 40) {
        f.sendKeyAt(time, QEvent::KeyRelease, Qt::Key_Space, scan::space, marked);
        f.sendKeyAt(time, QEvent::KeyPress, Qt::Key_Space, scan::space, marked);
    }
    QCOMPARE(f.beeper.take(), 2 * 21);
    QCOMPARE(f.counters().waitingForStart, flagTrue);
    QVERIFY(!f.game().stopwatchTimer()->isActive());

    f.sendKeyAt(3000, QEvent::KeyRelease, Qt::Key_Space, scan::space);
    QTRY_COMPARE(f.counters().waitingForStart, flagFalse);
    QVERIFY(f.game().stopwatchTimer()->isActive());
    QCOMPARE(f.beeper.take(), 0);
}

// Opening another window right after a key comes up: the release still
// acts in the main window, before it is disabled.
void TestHeldKeys::releaseActsBeforeTheWindowIsLeft()
{
    GameWindowFixture f;
    f.forceSlot(0);
    f.startGame();
    f.ticks(3);
    f.answer()->setText(QStringLiteral("x"));
    f.sendKeyAt(1000, QEvent::KeyPress, Qt::Key_Return, scan::enter);
    f.sendKeyAt(1100, QEvent::KeyRelease, Qt::Key_Return, scan::enter);
    QCOMPARE(f.score(), QStringLiteral("SCORE：400"));

    QWidget other;
    f.form().suspendInput(other);
    QVERIFY(!f.form().keys().holdsRelease());
    QCOMPARE(f.score(), QStringLiteral("SCORE：200"));
    f.form().resumeInput();
}

QTEST_MAIN(TestHeldKeys)
#include "tst_held_keys.moc"
