/*
 * Compares course c's built-in table with a hand-written copy, one QtTest row per slot, and checks
 * the table's size and point size. The tests of composition and drawing quote targets from this
 * course too, so a changed sentence may need changing there as well.
 */
#include "CourseTableCheck.h"

using namespace quorave;
using namespace quorave::testing;

// Course c's table, row by row: display text, template and the credit with
// the default spellings.
class TestCourseC : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void shape();
};

void TestCourseC::table_data()
{
    // A group may occur more than once in a template. Row 19 composes to shakushain with the
    // default sha, which gives a credit of 10. The long vowel mark is written as a hyphen and
    // counts as one character, as in sukara-ha with 9.
    const TableRow rows[] = {
        {0, u"物の怪", "mononoke", 8},
        {1, u"刈り上げ", "kariage", 7},
        {2, u"ツナ缶", "{tu}naka{nn}", 7},
        {3, u"UFJ銀行", "UFJgi{nn}kou", 9},
        {4, u"自己破産", "{ji}kohasa{nn}", 9},
        {5, u"地上げ屋", "{ji}ageya", 7},
        {6, u"とりから", "torikara", 8},
        {7, u"デコポン", "dekopo{nn}", 7},
        {8, u"スカラー波", "sukara-ha", 9},
        {9, u"五月雨", "samidare", 8},
        {10, u"わびさび", "wabisabi", 8},
        {11, u"前頭葉", "ze{nn}touyou", 9},
        {12, u"オオクワガタ", "ookuwagata", 10},
        {13, u"食わせ者", "kuwasemono", 10},
        {14, u"共食い", "tomogui", 7},
        {15, u"ミンクオイル", "mi{nn}kuoiru", 9},
        {16, u"地獄絵図", "{ji}gokuezu", 9},
        {17, u"再起不能", "saiki{fu}nou", 10},
        {18, u"チラリズム", "{ti}rarizumu", 10},
        {19, u"シャクシャイン", "{sya}ku{sya}i{nn}", 10},
        {20, u"ふえるわかめ", "{fu}eruwakame", 11},
        {21, u"ベジタリアン", "be{ji}taria{nn}", 10},
        {22, u"剃り込み", "sorikomi", 8},
        {23, u"モミアゲ", "momiage", 7},
        {24, u"ささくれ", "sasakure", 8},
        {25, u"倦怠期", "ke{nn}taiki", 8},
        {26, u"マンネリ", "mannneri", 8},
        {27, u"蕁麻疹", "{ji}{nn}ma{si}{nn}", 8},
        {28, u"バイオキャベツ", "baiokyabe{tu}", 11},
        {29, u"成田離婚", "naritariko{nn}", 11},
        {30, u"バイクで行くぜ", "baikudeikuze", 12},
        {31, u"ファンタジスタ", "fa{nn}tajisuta", 11},
        {32, u"マンドラゴラ", "ma{nn}doragora", 11},
        {33, u"喧嘩上等", "ke{nn}ka{jo}utou", 11},
        {34, u"八百長試合", "yao{tyo}u{ji}ai", 11},
        {35, u"お前らハゲか", "omaerahageka", 12},
        {36, u"スクリプト", "sukuriputo", 10},
        {37, u"パンツ舞夢", "pa{nn}{tu}maimu", 10},
        {38, u"白湯茶漬け", "sayu{tya}duke", 11},
        {39, u"缶蹴り魔", "ka{nn}kerima", 9},
        {40, u"ポモドーラ", "pomodo-ra", 9},
        {41, u"フジヤーマ", "{fu}{ji}ya-ma", 9},
    };
    addTableRows(rows);
}

void TestCourseC::table()
{
    // All 42 slots hold a sentence with a template, so the helper accepts neither an empty slot
    // nor stored targets here.
    checkTableRow(courseCTable());
}

void TestCourseC::shape()
{
    // The row checks never look at the slot count or the point size, so both are checked here.
    checkTableShape(Course::C, 42, 20);
}

QTEST_GUILESS_MAIN(TestCourseC)
#include "tst_course_c.moc"
