#pragma once

#include "catalogue/Course.h"
#include "catalogue/RandomSource.h"
#include "catalogue/SpellingStore.h"

#include <QString>

#include <optional>

namespace quorave {

// Which course is current; the course window answers it, and may answer
// "no course at all".
class CourseSource
{
public:
    CourseSource() = default;
    CourseSource(const CourseSource &) = delete;
    CourseSource &operator=(const CourseSource &) = delete;
    virtual ~CourseSource() = default;
    virtual std::optional<Course> currentCourse() const = 0;
};

// A course held as plain state: course c until something sets another.
class FixedCourse final : public CourseSource
{
public:
    std::optional<Course> currentCourse() const override { return m_course; }
    void setCourse(std::optional<Course> course) { m_course = course; }

private:
    std::optional<Course> m_course = Course::C;
};

struct DrawnSentence {
    int displayPointSize = 0;
    int slot = 0;
    QString display;
    QString target;

    int credit() const;
};

// Picks the slot for r in [0, 1): the integer part of N * r.
int slotFor(double r, int slotCount);

// Reseeds once and picks a slot that holds a sentence, each such slot equally
// likely; -1 for a table without any sentence.
int drawFilledSlot(const CourseTable &table, RandomSource &random);

// Draws a sentence of the given course. Empty when there is no course.
std::optional<DrawnSentence> drawFromCourse(std::optional<Course> course, const SpellingStore &store,
                                            RandomSource &random);

} // namespace quorave
