#pragma once

#include "catalogue/Course.h"
#include "ui/Picture.h"

namespace quorave {

// The words ランクS ... ランクC in yellow on black, for the course buttons.
SharedPicture rankButtonPicture(Course course);

// The 100 x 100 picture of a course: its letter glowing on black.
SharedPicture coursePicture(Course course);

} // namespace quorave
