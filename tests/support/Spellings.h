#pragma once

#include "catalogue/SpellingStore.h"

#include <QString>
#include <QStringList>

namespace quorave::testing {

// A store with the defaults, changed by "key=value" pairs separated by
// spaces, as in "nn=nn si=shi".
inline SpellingStore spellingsFrom(const QString &changes)
{
    SpellingStore store;
    const QStringList pairs = changes.split(u' ', Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList kv = pair.split(u'=');
        const auto group = spellingGroupByKey(kv.value(0).toStdString());
        if (group)
            store.setSpelling(*group, kv.value(1));
    }
    return store;
}

} // namespace quorave::testing
