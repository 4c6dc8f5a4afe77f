#include "catalogue/SentenceDraw.h"

#include "catalogue/Composition.h"

#include <algorithm>

namespace quorave {

int DrawnSentence::credit() const
{
    return creditOf(target);
}

int slotFor(double r, int slotCount)
{
    // Guards a value at the edge of [0, 1) from a replaced generator.
    return std::clamp(int(slotCount * r), 0, slotCount - 1);
}

std::optional<DrawnSentence> drawFromCourse(std::optional<Course> course, const SpellingStore &store,
                                            RandomSource &random)
{
    if (!course)
        return std::nullopt;
    const CourseTable *table = courseTable(*course);
    if (!table)
        return std::nullopt;

    random.reseedFromClock();
    const int slot = slotFor(random.next(), table->slotCount());
    const Sentence &sentence = table->slots[std::size_t(slot)];

    DrawnSentence drawn;
    drawn.displayPointSize = table->displayPointSize;
    drawn.slot = slot;
    drawn.display = QString::fromUtf16(sentence.display.data(), qsizetype(sentence.display.size()));
    drawn.target = composeTarget(sentence, store);
    return drawn;
}

} // namespace quorave
