/*
 * Turns a sentence into the text to be typed, using the spellings the store holds at the time of
 * the call. A sentence with stored targets is matched against them; the others are built from
 * their template.
 */
#include "catalogue/Composition.h"

#include <QtGlobal>

namespace quorave {

QString composeTemplate(std::string_view romaji, const SpellingStore &store)
{
    QString target;
    target.reserve(qsizetype(romaji.size()) + 8);
    std::size_t at = 0;
    while (at < romaji.size()) {
        const char c = romaji[at];
        if (c == '{') {
            const std::size_t close = romaji.find('}', at);
            Q_ASSERT(close != std::string_view::npos);
            // For {tu}naka{nn} the first key is tu; with the spellings tsu and nn the result is
            // tsunakann.
            const auto group = spellingGroupByKey(romaji.substr(at + 1, close - at - 1));
            Q_ASSERT(group);
            // Without assertions, an unclosed or unknown group falls through and its brace is
            // copied as a literal.
            if (close != std::string_view::npos && group) {
                target += store.spelling(*group);
                at = close + 1;
                continue;
            }
        }
        target += QLatin1Char(c);
        ++at;
    }
    return target;
}

QString composeTarget(const Sentence &sentence, const SpellingStore &store)
{
    if (!sentence.stored)
        return composeTemplate(sentence.romaji, store);

    const StoredTargets &stored = *sentence.stored;
    for (const StoredTarget &candidate : stored.targets) {
        bool matches = true;
        for (std::size_t i = 0; i < stored.groups.size() && matches; ++i)
            matches = store.spelling(stored.groups[i]) == QLatin1StringView(candidate.spellings[i]);
        if (matches)
            return QString::fromLatin1(candidate.target);
    }
    // Without assertions the first target serves instead, so the list must hold at least one.
    Q_ASSERT_X(false, "composeTarget", "no stored target for the current spellings");
    return QString::fromLatin1(stored.targets.front().target);
}

} // namespace quorave
