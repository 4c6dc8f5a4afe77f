/*
 * Gives each kana group a current spelling, taken from its default, and lets callers replace it
 * with an unchecked string.
 */
#include "catalogue/SpellingStore.h"

namespace quorave {

SpellingStore::SpellingStore()
{
    for (const SpellingGroupInfo &info : spellingGroups())
        m_values[std::size_t(info.group)] = QString::fromLatin1(info.defaultSpelling());
}

void SpellingStore::setSpelling(SpellingGroup group, const QString &spelling)
{
    m_values[std::size_t(group)] = spelling;
}

} // namespace quorave
