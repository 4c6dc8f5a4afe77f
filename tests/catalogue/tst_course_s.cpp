/*
 * Pins course s's table to a written copy of its 18 rows. table_data() turns the rows into test
 * data, table() then runs once for each of them against courseSTable(), and shape() checks the
 * table as a whole.
 */
#include "CourseTableCheck.h"

using namespace quorave;
using namespace quorave::testing;

// Course s's table, row by row: display text, template and the credit with
// the default spellings.
class TestCourseS : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void shape();
};

void TestCourseS::table_data()
{
    // Slot, display, template, credit. The credit counts the composed target and not the template:
    // in row 7 {tyo} gives three letters and {nn} one, which makes 33. Targets use ASCII signs for
    // the Japanese ones, such as [ ] for 「」 in row 5 and - for ー in row 14. Row 12 shows two ！ but
    // its target has one.
    const TableRow rows[] = {
        {0, u"東京特許許可局局員", "toukyoutokkyokyokakyokukyokui{nn}", 30},
        {1, u"お前は、俺の盾になって死んでいく！！", "omaeha,orenotateninatte{si}{nn}deiku!!", 33},
        {2, u"耳たぶばっかり触らないでよっ！", "mimitabubakkarisawaranaideyol{tu}!", 32},
        {3, u"この鶏肉、コーラの味がする。", "konotoriniku,ko-ranoa{ji}gasuru.", 30},
        {4, u"マグロの切り身しかない冷蔵庫。", "maguronokirimi{si}kanaireizouko.", 30},
        {5, u"母の手紙「探さないでください。」", "hahanotegami[sagasanaidekudasai.]", 33},
        {6, u"祖父の睡眠時間が4日を越えた。", "sofunosuimi{nn}{ji}ka{nn}ga4kawokoeta.", 30},
        {7, u"ポケットの中に出刃包丁発見。", "pokettononakanidebabou{tyo}uhakke{nn}.", 33},
        {8, u"監督に発言権はありません。", "ka{nn}tokuniha{tu}ge{nn}ke{nn}haarimase{nn}.", 30},
        {9, u"潮干狩りの日誌なんて楽しい？", "{si}ohigarinoni{si}na{nn}tetano{si}i?", 28},
        {10, u"今更ヨリを戻さないかですって！？", "imasarayoriwomodosanaikadesutte!?", 33},
        {11, u"君って未だに昭和で止まってるよね。", "kimitteimadani{syo}uwadetomatteruyone.", 36},
        {12, u"あんた、アンコばっかりバクバク食いなや！！", "a{nn}ta,a{nn}kobakkaribakubakukuinaya!", 32},
        {13, u"木工用ボンドにばかり頼るなよ！", "mokkouyoubo{nn}donibakaritayorunayo!", 33},
        {14, u"カメラワークには自信があるんだ！", "kamerawa-kuniha{ji}{si}{nn}gaaru{nn}da!", 29},
        {15, u"そうだ！二時間サスペンスごっこしよう！", "souda!ni{ji}ka{nn}sasupe{nn}sugokko{si}you!", 33},
        {16, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ...JAPAN!!", "abcdefghijklmnopqrstuvwxyz...japan!!", 36},
        {17, u"俺は、お前の盾になって死んでいく！！", "oreha,omaenotateninatte{si}{nn}deiku!!", 33},
    };
    addTableRows(rows);
}

void TestCourseS::table()
{
    checkTableRow(courseSTable());
}

void TestCourseS::shape()
{
    // tst_course_play.cpp expects the same numbers for course s, 18 slots and 12 points.
    checkTableShape(Course::S, 18, 12);
}

QTEST_GUILESS_MAIN(TestCourseS)
#include "tst_course_s.moc"
