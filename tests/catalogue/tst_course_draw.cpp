#include "catalogue/Composition.h"
#include "catalogue/SentenceDraw.h"
#include "support/FakeRandom.h"

#include <QTest>

#include <set>

using namespace quorave;
using quorave::testing::FakeRandom;

// Lets Course be used as a test data column.
Q_DECLARE_METATYPE(quorave::Course)

// Draws from every course, and course a's slot 18, which holds no sentence
// and must never be shown.
class TestCourseDraw : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lastSlotOfEachCourse_data();
    void lastSlotOfEachCourse();
    void emptySlotPassedOver_data();
    void emptySlotPassedOver();
    void lastValueCoversEachSentenceOnce();
    void generatorNeverShowsTheEmptySlot();
};

void TestCourseDraw::lastSlotOfEachCourse_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<int>("lastSlot");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("target");

    QTest::newRow("s") << Course::S << 17 << 12 << QStringLiteral("俺は、お前の盾になって死んでいく！！")
                       << QStringLiteral("oreha,omaenotateninattesindeiku!!");
    QTest::newRow("a") << Course::A << 41 << 12 << QStringLiteral("あ、チャンネルは捨てるなって。")
                       << QStringLiteral("a,tyanneruhasuterunatte.");
    QTest::newRow("b") << Course::B << 41 << 20 << QStringLiteral("Windows & Macintosh")
                       << QStringLiteral("Windows & Macintosh");
    QTest::newRow("c") << Course::C << 41 << 20 << QStringLiteral("フジヤーマ") << QStringLiteral("fujiya-ma");
}

// A value just below 1 picks the course's last slot: N is the course's own.
void TestCourseDraw::lastSlotOfEachCourse()
{
    QFETCH(Course, course);
    QFETCH(int, lastSlot);
    QFETCH(int, pointSize);
    QFETCH(QString, display);
    QFETCH(QString, target);

    FakeRandom random;
    // The same value gives slot 17 for the 18 slots of course s and slot 41 for the others, so a
    // draw using another course's count would fail.
    random.values.push_back(std::nextafter(1.0, 0.0));
    const auto drawn = drawFromCourse(course, SpellingStore(), random);
    QVERIFY(drawn);
    QCOMPARE(drawn->slot, lastSlot);
    QCOMPARE(drawn->displayPointSize, pointSize);
    QCOMPARE(drawn->display, display);
    QCOMPARE(drawn->target, target);
    QCOMPARE(drawn->credit(), int(target.size()));
    QCOMPARE(random.reseeds, 1);
}

void TestCourseDraw::emptySlotPassedOver_data()
{
    QTest::addColumn<QList<int>>("slotsHit"); // of all 42 slots
    QTest::addColumn<int>("sentenceHit");     // of the 41 sentences, -1 for none
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("target");

    QTest::newRow("sentence at once") << QList<int>{22} << -1 << 22 << QStringLiteral("(V)/\\/(V)barutandasoudesu.");
    QTest::newRow("18, then 5") << QList<int>{18, 5} << -1 << 5 << QStringLiteral("dagasiya,misegotomoraouka.");
    QTest::newRow("18 twice, then 17") << QList<int>{18, 18, 17} << -1 << 17
                                       << QStringLiteral("ko-hi-nonakaniponzuga///!");
    QTest::newRow("18 three times, 1st sentence")
        << QList<int>{18, 18, 18} << 0 << 0 << QStringLiteral("renkyuutyuunikyuujitushukkin");
    QTest::newRow("18 three times, 18th sentence")
        << QList<int>{18, 18, 18} << 17 << 17 << QStringLiteral("ko-hi-nonakaniponzuga///!");
    QTest::newRow("18 three times, 19th sentence")
        << QList<int>{18, 18, 18} << 18 << 19 << QStringLiteral("naniyue,fuyunanoniudemakuri?");
    QTest::newRow("18 three times, last sentence")
        << QList<int>{18, 18, 18} << 40 << 41 << QStringLiteral("a,tyanneruhasuterunatte.");
}

// One reseed, then the generator's next values until one lands on a
// sentence; after three misses the next value picks among the sentences.
void TestCourseDraw::emptySlotPassedOver()
{
    QFETCH(QList<int>, slotsHit);
    QFETCH(int, sentenceHit);
    QFETCH(int, slot);
    QFETCH(QString, target);

    FakeRandom random;
    for (int hit : slotsHit)
        random.forceSlot(hit, 42);
    // This value is made for 41 choices, not 42, because the empty slot no longer takes part.
    if (sentenceHit >= 0)
        random.forceSlot(sentenceHit, 41);
    // Taken before the draw, which empties the queue.
    const int valuesQueued = int(random.values.size());

    const auto drawn = drawFromCourse(Course::A, SpellingStore(), random);
    QVERIFY(drawn);
    QCOMPARE(drawn->slot, slot);
    QCOMPARE(drawn->displayPointSize, 12);
    QVERIFY(!drawn->display.isEmpty());
    QCOMPARE(drawn->target, target);
    QCOMPARE(drawn->credit(), int(target.size()));
    // Retries must go on with the same sequence; reseeding from an unchanged clock reading could
    // produce the same miss again.
    QCOMPARE(random.reseeds, 1);
    // With the empty queue below, this shows that the draw read every queued value and no more,
    // for example two for 18, then 5.
    QCOMPARE(random.draws, valuesQueued);
    QVERIFY(random.values.empty());
}

// The value after three misses maps evenly onto the 41 sentences.
void TestCourseDraw::lastValueCoversEachSentenceOnce()
{
    // A multiset keeps duplicates, so a sentence reached by two values of k shows up as a count of
    // 2.
    std::multiset<int> shown;
    for (int k = 0; k < 41; ++k) {
        FakeRandom random;
        for (int miss = 0; miss < 3; ++miss)
            random.forceSlot(18, 42);
        random.forceSlot(k, 41);
        shown.insert(drawFromCourse(Course::A, SpellingStore(), random)->slot);
    }
    for (int slot = 0; slot < 42; ++slot)
        QCOMPARE(int(shown.count(slot)), slot == 18 ? 0 : 1);
}

// The game's generator with a chosen seed in place of the clock reading.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_seed(seed)
    {}
    void reseedFromClock() override { m_random.seed(m_seed); }
    double next() override { return m_random.next(); }

private:
    std::uint64_t m_seed;
    TimeOfDayRandom m_random;
};

// The game's generator over many seeds, a few dozen of which land on slot
// 18 first: every draw shows a sentence, and every sentence comes up.
void TestCourseDraw::generatorNeverShowsTheEmptySlot()
{
    const CourseTable &table = *courseTable(Course::A);
    std::set<int> shown;
    int firstValueOnEmpty = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        SeededRandom first(seed);
        first.reseedFromClock();
        // A separate generator with the same seed previews the first value of the draw below,
        // without using up any of that draw's values.
        if (slotFor(first.next(), table.slotCount()) == 18)
            ++firstValueOnEmpty;

        SeededRandom random(seed);
        // Nothing here reseeds this source, so drawFilledSlot has to do it for the seed to have an
        // effect.
        const int slot = drawFilledSlot(table, random);
        QVERIFY(slot >= 0 && slot < 42);
        QVERIFY(slot != 18);
        shown.insert(slot);
    }
    // Without at least one first value on slot 18, the loop would never have tested the passing
    // over. An even spread over 42 slots gives about 48 in 2000 seeds.
    QVERIFY(firstValueOnEmpty > 0);
    // As slot 18 and numbers out of range are ruled out above, 41 different slots means that every
    // sentence came up.
    QCOMPARE(int(shown.size()), 41);
}

QTEST_GUILESS_MAIN(TestCourseDraw)
#include "tst_course_draw.moc"
