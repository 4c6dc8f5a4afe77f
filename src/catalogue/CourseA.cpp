/*
 * Holds the phrases of course A as constant data, each a displayed text paired with a romaji
 * template. A draw picks a slot by its position in the array, and composeTarget then fills the
 * template's groups with the current spellings. Letters outside braces are copied as they stand:
 * the nnn in slot 2 stays the same whatever spelling the nn group has. An opening brace starts a
 * group, so it cannot serve as a literal character.
 */
#include "catalogue/Course.h"

namespace quorave {

namespace {

// Longer phrases. Slot 18 has never had a sentence; the draw passes over it.
constexpr Sentence sentences[] = {
    {u"連休中に休日出勤", "re{nn}kyuu{tyu}unikyuu{ji}{tu}{syu}kki{nn}"},
    {u"三日連続卵御飯", "mikkare{nn}zokutamagogoha{nn}"},
    {u"半分残ったソバ飯", "ha{nn}bunnnokottasobame{si}"},
    {u"高級ジャムパン大安売り", "koukyuu{ja}mupa{nn}ooyasuuri"},
    {u"病原性大腸菌Ｏ－１５７", "byouge{nn}seidai{tyo}ukinno-157"},
    {u"駄菓子屋、店ごと貰おうか。", "daga{si}ya,misegotomoraouka."},
    {u"お前らの血は何色だぁっ！？", "omaerano{ti}hananiirodalal{tu}!?"},
    {u"来世はマグロに転生だ！", "raisehamaguronite{nn}seida!"},
    {u"泳ぎつづけなければ・・・死ぬ。", "oyogitudukenakereba///{si}nu."},
    {u"座右の銘は「狂気乱舞」", "zayuunomeiha[kyoukira{nn}bu]"},
    {u"イースターエッグをレンジでチン！", "i-suta-egguwore{nn}{ji}de{ti}{nn}!"},
    {u"紅鮭の姿揚げ（ノンフライ）", "benisakenosugataage(no{nn}furai)"},
    {u"ある日、父が家を出た・・・。", "aruhi,{ti}{ti}gaiewodeta///."},
    {u"カウンタック買い漁りました。", "kau{nn}takkukaiasarima{si}ta."},
    {u"鼻血ばかり出さないでください。", "hanadibakaridasanaidekudasai."},
    {u"触らないでよ、垢がつく。", "sawaranaideyo,akaga{tu}ku."},
    {u"サディスティックな揚げ方で。", "sadhisuthikkunaagekatade."},
    {u"コーヒーの中にポン酢が・・・！", "ko-hi-nonakanipo{nn}zuga///!"},
    {}, // 18: no sentence
    {u"何故、冬なのに腕まくり？", "naniyue,fuyunanoniudemakuri?"},
    {u"ガリガリ君クラスのソフトウェア", "garigariku{nn}kurasunosofutowea"},
    {u"趣味は逆さ吊りになること。", "{syu}mihasakasadurininarukoto."},
    {u"(V)・\\・(V)バルタンだそうです。", "(V)/\\/(V)baruta{nn}dasoudesu."},
    {u"ジーパンからジージャンへリメイク。", "{ji}-pa{nn}kara{ji}-{ja}{nn}herimeiku."},
    {u"貴方、アバラ骨見えてますよ？", "anata,abarabonemietemasuyo?"},
    {u"お願いだから帰ってください。", "onegaidakarakaettekudasai."},
    {u"％　ウ○ト○マンだそうです。", "% umarutomaruma{nn}dasoudesu."},
    {u"骨折？骨などありませんが？", "kosse{tu}?honenadoarimase{nn}ga?"},
    {u"βエンドルフィン出しまくり", "be-tae{nn}dorufi{nn}da{si}makuri"},
    {u"ドーナッツの天ぷら食べる？", "do-nat{tu}note{nn}purataberu?"},
    {u"このタオル、何かヌルヌルする。", "konotaoru,na{nn}kanurunurusuru."},
    {u"ウォシュレットの水でも飲めば？", "who{syu}rettonomizudemonomeba?"},
    {u"お前が亀なら俺はウサギだ！！", "omaegakamenaraorehausagida!!"},
    {u"そんな樹みたいな奴がいいのか！？", "sonnnakimitainaya{tu}gaiinoka!?"},
    {u"タワシコロッケ喰わすぞ？あ？", "tawa{si}korokkekuwasuzo?a?"},
    {u"そんなに牛丼がいいってのか！？", "so{nn}nanigyuudo{nn}gaiittenoka!?"},
    {u"お前なんか盗撮されちゃえ！！", "omaena{nn}katousa{tu}sare{tya}e!!"},
    {u"俺、そんなんばっかりや～ん！！", "ore,so{nn}na{nn}bakkariya~{nn}!!"},
    {u"ベンツより便器だろうが！", "be{nn}{tu}yoribe{nn}kidarouga!"},
    {u"お前の明日はお蔵入り・・・。", "omaenoa{si}tahaokurairi///."},
    {u"君ってココナッツに似てるね。", "kimittekokonat{tu}niniterune."},
    {u"あ、チャンネルは捨てるなって。", "a,{tya}{nn}neruhasuterunatte."},
};

constexpr CourseTable table{Course::A, 12, sentences};

} // namespace

// The table and its strings last as long as the program, so callers may keep the reference.
const CourseTable &courseATable()
{
    return table;
}

} // namespace quorave
