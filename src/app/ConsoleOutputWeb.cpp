#include "app/ConsoleOutput.h"

namespace quorave {

// What a page's program prints goes to the browser's console already.
void reachCallersConsole() {}

} // namespace quorave
