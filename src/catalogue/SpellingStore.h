#pragma once

#include "catalogue/SpellingGroups.h"

#include <QString>

#include <array>

namespace quorave {

// The player's current spelling for each group. Starts from the defaults;
// the input settings window is its only writer, the draw reads it afresh
// every time.
class SpellingStore
{
public:
    SpellingStore();

    const QString &spelling(SpellingGroup group) const { return m_values[std::size_t(group)]; }
    void setSpelling(SpellingGroup group, const QString &spelling);

private:
    std::array<QString, spellingGroupCount> m_values;
};

} // namespace quorave
