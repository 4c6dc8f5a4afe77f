#pragma once

#include "sound/Sample.h"

namespace quorave {

// The bell played where the desktop's sound theme has none: a short, soft
// two-partial ding made here, 48 kHz mono.
Sample builtInTone();

} // namespace quorave
