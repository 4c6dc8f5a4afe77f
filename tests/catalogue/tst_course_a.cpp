/*
 * Compares course a's built-in table with a second, hand-written copy of it. The copy becomes
 * QtTest data rows, and table() runs once for each of them, looking up the slot by the row's own
 * number. The empty slot 18 has no row, so shape() checks it separately, together with the slot
 * count and the point size.
 */
#include "CourseTableCheck.h"

using namespace quorave;
using namespace quorave::testing;

// Course a's table, row by row: display text, template and the credit with
// the default spellings. Slot 18 holds no sentence.
class TestCourseA : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void shape();
};

void TestCourseA::table_data()
{
    // The credit counts every character of the target composed with default spellings, including
    // punctuation and spaces. Row 0 composes to renkyuutyuunikyuujitushukkin, 28 characters.
    // Leaving out a row fails nothing; its slot merely goes unchecked.
    const TableRow rows[] = {
        {0, u"連休中に休日出勤", "re{nn}kyuu{tyu}unikyuu{ji}{tu}{syu}kki{nn}", 28},
        {1, u"三日連続卵御飯", "mikkare{nn}zokutamagogoha{nn}", 23},
        {2, u"半分残ったソバ飯", "ha{nn}bunnnokottasobame{si}", 22},
        {3, u"高級ジャムパン大安売り", "koukyuu{ja}mupa{nn}ooyasuuri", 23},
        {4, u"病原性大腸菌Ｏ－１５７", "byouge{nn}seidai{tyo}ukinno-157", 26},
        {5, u"駄菓子屋、店ごと貰おうか。", "daga{si}ya,misegotomoraouka.", 26},
        {6, u"お前らの血は何色だぁっ！？", "omaerano{ti}hananiirodalal{tu}!?", 28},
        {7, u"来世はマグロに転生だ！", "raisehamaguronite{nn}seida!", 24},
        {8, u"泳ぎつづけなければ・・・死ぬ。", "oyogitudukenakereba///{si}nu.", 27},
        {9, u"座右の銘は「狂気乱舞」", "zayuunomeiha[kyoukira{nn}bu]", 25},
        {10, u"イースターエッグをレンジでチン！", "i-suta-egguwore{nn}{ji}de{ti}{nn}!", 24},
        {11, u"紅鮭の姿揚げ（ノンフライ）", "benisakenosugataage(no{nn}furai)", 29},
        {12, u"ある日、父が家を出た・・・。", "aruhi,{ti}{ti}gaiewodeta///.", 24},
        {13, u"カウンタック買い漁りました。", "kau{nn}takkukaiasarima{si}ta.", 24},
        {14, u"鼻血ばかり出さないでください。", "hanadibakaridasanaidekudasai.", 29},
        {15, u"触らないでよ、垢がつく。", "sawaranaideyo,akaga{tu}ku.", 24},
        {16, u"サディスティックな揚げ方で。", "sadhisuthikkunaagekatade.", 25},
        {17, u"コーヒーの中にポン酢が・・・！", "ko-hi-nonakanipo{nn}zuga///!", 25},
        {19, u"何故、冬なのに腕まくり？", "naniyue,fuyunanoniudemakuri?", 28},
        {20, u"ガリガリ君クラスのソフトウェア", "garigariku{nn}kurasunosofutowea", 28},
        {21, u"趣味は逆さ吊りになること。", "{syu}mihasakasadurininarukoto.", 28},
        {22, u"(V)・\\・(V)バルタンだそうです。", "(V)/\\/(V)baruta{nn}dasoudesu.", 26},
        {23, u"ジーパンからジージャンへリメイク。", "{ji}-pa{nn}kara{ji}-{ja}{nn}herimeiku.", 26},
        {24, u"貴方、アバラ骨見えてますよ？", "anata,abarabonemietemasuyo?", 27},
        {25, u"お願いだから帰ってください。", "onegaidakarakaettekudasai.", 26},
        {26, u"％　ウ○ト○マンだそうです。", "% umarutomaruma{nn}dasoudesu.", 26},
        {27, u"骨折？骨などありませんが？", "kosse{tu}?honenadoarimase{nn}ga?", 27},
        {28, u"βエンドルフィン出しまくり", "be-tae{nn}dorufi{nn}da{si}makuri", 24},
        {29, u"ドーナッツの天ぷら食べる？", "do-nat{tu}note{nn}purataberu?", 24},
        {30, u"このタオル、何かヌルヌルする。", "konotaoru,na{nn}kanurunurusuru.", 28},
        {31, u"ウォシュレットの水でも飲めば？", "who{syu}rettonomizudemonomeba?", 28},
        {32, u"お前が亀なら俺はウサギだ！！", "omaegakamenaraorehausagida!!", 28},
        {33, u"そんな樹みたいな奴がいいのか！？", "sonnnakimitainaya{tu}gaiinoka!?", 29},
        {34, u"タワシコロッケ喰わすぞ？あ？", "tawa{si}korokkekuwasuzo?a?", 24},
        {35, u"そんなに牛丼がいいってのか！？", "so{nn}nanigyuudo{nn}gaiittenoka!?", 27},
        {36, u"お前なんか盗撮されちゃえ！！", "omaena{nn}katousa{tu}sare{tya}e!!", 26},
        {37, u"俺、そんなんばっかりや～ん！！", "ore,so{nn}na{nn}bakkariya~{nn}!!", 23},
        {38, u"ベンツより便器だろうが！", "be{nn}{tu}yoribe{nn}kidarouga!", 22},
        {39, u"お前の明日はお蔵入り・・・。", "omaenoa{si}tahaokurairi///.", 25},
        {40, u"君ってココナッツに似てるね。", "kimittekokonat{tu}niniterune.", 27},
        {41, u"あ、チャンネルは捨てるなって。", "a,{tya}{nn}neruhasuterunatte.", 24},
    };
    // The texts are copied into QStrings, so the data outlives this local array.
    addTableRows(rows);
}

void TestCourseA::table()
{
    // Every row here has a template, so checkTableRow also requires that the slot has no stored
    // targets. By default a failed check returns only from the helper, and code added after this
    // call would still run.
    checkTableRow(courseATable());
}

void TestCourseA::shape()
{
    // The count of 42 includes the empty slot: the table has 41 sentences, and those after the gap
    // keep the numbers 19 to 41.
    checkTableShape(Course::A, 42, 12);

    // The gap must have neither a template nor stored targets, so that nothing could be composed
    // from it.
    const Sentence &gap = courseATable().slots[18];
    QVERIFY(gap.isEmpty());
    QVERIFY(gap.romaji.empty());
    QVERIFY(!gap.stored);
}

QTEST_GUILESS_MAIN(TestCourseA)
#include "tst_course_a.moc"
