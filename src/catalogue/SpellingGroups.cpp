#include "catalogue/SpellingGroups.h"

namespace quorave {

const std::array<SpellingGroupInfo, spellingGroupCount> &spellingGroups()
{
    using G = SpellingGroup;
    // clang-format off
    static constexpr std::array<SpellingGroupInfo, spellingGroupCount> groups{{
        {G::nn, "nn", u"ん", {"n", "nn", ""}, 0},
        {G::si, "si", u"し", {"si", "shi", ""}, 0},
        {G::tu, "tu", u"つ", {"tu", "tsu", ""}, 0},
        {G::ti, "ti", u"ち", {"ti", "chi", ""}, 0},
        {G::ji, "ji", u"じ", {"zi", "ji", ""}, 1},
        {G::ja, "ja", u"じゃ", {"zya", "ja", "jya"}, 1},
        {G::ju, "ju", u"じゅ", {"zyu", "ju", "jyu"}, 1},
        {G::jo, "jo", u"じょ", {"zyo", "jo", "jyo"}, 1},
        {G::je, "je", u"じぇ", {"zye", "je", "jye"}, 1},
        {G::sya, "sya", u"しゃ", {"sya", "sha", ""}, 1},
        {G::syu, "syu", u"しゅ", {"syu", "shu", ""}, 1},
        {G::syo, "syo", u"しょ", {"syo", "sho", ""}, 1},
        {G::sye, "sye", u"しぇ", {"sye", "she", ""}, 1},
        {G::tya, "tya", u"ちゃ", {"tya", "cha", "cya"}, 0},
        {G::tyu, "tyu", u"ちゅ", {"tyu", "chu", "cyu"}, 0},
        {G::tyo, "tyo", u"ちょ", {"tyo", "cho", "cyo"}, 0},
        {G::tye, "tye", u"ちぇ", {"tye", "che", "cye"}, 0},
        {G::fu, "fu", u"ふ", {"fu", "hu", ""}, 0},
        {G::la, "la", u"ぁ", {"la", "xa", ""}, 0},
        {G::li, "li", u"ぃ", {"li", "xi", ""}, 0},
        {G::lu, "lu", u"ぅ", {"lu", "xu", ""}, 0},
        {G::le, "le", u"ぇ", {"le", "xe", ""}, 0},
        {G::lo, "lo", u"ぉ", {"lo", "xo", ""}, 0},
        {G::lya, "lya", u"ゃ", {"lya", "xya", ""}, 0},
        {G::lyu, "lyu", u"ゅ", {"lyu", "xyu", ""}, 0},
        {G::lyo, "lyo", u"ょ", {"lyo", "xyo", ""}, 0},
    }};
    // clang-format on
    return groups;
}

// The match is exact and looks at keys alone: si finds its group, while shi, one of that group's
// spellings, finds none.
std::optional<SpellingGroup> spellingGroupByKey(std::string_view key)
{
    for (const SpellingGroupInfo &info : spellingGroups()) {
        if (info.key == key)
            return info.group;
    }
    return std::nullopt;
}

} // namespace quorave
