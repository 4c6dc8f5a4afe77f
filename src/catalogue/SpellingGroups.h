#pragma once

#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

namespace quorave {

// The 26 kana whose romaji spelling the player chooses.
// clang-format off
enum class SpellingGroup {
    nn, si, tu, ti, ji, ja, ju, jo, je,
    sya, syu, syo, sye, tya, tyu, tyo, tye,
    fu, la, li, lu, le, lo, lya, lyu, lyo,
};
// clang-format on

inline constexpr int spellingGroupCount = 26;

struct SpellingGroupInfo {
    SpellingGroup group;
    std::string_view key; // as written between braces in templates
    std::u16string_view kana;
    std::array<std::string_view, 3> offered; // left to right; empty = no third choice
    int defaultChoice;                       // index into offered

    int offeredCount() const { return offered[2].empty() ? 2 : 3; }
    std::string_view defaultSpelling() const { return offered[std::size_t(defaultChoice)]; }
};

// In the order of the enum.
const std::array<SpellingGroupInfo, spellingGroupCount> &spellingGroups();

inline const SpellingGroupInfo &groupInfo(SpellingGroup group)
{
    return spellingGroups()[std::size_t(group)];
}

std::optional<SpellingGroup> spellingGroupByKey(std::string_view key);

} // namespace quorave
