#include "catalogue/Course.h"

namespace quorave {

namespace {

// システムキッチン: the ッ doubles the first letter of the ti spelling, which
// a template cannot say, so each combination's target is kept whole.
constexpr StoredTarget kitchenTargetList[] = {
    {{"si", "ti", "n"}, "sisutemukittin"},     {{"si", "ti", "nn"}, "sisutemukittinn"},
    {{"si", "chi", "n"}, "sisutemukicchin"},   {{"si", "chi", "nn"}, "sisutemukicchinn"},
    {{"shi", "ti", "n"}, "shisutemukittin"},   {{"shi", "ti", "nn"}, "shisutemukittinn"},
    {{"shi", "chi", "n"}, "shisutemukicchin"}, {{"shi", "chi", "nn"}, "shisutemukicchinn"},
};

// The order of the groups must match the order of the spellings in each row, since they are
// compared by position. Two spellings for each of three groups make 2 * 2 * 2 = 8 rows; a third
// spelling for one of them would call for 12. With shi, ti and n the fifth row matches and gives
// shisutemukittin. The credit depends on the row too, from 14 characters in the first to 17 in the
// last.
constexpr StoredTargets kitchenTargets{
    {SpellingGroup::si, SpellingGroup::ti, SpellingGroup::nn},
    kitchenTargetList,
};

// Medium-length words and phrases.
constexpr Sentence sentences[] = {
    {u"乾物先生", "ka{nn}bu{tu}se{nn}sei"},
    {u"大和魂", "yamatodama{si}i"},
    {u"システムキッチン", "", &kitchenTargets},
    {u"ソボロアタック！", "soboroatakku!"},
    {u"紅白歌合戦", "kouhakuutagasse{nn}"},
    {u"弐千円札", "nisenne{nn}sa{tu}"},
    {u"瓶底眼鏡", "bi{nn}zokomegane"},
    {u"プラスチック饅頭", "purasu{ti}kkuma{nn}{ju}u"},
    {u"ポロシャツ最高！", "poro{sya}{tu}saikou!"},
    {u"大根役者", "daikonnyaku{sya}"},
    {u"立ち入り禁止区域", "ta{ti}iriki{nn}{si}kuiki"},
    {u"ポツダム宣言", "po{tu}damuse{nn}ge{nn}"},
    {u"薬用石鹸", "yakuyousekke{nn}"},
    {u"マルチ商法", "maru{ti}{syo}uhou"},
    {u"無駄無駄無駄無駄ぁ！", "mudamudamudamuda{la}!"},
    {u"コンタクトレンズ", "ko{nn}takutore{nn}zu"},
    {u"ピンポンダッシュ", "pi{nn}po{nn}das{syu}"},
    {u"爆発刑事", "bakuha{tu}deka"},
    {u"バブル崩壊", "baburuhoukai"},
    {u"焼芋仮面", "yakiimokame{nn}"},
    {u"ベストアルバム", "besutoarubamu"},
    {u"親父の涙", "oya{ji}nonamida"},
    {u"幼児虐待", "you{ji}gyakutai"},
    {u"鯉のぼりボム", "koinoboribomu"},
    {u"民間人誤射", "mi{nn}ka{nn}{ji}{nn}go{sya}"},
    {u"カツ丼まみれ", "ka{tu}do{nn}mamire"},
    {u"洗ってない割烹着", "arattenaikappougi"},
    {u"眼球タックル", "ga{nn}kyuutakkuru"},
    {u"三日経った寿司", "mikkatattasu{si}"},
    {u"3年目の目薬", "3ne{nn}menomegusuri"},
    {u"酸っぱい体操着", "suppaitaisougi"},
    {u"夜中に見るお婆ちゃん", "yonakanimiruobaa{tya}{nn}"},
    {u"雨上がりの運動場", "ameagarinou{nn}dou{jo}u"},
    {u"涙もろいガキ大将", "namidamoroigakidai{syo}u"},
    {u"人のいい銀行強盗", "hitonoiigi{nn}kougoutou"},
    {u"色無しサングラス", "irona{si}sa{nn}gurasu"},
    {u"ぬるぬるタンバリン", "nurunuruta{nn}bari{nn}"},
    {u"カスタネット術", "kasutanetto{ju}{tu}"},
    {u"爆破予告状", "bakuhayokoku{jo}u"},
    {u"ヘッドバッド・ラブ", "heddobaddo/rabu"},
    {u"妖怪、溶解、容喙。", "youkai,youkai,youkai."},
    {u"Windows & Macintosh", "Windows & Macintosh"},
};

// All 42 slots hold a sentence, so the first random value settles the draw: 0.5 gives slot 21.
constexpr CourseTable table{Course::B, 20, sentences};

} // namespace

const CourseTable &courseBTable()
{
    return table;
}

} // namespace quorave
