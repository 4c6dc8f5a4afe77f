/*
 * Maps a course to its table; a value outside the four cases gives nullptr, which drawFromCourse
 * turns into no sentence.
 */
#include "catalogue/Course.h"

namespace quorave {

const CourseTable *courseTable(Course course)
{
    switch (course) {
    case Course::S:
        return &courseSTable();
    case Course::A:
        return &courseATable();
    case Course::B:
        return &courseBTable();
    case Course::C:
        return &courseCTable();
    }
    return nullptr;
}

} // namespace quorave
