#include "catalogue/Course.h"

namespace quorave {

const CourseTable *courseTable(Course course)
{
    switch (course) {
    case Course::C:
        return &courseCTable();
    default:
        return nullptr;
    }
}

} // namespace quorave
