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

namespace {

// Values landing on an empty slot are passed over before the last value is
// mapped onto the filled slots alone.
constexpr int valuesOnAllSlots = 3;

// The slot of the filled-th sentence, counting only slots that hold one.
int filledSlot(const CourseTable &table, int filled)
{
    for (int slot = 0; slot < table.slotCount(); ++slot) {
        if (!table.slots[std::size_t(slot)].isEmpty() && filled-- == 0)
            return slot;
    }
    return -1;
}

} // namespace

int drawFilledSlot(const CourseTable &table, RandomSource &random)
{
    const auto filledCount = std::count_if(table.slots.begin(), table.slots.end(),
                                           [](const Sentence &sentence) { return !sentence.isEmpty(); });
    if (filledCount == 0)
        return -1;

    // One reseed per draw: reseeding again from the same clock reading would
    // give the same value and land on the same empty slot. Every filled slot
    // stays equally likely, and the draw ends after a bounded number of values.
    random.reseedFromClock();
    for (int i = 0; i < valuesOnAllSlots; ++i) {
        const int slot = slotFor(random.next(), table.slotCount());
        if (!table.slots[std::size_t(slot)].isEmpty())
            return slot;
    }
    return filledSlot(table, slotFor(random.next(), int(filledCount)));
}

std::optional<DrawnSentence> drawFromCourse(std::optional<Course> course, const SpellingStore &store,
                                            RandomSource &random)
{
    if (!course)
        return std::nullopt;
    const CourseTable *table = courseTable(*course);
    if (!table)
        return std::nullopt;

    const int slot = drawFilledSlot(*table, random);
    if (slot < 0)
        return std::nullopt;
    const Sentence &sentence = table->slots[std::size_t(slot)];

    DrawnSentence drawn;
    drawn.displayPointSize = table->displayPointSize;
    drawn.slot = slot;
    drawn.display = QString::fromUtf16(sentence.display.data(), qsizetype(sentence.display.size()));
    drawn.target = composeTarget(sentence, store);
    return drawn;
}

} // namespace quorave
