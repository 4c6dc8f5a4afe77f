/*
 * Holds the short words of course C, the course a FixedCourse starts with. The spellings in force
 * change a target's length and so its credit: slot 37 becomes pantumaimu, 10 characters, with n
 * and tu, but panntsumaimu, 12 characters, with nn and tsu.
 */
#include "catalogue/Course.h"

namespace quorave {

namespace {

// Short, simple words.
constexpr Sentence sentences[] = {
    {u"物の怪", "mononoke"},
    {u"刈り上げ", "kariage"},
    {u"ツナ缶", "{tu}naka{nn}"},
    {u"UFJ銀行", "UFJgi{nn}kou"},
    {u"自己破産", "{ji}kohasa{nn}"},
    {u"地上げ屋", "{ji}ageya"},
    {u"とりから", "torikara"},
    {u"デコポン", "dekopo{nn}"},
    {u"スカラー波", "sukara-ha"},
    {u"五月雨", "samidare"},
    {u"わびさび", "wabisabi"},
    {u"前頭葉", "ze{nn}touyou"},
    {u"オオクワガタ", "ookuwagata"},
    {u"食わせ者", "kuwasemono"},
    {u"共食い", "tomogui"},
    {u"ミンクオイル", "mi{nn}kuoiru"},
    {u"地獄絵図", "{ji}gokuezu"},
    {u"再起不能", "saiki{fu}nou"},
    {u"チラリズム", "{ti}rarizumu"},
    {u"シャクシャイン", "{sya}ku{sya}i{nn}"},
    {u"ふえるわかめ", "{fu}eruwakame"},
    {u"ベジタリアン", "be{ji}taria{nn}"},
    {u"剃り込み", "sorikomi"},
    {u"モミアゲ", "momiage"},
    {u"ささくれ", "sasakure"},
    {u"倦怠期", "ke{nn}taiki"},
    {u"マンネリ", "mannneri"},
    {u"蕁麻疹", "{ji}{nn}ma{si}{nn}"},
    {u"バイオキャベツ", "baiokyabe{tu}"},
    {u"成田離婚", "naritariko{nn}"},
    {u"バイクで行くぜ", "baikudeikuze"},
    {u"ファンタジスタ", "fa{nn}tajisuta"},
    {u"マンドラゴラ", "ma{nn}doragora"},
    {u"喧嘩上等", "ke{nn}ka{jo}utou"},
    {u"八百長試合", "yao{tyo}u{ji}ai"},
    {u"お前らハゲか", "omaerahageka"},
    {u"スクリプト", "sukuriputo"},
    {u"パンツ舞夢", "pa{nn}{tu}maimu"},
    {u"白湯茶漬け", "sayu{tya}duke"},
    {u"缶蹴り魔", "ka{nn}kerima"},
    {u"ポモドーラ", "pomodo-ra"},
    {u"フジヤーマ", "{fu}{ji}ya-ma"},
};

// The sentence label uses 20 points here, as in course B, against 12 for the longer texts of A and
// S. All 42 slots are filled.
constexpr CourseTable table{Course::C, 20, sentences};

} // namespace

const CourseTable &courseCTable()
{
    return table;
}

} // namespace quorave
