/*
 * Holds the long sentences of course S, drawn and composed like those of the other courses. The
 * target comes from the template alone, not from the displayed text: slot 16 shows capitals but is
 * typed in small letters.
 */
#include "catalogue/Course.h"

namespace quorave {

namespace {

// The special course: long sentences.
constexpr Sentence sentences[] = {
    {u"東京特許許可局局員", "toukyoutokkyokyokakyokukyokui{nn}"},
    {u"お前は、俺の盾になって死んでいく！！", "omaeha,orenotateninatte{si}{nn}deiku!!"},
    {u"耳たぶばっかり触らないでよっ！", "mimitabubakkarisawaranaideyol{tu}!"},
    {u"この鶏肉、コーラの味がする。", "konotoriniku,ko-ranoa{ji}gasuru."},
    {u"マグロの切り身しかない冷蔵庫。", "maguronokirimi{si}kanaireizouko."},
    {u"母の手紙「探さないでください。」", "hahanotegami[sagasanaidekudasai.]"},
    {u"祖父の睡眠時間が4日を越えた。", "sofunosuimi{nn}{ji}ka{nn}ga4kawokoeta."},
    {u"ポケットの中に出刃包丁発見。", "pokettononakanidebabou{tyo}uhakke{nn}."},
    {u"監督に発言権はありません。", "ka{nn}tokuniha{tu}ge{nn}ke{nn}haarimase{nn}."},
    {u"潮干狩りの日誌なんて楽しい？", "{si}ohigarinoni{si}na{nn}tetano{si}i?"},
    {u"今更ヨリを戻さないかですって！？", "imasarayoriwomodosanaikadesutte!?"},
    {u"君って未だに昭和で止まってるよね。", "kimitteimadani{syo}uwadetomatteruyone."},
    {u"あんた、アンコばっかりバクバク食いなや！！", "a{nn}ta,a{nn}kobakkaribakubakukuinaya!"},
    {u"木工用ボンドにばかり頼るなよ！", "mokkouyoubo{nn}donibakaritayorunayo!"},
    {u"カメラワークには自信があるんだ！", "kamerawa-kuniha{ji}{si}{nn}gaaru{nn}da!"},
    {u"そうだ！二時間サスペンスごっこしよう！", "souda!ni{ji}ka{nn}sasupe{nn}sugokko{si}you!"},
    {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ...JAPAN!!", "abcdefghijklmnopqrstuvwxyz...japan!!"},
    {u"俺は、お前の盾になって死んでいく！！", "oreha,omaenotateninatte{si}{nn}deiku!!"},
};

constexpr CourseTable table{Course::S, 12, sentences};

} // namespace

const CourseTable &courseSTable()
{
    return table;
}

} // namespace quorave
