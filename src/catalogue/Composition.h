#pragma once

#include "catalogue/Course.h"
#include "catalogue/SpellingStore.h"

#include <QString>

#include <string_view>

namespace quorave {

// Walks a romaji template left to right: literals are copied, each {g} takes
// the store's current spelling of group g.
QString composeTemplate(std::string_view romaji, const SpellingStore &store);

// The target of a sentence with the store's current spellings: composed from
// its template, or the stored target selected by the spellings.
QString composeTarget(const Sentence &sentence, const SpellingStore &store);

// The credit of a drawn sentence: the characters of the target it set.
inline int creditOf(const QString &target)
{
    return int(target.size());
}

} // namespace quorave
