#include "catalogue/Composition.h"
#include "catalogue/Course.h"
#include "support/Spellings.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

using namespace quorave;
using quorave::testing::spellingsFrom;

// Lets a Course be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(quorave::Course)

namespace {

// The result of courseTable() is dereferenced unchecked, so this may be called only for courses
// that have a table.
const CourseTable &tableOf(Course course)
{
    return *courseTable(course);
}

// The groups whose spelling can change a target of the table: its
// placeholders and the groups selecting stored targets.
std::vector<SpellingGroup> groupsUsedBy(const CourseTable &table)
{
    // The set drops repeats and sorts by SpellingGroup's own order, not by first appearance.
    // groupsUsed() compares against that order.
    std::set<SpellingGroup> used;
    for (const Sentence &sentence : table.slots) {
        // A stored sentence names its groups in a list of its own, which the search for braces
        // below would not find.
        if (sentence.stored)
            used.insert(sentence.stored->groups.begin(), sentence.stored->groups.end());
        // In "a{nn}ta" open is 1 and close is 4, so the key is the 2 characters from index 2,
        // "nn". The next search starts at close, so later placeholders of the same sentence are
        // found too.
        std::size_t open = sentence.romaji.find('{');
        while (open != std::string_view::npos) {
            const std::size_t close = sentence.romaji.find('}', open);
            // A key that names no group is passed over without an error.
            if (const auto group = spellingGroupByKey(sentence.romaji.substr(open + 1, close - open - 1)))
                used.insert(*group);
            open = sentence.romaji.find('{', close);
        }
    }
    return {used.begin(), used.end()};
}

} // namespace

// Targets under changed spellings: placeholders follow the store (each
// occurrence alike), literal letters never do, and punctuation stays ASCII.
class TestCourseEdgeCases : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compose_data();
    void compose();
    void groupsUsed_data();
    void groupsUsed();
    void everyOfferedSpelling_data();
    void everyOfferedSpelling();
    void unusedGroupsChangeNothing_data();
    void unusedGroupsChangeNothing();
};

void TestCourseEdgeCases::compose_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("spellings");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("credit");

    struct Row {
        const char *name;
        Course course;
        int slot;
        // Space-separated key=spelling pairs for spellingsFrom(); groups not named here keep their
        // default.
        const char *spellings;
        const char *target;
        int credit;
    };
    // Slot 1 of course s is "...ninatte{si}{nn}deiku!!": with si=shi and nn=nn each placeholder
    // grows by one letter, so 33 becomes 35. Letters outside braces must not react:
    // "daikonnyakusha" stays at 14 with either spelling of nn, and "nisennensatu" grows by one
    // letter, not two. A backslash is doubled in the source but counts once, as in the 26 of
    // "(V)/\\/(V)barutandasoudesu.".
    const Row rows[] = {
        {"s1 defaults", Course::S, 1, "", "omaeha,orenotateninattesindeiku!!", 33},
        {"s1 shi nn", Course::S, 1, "si=shi nn=nn", "omaeha,orenotateninatteshinndeiku!!", 35},
        {"s16 no placeholder", Course::S, 16, "nn=nn si=shi tu=tsu ji=zi syo=syo tyo=cho",
         "abcdefghijklmnopqrstuvwxyz...japan!!", 36},
        {"s8 defaults", Course::S, 8, "", "kantokunihatugenkenhaarimasen.", 30},
        {"s8 four nn and tsu", Course::S, 8, "nn=nn tu=tsu", "kanntokunihatsugennkennhaarimasenn.", 35},
        {"s9 defaults", Course::S, 9, "", "siohigarinonisinantetanosii?", 28},
        {"s9 three shi", Course::S, 9, "si=shi nn=nn", "shiohigarinonishinanntetanoshii?", 32},
        {"s12 one ! for two", Course::S, 12, "", "anta,ankobakkaribakubakukuinaya!", 32},
        {"s12 nn", Course::S, 12, "nn=nn", "annta,annkobakkaribakubakukuinaya!", 34},
        {"s7 cyo nn", Course::S, 7, "tyo=cyo nn=nn", "pokettononakanidebaboucyouhakkenn.", 34},
        {"s11 sho", Course::S, 11, "", "kimitteimadanishouwadetomatteruyone.", 36},
        {"s11 syo same length", Course::S, 11, "syo=syo", "kimitteimadanisyouwadetomatteruyone.", 36},
        {"s6 ascii 4", Course::S, 6, "", "sofunosuiminjikanga4kawokoeta.", 30},
        {"a0 defaults", Course::A, 0, "", "renkyuutyuunikyuujitushukkin", 28},
        {"a0 five groups", Course::A, 0, "nn=nn tyu=chu ji=zi tu=tsu syu=syu", "rennkyuuchuunikyuuzitsusyukkinn", 31},
        {"a2 literal nnn stays", Course::A, 2, "nn=nn", "hannbunnnokottasobamesi", 23},
        {"a12 ti twice", Course::A, 12, "ti=chi", "aruhi,chichigaiewodeta///.", 26},
        {"a19 literal fu stays", Course::A, 19, "fu=hu", "naniyue,fuyunanoniudemakuri?", 28},
        {"a22 backslash", Course::A, 22, "", "(V)/\\/(V)barutandasoudesu.", 26},
        {"a26 percent space", Course::A, 26, "", "% umarutomarumandasoudesu.", 26},
        {"a37 tilde", Course::A, 37, "nn=nn", "ore,sonnnannbakkariya~nn!!", 26},
        {"a38 defaults", Course::A, 38, "", "bentuyoribenkidarouga!", 22},
        {"a38 nn tsu", Course::A, 38, "nn=nn tu=tsu", "benntsuyoribennkidarouga!", 25},
        {"a23 jya zi nn", Course::A, 23, "ja=jya ji=zi nn=nn", "zi-pannkarazi-jyannherimeiku.", 29},
        {"a36 cha", Course::A, 36, "tya=cha", "omaenankatousatusarechae!!", 26},
        {"a10 zi chi", Course::A, 10, "ji=zi ti=chi", "i-suta-egguworenzidechin!", 25},
        {"a32 no placeholder", Course::A, 32, "nn=nn si=shi tu=tsu", "omaegakamenaraorehausagida!!", 28},
        {"a39 shi", Course::A, 39, "si=shi", "omaenoashitahaokurairi///.", 26},
        {"b10 defaults", Course::B, 10, "", "tatiirikinsikuiki", 17},
        {"b10 chi shi", Course::B, 10, "ti=chi si=shi", "tachiirikinshikuiki", 19},
        {"b10 chi nn shi", Course::B, 10, "ti=chi nn=nn si=shi", "tachiirikinnshikuiki", 20},
        {"b11 defaults", Course::B, 11, "", "potudamusengen", 14},
        {"b11 tsu nn", Course::B, 11, "tu=tsu nn=nn", "potsudamusenngenn", 17},
        {"b25 defaults", Course::B, 25, "", "katudonmamire", 13},
        {"b25 tsu", Course::B, 25, "tu=tsu", "katsudonmamire", 14},
        {"b25 tsu nn", Course::B, 25, "tu=tsu nn=nn", "katsudonnmamire", 15},
        {"b24 nn three times", Course::B, 24, "nn=nn", "minnkannjinngosha", 17},
        {"b34 defaults", Course::B, 34, "", "hitonoiiginkougoutou", 20},
        {"b34 nn", Course::B, 34, "nn=nn", "hitonoiiginnkougoutou", 21},
        {"b36 defaults", Course::B, 36, "", "nurunurutanbarin", 16},
        {"b36 nn", Course::B, 36, "nn=nn", "nurunurutannbarinn", 18},
        {"b2 stored, defaults", Course::B, 2, "", "sisutemukittin", 14},
        {"b2 stored, longest", Course::B, 2, "si=shi ti=chi nn=nn", "shisutemukicchinn", 17},
        {"b9 literal nn, n", Course::B, 9, "", "daikonnyakusha", 14},
        {"b9 literal nn, nn", Course::B, 9, "nn=nn", "daikonnyakusha", 14},
        {"b5 defaults", Course::B, 5, "", "nisennensatu", 12},
        {"b5 one literal nn", Course::B, 5, "nn=nn", "nisennennsatu", 13},
        {"b16 literal s", Course::B, 16, "syu=syu", "pinpondassyu", 12},
        {"b41 ampersand", Course::B, 41, "", "Windows & Macintosh", 19},
        {"b7 chi nn jyu", Course::B, 7, "ti=chi nn=nn ju=jyu", "purasuchikkumannjyuu", 20},
        {"b33 longest", Course::B, 33, "", "namidamoroigakidaishou", 22},
        {"b33 syo", Course::B, 33, "syo=syo", "namidamoroigakidaisyou", 22},
    };
    for (const Row &row : rows) {
        // The row name is what QTest prints on a failure, so it says which rule the row is about.
        QTest::newRow(row.name) << row.course << row.slot << QString::fromLatin1(row.spellings)
                                << QString::fromLatin1(row.target) << row.credit;
    }
}

void TestCourseEdgeCases::compose()
{
    QFETCH(Course, course);
    QFETCH(int, slot);
    QFETCH(QString, spellings);
    QFETCH(QString, target);
    QFETCH(int, credit);

    const QString composed = composeTarget(tableOf(course).slots[std::size_t(slot)], spellingsFrom(spellings));
    // The text is compared before the credit because a failing QCOMPARE leaves the function: a
    // wrong target is then reported as text and not as a mere number.
    QCOMPARE(composed, target);
    QCOMPARE(creditOf(composed), credit);
}

// The groups each course's sentences depend on, and no others.
void TestCourseEdgeCases::groupsUsed_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<QString>("keys");

    // Keys stand in SpellingGroup order. Course s meets {tyo} in slot 7 and {syo} in slot 11, yet
    // syo comes first here.
    QTest::newRow("s") << Course::S << "nn si tu ji syo tyo";
    QTest::newRow("a") << Course::A << "nn si tu ti ji ja syu tya tyu tyo";
    QTest::newRow("b") << Course::B << "nn si tu ti ji ju jo sya syu syo tya la";
    QTest::newRow("c") << Course::C << "nn si tu ti ji jo sya tya tyo fu";
}

void TestCourseEdgeCases::groupsUsed()
{
    QFETCH(Course, course);
    QFETCH(QString, keys);

    QStringList used;
    for (SpellingGroup group : groupsUsedBy(tableOf(course)))
        used << QString::fromLatin1(groupInfo(group).key);
    // One string comparison catches a missing group, an extra one and a changed order alike.
    QCOMPARE(used.join(u' '), keys);
}

// Every combination of the spellings the settings window offers, over the
// groups the course uses: targets stay printable ASCII and within the
// course's lengths, and both ends of the range occur.
void TestCourseEdgeCases::everyOfferedSpelling_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");

    // Both bounds are inclusive. For course s, 28 is slot 9 with the default spellings and 36 is
    // slot 16, which has no placeholder.
    QTest::newRow("s") << Course::S << 28 << 36;
    QTest::newRow("a") << Course::A << 22 << 31;
    QTest::newRow("b") << Course::B << 12 << 22;
    QTest::newRow("c") << Course::C << 7 << 13;
}

void TestCourseEdgeCases::everyOfferedSpelling()
{
    QFETCH(Course, course);
    QFETCH(int, shortest);
    QFETCH(int, longest);

    const CourseTable &table = tableOf(course);
    const std::vector<SpellingGroup> groups = groupsUsedBy(table);
    // One index per group into its offered spellings, turned like the wheels of a counter. All
    // zeros is the first combination, so each group must offer at least one spelling.
    std::vector<int> choice(groups.size(), 0);
    int seenShortest = INT_MAX;
    int seenLongest = 0;
    long combinations = 0;
    for (;;) {
        // A fresh store for each combination; groups the course does not use stay at their
        // defaults.
        SpellingStore store;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const auto offered = groupInfo(groups[i]).offered[std::size_t(choice[i])];
            store.setSpelling(groups[i], QString::fromLatin1(offered));
        }
        for (int slot = 0; slot < table.slotCount(); ++slot) {
            const Sentence &sentence = table.slots[std::size_t(slot)];
            // A slot without a sentence, such as course a's slot 18, has no target to measure.
            if (sentence.isEmpty())
                continue;
            const QString target = composeTarget(sentence, store);
            // 0x20 is let through because some targets contain spaces, such as "Windows &
            // Macintosh"; 0x7f, the delete character, is not.
            const bool printable = std::all_of(target.begin(), target.end(),
                                               [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
            // QFAIL with the slot and the target shows which sentence broke the rule, which a bare
            // QVERIFY would not.
            if (!printable || target.size() < shortest || target.size() > longest)
                QFAIL(qPrintable(QStringLiteral("slot %1: %2").arg(slot).arg(target)));
            seenShortest = std::min(seenShortest, int(target.size()));
            seenLongest = std::max(seenLongest, int(target.size()));
        }
        ++combinations;

        // Next combination, the last group turning fastest.
        std::size_t i = groups.size();
        // A wheel that reaches its count goes back to 0 and carries to the one before it. With
        // groups offering 2 and 3 spellings, {0,2} becomes {1,0}, and {1,2} rolls over completely
        // with i ending at 0.
        while (i > 0 && ++choice[i - 1] == groupInfo(groups[i - 1]).offeredCount())
            choice[--i] = 0;
        // The carry ran off the front, so all combinations have been seen. With no groups at all
        // this stops after a single pass, which agrees with an expected count of 1.
        if (i == 0)
            break;
    }
    // The product of the offered counts, 2 * 3 = 6 in the example above, proves that the counter
    // skipped and repeated nothing.
    long expected = 1;
    for (SpellingGroup group : groups)
        expected *= groupInfo(group).offeredCount();
    QCOMPARE(combinations, expected);
    // Reaching both ends exactly keeps the bounds tight; the check inside the loop would also
    // accept a range that is too wide.
    QCOMPARE(seenShortest, shortest);
    QCOMPARE(seenLongest, longest);
}

void TestCourseEdgeCases::unusedGroupsChangeNothing_data()
{
    QTest::addColumn<Course>("course");
    QTest::newRow("s") << Course::S;
    QTest::newRow("a") << Course::A;
    QTest::newRow("b") << Course::B;
    QTest::newRow("c") << Course::C;
}

void TestCourseEdgeCases::unusedGroupsChangeNothing()
{
    QFETCH(Course, course);
    const SpellingStore defaults;
    const SpellingStore changed =
        spellingsFrom(QStringLiteral("je=zye sye=sye tye=cye li=xi lu=xu le=xe lo=xo lya=xya lyu=xyu lyo=xyo"));
    for (const Sentence &sentence : tableOf(course).slots)
        QCOMPARE(composeTarget(sentence, changed), composeTarget(sentence, defaults));
}

// Composing needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCourseEdgeCases)
#include "tst_course_edge_cases.moc"
