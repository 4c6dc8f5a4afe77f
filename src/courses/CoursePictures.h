#pragma once

#include "catalogue/Course.h"

#include <QPixmap>

namespace quorave {

// The words ランクS ... ランクC in yellow on black, for the course buttons.
QPixmap rankButtonPicture(Course course);

// The 100 x 100 picture of a course: its letter glowing on black.
QPixmap coursePicture(Course course);

} // namespace quorave
