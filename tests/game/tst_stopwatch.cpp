#include "game/GameCounters.h"

#include <QTest>

using namespace quorave;

// The stopwatch arithmetic and the score, without a window.
class TestStopwatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ticks_data();
    void ticks();
    void timeCap();
    void saturation_data();
    void saturation();
    void resetForGameKeepsFlagAndSlot();
};

namespace {
QString timeOf(const GameCounters &c)
{
    return QStringLiteral("%1%2:%3%4.%5")
        .arg(c.tenMinutes)
        .arg(c.minutes)
        .arg(c.tenSeconds)
        .arg(c.seconds)
        .arg(c.tenths);
}
} // namespace

void TestStopwatch::ticks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("time");
    // What the score lacks against 50 points for each credited character, straight after the last
    // tick: 50 at tick 10, nothing at tick 11.
    QTest::addColumn<int>("penalty");

    QTest::newRow("first tick") << 1 << "00:00.1" << 0;
    QTest::newRow("one second") << 10 << "00:01.0" << 50;
    QTest::newRow("after one second") << 11 << "00:01.1" << 0;
    QTest::newRow("ten seconds") << 100 << "00:10.0" << 170;
    QTest::newRow("after ten seconds") << 101 << "00:10.1" << 0;
    QTest::newRow("one minute") << 600 << "01:00.0" << 520;
    QTest::newRow("after one minute") << 601 << "01:00.1" << 0;
    QTest::newRow("nine minutes fifty") << 5900 << "09:50.0" << 170;
    QTest::newRow("ten minutes") << 6000 << "10:00.0" << 1520;
    QTest::newRow("last tenth before the cap") << 53999 << "89:59.9" << 0;
    QTest::newRow("ninety minutes") << 54000 << "90:00.0" << 1520;
}

void TestStopwatch::ticks()
{
    QFETCH(int, ticks);
    QFETCH(QString, time);
    QFETCH(int, penalty);

    GameCounters counters;
    counters.creditedChars = 40;
    for (int i = 0; i < ticks; ++i) {
        // Checked before each tick, so the ninety-minute row may reach the cap only with tick
        // 54000.
        QVERIFY(!counters.timeCapReached());
        counters.advanceStopwatch();
    }
    QCOMPARE(timeOf(counters), time);
    QCOMPARE(int(counters.score), 40 * 50 - penalty);
}

void TestStopwatch::timeCap()
{
    GameCounters counters;
    for (int i = 0; i < 53999; ++i)
        counters.advanceStopwatch();
    QVERIFY(!counters.timeCapReached());
    counters.advanceStopwatch();
    QVERIFY(counters.timeCapReached());
}

// 16-bit counters stop at their bounds instead of wrapping.
void TestStopwatch::saturation_data()
{
    QTest::addColumn<int>("credited");
    QTest::addColumn<int>("addedCredit");
    QTest::addColumn<int>("creditAfter");
    QTest::addColumn<int>("scoreAfterTick");

    QTest::newRow("in range") << 100 << 12 << 112 << 5600;
    QTest::newRow("product at the bound") << 655 << 0 << 655 << 32750;
    // 656 * 50 is 32800 and stops at 32767, while 655 * 50 is 32750 and still fits.
    QTest::newRow("product past the bound") << 656 << 0 << 656 << 32767;
    QTest::newRow("credit past the bound") << 32760 << 13 << 32767 << 32767;
    QTest::newRow("credit at the bound") << 32767 << 1 << 32767 << 32767;
}

void TestStopwatch::saturation()
{
    QFETCH(int, credited);
    QFETCH(int, addedCredit);
    QFETCH(int, creditAfter);
    QFETCH(int, scoreAfterTick);

    GameCounters counters;
    counters.creditedChars = Counter16(credited);
    counters.addCredit(addedCredit);
    QCOMPARE(int(counters.creditedChars), creditAfter);
    counters.advanceStopwatch();
    QCOMPARE(int(counters.score), scoreAfterTick);

    // Wrong-answer penalties after the stopwatch stopped pile up to the
    // lower bound and no further.
    for (int i = 0; i < 400; ++i)
        counters.lowerScore(wrongAnswerPenalty);
    // The score can start at 32767, so 400 penalties must cover 65535 points, which takes a
    // wrongAnswerPenalty of at least 164.
    QCOMPARE(int(counters.score), -32768);
}

void TestStopwatch::resetForGameKeepsFlagAndSlot()
{
    GameCounters counters;
    counters.waitingForStart = flagTrue;
    counters.drawSlot = 7;
    counters.creditedChars = 30;
    counters.solvedCount = 6;
    // 700 ticks make 01:10.0, so the clock is not at zero before the reset.
    for (int i = 0; i < 700; ++i)
        counters.advanceStopwatch();
    counters.resetForGame();
    QCOMPARE(counters.waitingForStart, flagTrue);
    QCOMPARE(int(counters.drawSlot), 7);
    QCOMPARE(timeOf(counters), QStringLiteral("00:00.0"));
    QCOMPARE(int(counters.creditedChars), 0);
    QCOMPARE(int(counters.score), 0);
    QCOMPARE(int(counters.solvedCount), 0);
}

QTEST_GUILESS_MAIN(TestStopwatch)
#include "tst_stopwatch.moc"
