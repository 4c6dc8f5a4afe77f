#include "catalogue/Composition.h"
#include "catalogue/SentenceDraw.h"
#include "support/FakeRandom.h"
#include "support/Spellings.h"

#include <QTest>

using namespace quorave;
using quorave::testing::FakeRandom;
using quorave::testing::spellingsFrom;

Q_DECLARE_METATYPE(quorave::Course)

class TestComposition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void compose_data();
    void compose();
    void unusedGroupsChangeNothing();
    void slotFromValue_data();
    void slotFromValue();
    void drawForcedSlot();
    void drawWithoutCourse();
    void drawReadsTheStoreAfresh();
};

void TestComposition::defaults()
{
    const SpellingStore store;
    // clang-format off
    const char *expected[][2] = {
        {"nn", "n"},    {"si", "si"},   {"tu", "tu"},   {"ti", "ti"},   {"ji", "ji"},   {"ja", "ja"},
        {"ju", "ju"},   {"jo", "jo"},   {"je", "je"},   {"sya", "sha"}, {"syu", "shu"}, {"syo", "sho"},
        {"sye", "she"}, {"tya", "tya"}, {"tyu", "tyu"}, {"tyo", "tyo"}, {"tye", "tye"}, {"fu", "fu"},
        {"la", "la"},   {"li", "li"},   {"lu", "lu"},   {"le", "le"},   {"lo", "lo"},   {"lya", "lya"},
        {"lyu", "lyu"}, {"lyo", "lyo"},
    };
    // clang-format on
    QCOMPARE(std::size(expected), std::size_t(spellingGroupCount));
    for (const auto &[key, spelling] : expected) {
        const auto group = spellingGroupByKey(key);
        QVERIFY2(group, key);
        QCOMPARE(store.spelling(*group), QString::fromLatin1(spelling));
    }
}

// Targets of course c sentences under changed spellings: placeholders follow
// the store, literal letters never do.
void TestComposition::compose_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("spellings");
    QTest::addColumn<QString>("target");

    // clang-format off
    QTest::newRow("27 defaults") << 27 << "" << "jinmasin";
    // Slot 27 is {ji}{nn}ma{si}{nn}, which becomes ji, nn, ma, shi, nn here: every occurrence of a
    // placeholder is replaced, not just the first.
    QTest::newRow("27 two placeholders double") << 27 << "nn=nn si=shi" << "jinnmashinn";
    QTest::newRow("27 zi alone") << 27 << "ji=zi" << "zinmasin";
    QTest::newRow("23 no placeholder") << 23 << "nn=nn si=shi ji=zi" << "momiage";
    QTest::newRow("2 defaults") << 2 << "" << "tunakan";
    QTest::newRow("2 tsu") << 2 << "tu=tsu" << "tsunakan";
    QTest::newRow("2 nn") << 2 << "nn=nn" << "tunakann";
    QTest::newRow("2 both") << 2 << "tu=tsu nn=nn" << "tsunakann";
    QTest::newRow("33 longest") << 33 << "nn=nn jo=jyo" << "kennkajyoutou";
    QTest::newRow("33 zyo") << 33 << "jo=zyo" << "kenkazyoutou";
    // The three n of slot 26 are plain letters in the template, so nn=nn in the next row leaves
    // the target as it is.
    QTest::newRow("26 literal nnn, n") << 26 << "" << "mannneri";
    QTest::newRow("26 literal nnn, nn") << 26 << "nn=nn" << "mannneri";
    QTest::newRow("31 literal ji") << 31 << "ji=zi" << "fantajisuta";
    QTest::newRow("31 nn") << 31 << "nn=nn" << "fanntajisuta";
    QTest::newRow("3 capitals") << 3 << "" << "UFJginkou";
    QTest::newRow("19 sya twice") << 19 << "sya=sya" << "syakusyain";
    QTest::newRow("41 side by side") << 41 << "fu=hu ji=zi" << "huziya-ma";
    QTest::newRow("34 cho") << 34 << "tyo=cho" << "yaochoujiai";
    QTest::newRow("37 side by side") << 37 << "nn=nn tu=tsu" << "panntsumaimu";
    QTest::newRow("38 cha") << 38 << "tya=cha" << "sayuchaduke";
    // clang-format on
}

void TestComposition::compose()
{
    QFETCH(int, slot);
    QFETCH(QString, spellings);
    QFETCH(QString, target);

    const QString composed = composeTarget(courseCTable().slots[std::size_t(slot)], spellingsFrom(spellings));
    QCOMPARE(composed, target);
    // The credit is the length of the composed target, so it grows with longer spellings: jinmasin
    // gives 8, jinnmashinn 11.
    QCOMPARE(creditOf(composed), int(target.size()));
}

void TestComposition::unusedGroupsChangeNothing()
{
    const SpellingStore defaults;
    const SpellingStore changed =
        spellingsFrom(QStringLiteral("je=zye sye=sye tye=cye li=xi lu=xu le=xe lo=xo lya=xya lyu=xyu lyo=xyo"));
    for (const Sentence &sentence : courseCTable().slots)
        QCOMPARE(composeTarget(sentence, changed), composeTarget(sentence, defaults));
}

void TestComposition::slotFromValue_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("slots");
    QTest::addColumn<int>("slot");

    // The slot is the whole part of r times the slot count: 0.5 of 42 gives 21. The largest double
    // below 1 must still give 41, since rounding to the nearest would give 42, one past the end.
    QTest::newRow("zero") << 0.0 << 42 << 0;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 42 << 41;
    QTest::newRow("just below one, 18 slots") << std::nextafter(1.0, 0.0) << 18 << 17;
    QTest::newRow("half") << 0.5 << 42 << 21;
    QTest::newRow("edge of slot 1") << 1.0 / 42 << 42 << 1;
}

void TestComposition::slotFromValue()
{
    QFETCH(double, r);
    QFETCH(int, slots);
    QFETCH(int, slot);
    QCOMPARE(slotFor(r, slots), slot);
}

void TestComposition::drawForcedSlot()
{
    FakeRandom random;
    random.forceSlot(27, 42);
    const auto drawn = drawFromCourse(Course::C, spellingsFrom(QStringLiteral("nn=nn si=shi")), random);
    QVERIFY(drawn);
    // One draw reseeds the generator exactly once.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(drawn->slot, 27);
    QCOMPARE(drawn->displayPointSize, 20);
    QCOMPARE(drawn->display, QStringLiteral("蕁麻疹"));
    QCOMPARE(drawn->target, QStringLiteral("jinnmashinn"));
    QCOMPARE(drawn->credit(), 11);
}

void TestComposition::drawWithoutCourse()
{
    FakeRandom random;
    // With no course there is nothing to draw, and the generator must be left alone, neither
    // reseeded nor read.
    QVERIFY(!drawFromCourse(std::nullopt, SpellingStore(), random));
    QCOMPARE(random.reseeds, 0);
    QCOMPARE(random.draws, 0);
}

void TestComposition::drawReadsTheStoreAfresh()
{
    FakeRandom random;
    SpellingStore store;
    random.forceSlot(2, 42);
    QCOMPARE(drawFromCourse(Course::C, store, random)->target, QStringLiteral("tunakan"));
    // Both draws land on slot 2, so only the changed store can turn tunakan into tsunakan; a
    // target kept from the first draw would fail.
    store.setSpelling(SpellingGroup::tu, QStringLiteral("tsu"));
    // The first draw used up its queued value, so the slot has to be forced again.
    random.forceSlot(2, 42);
    QCOMPARE(drawFromCourse(Course::C, store, random)->target, QStringLiteral("tsunakan"));
}

QTEST_GUILESS_MAIN(TestComposition)
#include "tst_composition.moc"
