#include "app/ConsoleOutput.h"

namespace quorave {

// A program started from a terminal writes to it already.
void reachCallersConsole() {}

} // namespace quorave
